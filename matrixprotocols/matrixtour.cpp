#include "matrixtour.h"

#include "cataloguecommands.h"
#include "matrixtype.h"

MatrixTourStep matrixTourStep(const MATRIXBROWSEDATA &tour, int input, int firstOutput, int lastOutput)
{
    MatrixTourStep step;
    const int typeCode = HexCodec::matrixTypeCode(tour.type);
    const SwitchRow *row = findSwitchRow(typeCode, tour.model);
    if (!row || row->tour.form == TourForm::None)
        return step;

    const bool same = row->tour.form == TourForm::Same;
    const MatrixEncoding encoding = same ? row->encoding : row->tour.encoding;
    const char *notation = same ? row->command : row->tour.command;
    const CommandHook hook = same ? row->hook : nullptr;
    step.hasTourCommand = true;
    step.encoding = int(encoding);
    step.link = matrixLinkCode(typeCode);

    const QString protocol = tour.type + QLatin1Char(' ') + tour.model;
    CommandValues values = switchRowValues(*row, matrixAddressText(tour), input);
    for (qint64 out = firstOutput; out <= lastOutput; ++out) {
        values.out = values.first = values.last = int(out);
        values.outputs = QString::number(out);
        appendMatrixCommand(&step.texts, notation, hook, values, encoding, row->tour.copies, protocol);
    }
    return step;
}
