/*
 * Builds one tour step for an input. It looks up the built-in switch row for the tour's type and
 * model, then chooses the tour's own command or the switch command with its hook, along with the
 * encoding. The texts are rendered through appendMatrixCommand. A list tour renders once, naming
 * the whole output range; a same or own tour renders once per output. Outputs below 1 are refused,
 * and each refusal is kept in the step.
 */
#include "matrixtour.h"

#include "cataloguecommands.h"
#include "matrixtype.h"

namespace {

// The outputs from first to last; empty when last is below first.
QList<int> outputRange(int firstOutput, int lastOutput)
{
    // The counter is 64-bit so that a lastOutput of INT_MAX ends the loop instead of overflowing:
    // first 3 and last 5 give 3, 4, 5.
    QList<int> outputs;
    for (qint64 out = firstOutput; out <= lastOutput; ++out)
        outputs.append(int(out));
    return outputs;
}

} // namespace

MatrixTourStep matrixTourStep(const MATRIXBROWSEDATA &tour, int input, int firstOutput, int lastOutput)
{
    MatrixTourStep step;
    const int typeCode = HexCodec::matrixTypeCode(tour.type);
    const SwitchRow *row = findSwitchRow(typeCode, tour.model);
    // Without a row, or with TourForm::None, hasTourCommand stays false and the caller makes no
    // step.
    if (!row || row->tour.form == TourForm::None)
        return step;

    // An own tour without a command of its own sends the switch command's texts.
    const TourCommand &own = row->tour;
    const bool ownCommand = own.form == TourForm::Own && own.command;
    // An Own tour keeps its own encoding even when its command is null (sameTextsTour); Same and
    // List tours take the switch row's encoding.
    const MatrixEncoding encoding = own.form == TourForm::Own ? own.encoding : row->encoding;
    const char *notation = ownCommand ? own.command : row->command;
    // The row's hook is kept whenever the switch command is used, so sameTextsTour still renders
    // through it.
    const CommandHook hook = ownCommand ? nullptr : row->hook;
    step.hasTourCommand = true;
    step.encoding = int(encoding);
    step.link = matrixLinkCode(typeCode);

    const QString protocol = tour.type + QLatin1Char(' ') + tour.model;
    // Address and input are fixed for the whole step; the output fields are filled below for the
    // list call or for each output.
    CommandValues values = switchRowValues(*row, matrixAddressText(tour), input);
    const QList<int> outputs = outputRange(firstOutput, lastOutput);
    // Outputs are numbered from 1: a tour over output 0 or below would name none.
    const auto refuseOutput = [&](int out) {
        reportRefusedMatrixCommand(&step.refusals, protocol, QStringLiteral("tour output %1 is below 1").arg(out));
    };
    if (own.form == TourForm::List) {
        // The range ascends, so its first entry is the lowest: for outputs 0 to 4 the whole list
        // command is refused with one report naming 0.
        if (!outputs.isEmpty() && outputs.first() < 1) {
            refuseOutput(outputs.first());
            return step;
        }
        values.outputs = outputs;
        if (!outputs.isEmpty()) {
            // An empty range still renders one command, with empty outputs and first and last left
            // as the row gave them.
            values.first = outputs.first();
            values.last = outputs.last();
        }
        appendMatrixCommand(&step.texts, &step.refusals, notation, hook, values, encoding, own.copies, protocol);
        return step;
    }
    // Outputs below 1 are reported one by one and skipped while the rest are still built: a range
    // of -1 to 2 refuses -1 and 0 and builds 1 and 2.
    for (const int out : outputs) {
        if (out < 1) {
            refuseOutput(out);
            continue;
        }
        values.out = values.first = values.last = out;
        values.outputs = {out};
        // Only the final output of the range is flagged: for 1 to 3, only 3.
        values.lastOutput = out == outputs.last();
        appendMatrixCommand(&step.texts, &step.refusals, notation, hook, values, encoding, own.copies, protocol);
    }
    return step;
}
