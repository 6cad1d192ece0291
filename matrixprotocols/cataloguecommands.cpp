/*
 * Builds the command texts of one matrix job from a catalogue row. The catalogue functions find a
 * row by type code and name and pass it to switchRowTexts or sceneRowTexts. Those fill
 * CommandValues from the address, the input or scene, and the outputs, then call
 * appendMatrixCommand, which renders through the row's hook or notation and collects texts and
 * refusals in one MatrixCommandTexts. A refusal drops only that command, so other commands of the
 * same job can still go out.
 */
#include "cataloguecommands.h"

#include "matrixtype.h"

namespace {

// Names the protocol in refusals and debug output as the type and the name joined by one blank.
QString protocolLabel(const QString &type, const QString &name)
{
    return type + QLatin1Char(' ') + name;
}

// Both address forms are filled, and idIsText alone decides which one {id} inserts, so the numeric
// id is set even for rows that carry the address as text.
CommandValues addressValues(AddressForm form, const QString &addressText)
{
    CommandValues values;
    values.id = matrixAddressNumber(addressText);
    values.idText = addressText;
    values.idIsText = form == AddressForm::Text;
    return values;
}

// The non-zero outputs; false when one is below zero.
bool listOutputs(const QList<int> &outputs, QList<int> *listed, QString *refusal)
{
    // Zeros are dropped, not refused: {0, 4, 0, 2} lists 4 and 2. On a negative entry, the outputs
    // listed before it stay in listed, and switchRowTexts refuses the whole command.
    for (const int out : outputs) {
        if (out < 0) {
            *refusal = QStringLiteral("output %1 is below zero").arg(out);
            return false;
        }
        if (out != 0)
            listed->append(out);
    }
    return true;
}

// Position of the last entry that gets a command, -1 when there is none.
int lastCommandedOutput(const QList<int> &outputs)
{
    // Scans from the end for the last positive entry, so {3, 0, 5, 0} gives 2; a negative entry
    // never counts as last.
    for (int i = outputs.size() - 1; i >= 0; --i) {
        if (outputs.at(i) > 0)
            return i;
    }
    return -1;
}

} // namespace

CommandValues switchRowValues(const SwitchRow &row, const QString &addressText, int input)
{
    CommandValues values = addressValues(row.address, addressText);
    values.in = input;
    return values;
}

void appendMatrixCommand(QStringList *texts, QStringList *refusals, const char *notation, CommandHook hook,
                         const CommandValues &values, MatrixEncoding encoding, int copies, const QString &protocol)
{
    // A hook replaces the notation entirely. With neither, renderCommands gives an empty, accepted
    // list, so nothing is appended and nothing is refused.
    const RenderedCommands commands = hook ? hook(values) : renderCommands(notation, values, encoding);
    if (!commands.ok()) {
        reportRefusedMatrixCommand(refusals, protocol, commands.refusal);
        return;
    }
    // Each text is repeated before the next one starts: texts A and B with copies 2 give A, A, B,
    // B. Copies of zero or less append none.
    for (const QString &text : commands.texts) {
        for (int copy = 0; copy < copies; ++copy)
            texts->append(text);
    }
}

MatrixCommandTexts catalogueSwitchTexts(const QString &type, const QString &name, const QString &addressText,
                                        int input, const QList<int> &outputs)
{
    // No row gives an empty result with no refusal.
    const SwitchRow *row = findSwitchRow(HexCodec::matrixTypeCode(type), name);
    if (!row)
        return MatrixCommandTexts();
    return switchRowTexts(*row, protocolLabel(type, name), addressText, input, outputs);
}

MatrixCommandTexts switchRowTexts(const SwitchRow &row, const QString &protocol, const QString &addressText,
                                  int input, const QList<int> &outputs)
{
    MatrixCommandTexts result;
    result.encoding = row.encoding;
    CommandValues values = switchRowValues(row, addressText, input);
    const auto append = [&] {
        appendMatrixCommand(&result.texts, &result.refusals, row.command, row.hook, values, row.encoding, row.copies,
                            protocol);
    };

    switch (row.outputs) {
    case OutputsForm::Each: {
        // Each positive output gets its own command. lastOutput marks the one at the last positive
        // position, so {3, 0, 5} marks 5.
        const int last = lastCommandedOutput(outputs);
        for (int i = 0; i < outputs.size(); ++i) {
            if (outputs.at(i) == 0)
                continue;
            // Checked here as well as in the notation, since a hook may read it.
            if (outputs.at(i) < 0) {
                reportRefusedMatrixCommand(&result.refusals, protocol,
                                           QStringLiteral("output %1 is below zero").arg(outputs.at(i)));
                continue;
            }
            values.out = outputs.at(i);
            values.lastOutput = i == last;
            append();
        }
        break;
    }
    case OutputsForm::Range:
        if (outputs.isEmpty()) {
            reportRefusedMatrixCommand(&result.refusals, protocol,
                                       QStringLiteral("the output list is empty, so the range has no ends"));
            break;
        }
        // The ends are the list's first and last entries as they stand, not its smallest and
        // largest: {2, 7, 4} gives 2 and 4.
        values.first = outputs.first();
        values.last = outputs.last();
        append();
        break;
    // One command for all outputs, with out, first and last left at 0 and outputs left empty.
    case OutputsForm::All:
        append();
        break;
    case OutputsForm::List: {
        QString refusal;
        if (!listOutputs(outputs, &values.outputs, &refusal)) {
            reportRefusedMatrixCommand(&result.refusals, protocol, refusal);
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
    const SceneRow *row = findSceneRow(HexCodec::matrixTypeCode(type), name);
    if (!row)
        return MatrixCommandTexts();
    return sceneRowTexts(*row, protocolLabel(type, name), addressText, scene, mode);
}

MatrixCommandTexts sceneRowTexts(const SceneRow &row, const QString &protocol, const QString &addressText, int scene,
                                 int mode)
{
    MatrixCommandTexts result;
    result.encoding = row.encoding;
    CommandValues values = addressValues(row.address, addressText);
    values.scene = scene;
    // Only mode 0 saves; every other mode, including a negative one, recalls.
    const bool save = mode == 0;
    const char *notation = save ? row.save : row.recall;
    const CommandHook hook = save ? row.saveHook : row.recallHook;
    // A missing command of the requested kind is refused here, because appendMatrixCommand would
    // otherwise append nothing and give no reason.
    if (!notation && !hook) {
        reportRefusedMatrixCommand(&result.refusals, protocol,
                                   save ? QStringLiteral("it has no save command")
                                        : QStringLiteral("it has no recall command"));
        return result;
    }
    appendMatrixCommand(&result.texts, &result.refusals, notation, hook, values, row.encoding, row.copies, protocol);
    return result;
}
