#include "cataloguecommands.h"

#include "matrixtype.h"

namespace {

QString protocolLabel(const QString &type, const QString &name)
{
    return type + QLatin1Char(' ') + name;
}

CommandValues addressValues(AddressForm form, const QString &addressText)
{
    CommandValues values;
    values.id = matrixAddressNumber(addressText);
    values.idText = addressText;
    values.idIsText = form == AddressForm::Text;
    return values;
}

// The non-zero outputs joined by commas; false when one is below zero.
bool listOutputs(const QList<int> &outputs, QString *listed, QString *refusal)
{
    QStringList written;
    for (const int out : outputs) {
        if (out < 0) {
            *refusal = QStringLiteral("output %1 is below zero").arg(out);
            return false;
        }
        if (out != 0)
            written.append(QString::number(out));
    }
    *listed = written.join(QLatin1Char(','));
    return true;
}

} // namespace

CommandValues switchRowValues(const SwitchRow &row, const QString &addressText, int input)
{
    CommandValues values = addressValues(row.address, addressText);
    values.in = input;
    return values;
}

void appendMatrixCommand(QStringList *texts, const char *notation, CommandHook hook, const CommandValues &values,
                         MatrixEncoding encoding, int copies, const QString &protocol)
{
    const RenderedCommand command = hook ? hook(values) : renderCommand(notation, values, encoding);
    if (!command.ok()) {
        reportRefusedMatrixCommand(protocol, command.refusal);
        return;
    }
    for (int copy = 0; copy < copies; ++copy)
        texts->append(command.text);
}

MatrixCommandTexts catalogueSwitchTexts(const QString &type, const QString &name, const QString &addressText,
                                        int input, const QList<int> &outputs)
{
    MatrixCommandTexts result;
    const SwitchRow *row = findSwitchRow(HexCodec::matrixTypeCode(type), name);
    if (!row)
        return result;
    result.encoding = row->encoding;
    const QString protocol = protocolLabel(type, name);
    CommandValues values = switchRowValues(*row, addressText, input);
    const auto append = [&] {
        appendMatrixCommand(&result.texts, row->command, row->hook, values, row->encoding, row->copies, protocol);
    };

    switch (row->outputs) {
    case OutputsForm::Each:
        for (const int out : outputs) {
            if (out == 0)
                continue;
            values.out = out;
            append();
        }
        break;
    case OutputsForm::Range:
        if (outputs.isEmpty()) {
            reportRefusedMatrixCommand(protocol, QStringLiteral("the output list is empty, so the range has no ends"));
            break;
        }
        values.first = outputs.first();
        values.last = outputs.last();
        append();
        break;
    case OutputsForm::All:
        append();
        break;
    case OutputsForm::List: {
        QString refusal;
        if (!listOutputs(outputs, &values.outputs, &refusal)) {
            reportRefusedMatrixCommand(protocol, refusal);
            break;
        }
        append();
        break;
    }
    }
    return result;
}

MatrixCommandTexts catalogueSceneTexts(const QString &type, const QString &name, const QString &addressText,
                                       int scene, int mode)
{
    MatrixCommandTexts result;
    const SceneRow *row = findSceneRow(HexCodec::matrixTypeCode(type), name);
    if (!row)
        return result;
    result.encoding = row->encoding;
    CommandValues values = addressValues(row->address, addressText);
    values.scene = scene;
    appendMatrixCommand(&result.texts, mode == 0 ? row->save : row->recall, nullptr, values, row->encoding, 1,
                        protocolLabel(type, name));
    return result;
}
