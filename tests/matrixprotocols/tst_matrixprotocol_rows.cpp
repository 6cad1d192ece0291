/*
 * Builds scene and switch texts from catalogue rows defined here, for row shapes that no real
 * protocol covers. These are an absent save notation, several commands in one notation, copy
 * counts, and a recall hook function. sceneRowTexts and switchRowTexts render a row for an address
 * and values. Refusals go to a RefusalLog and name the row given.
 */
#include "cataloguecommands.h"
#include "matrixtestsupport.h"

#include <QtTest>

// What a catalogue row builds, for the row forms no single protocol shows
// all of: several commands, copies, absent scene directions and hooks.
namespace {

constexpr MatrixEncoding Ascii = MatrixEncoding::Ascii;

// The recall hook refuses scenes over 9, and otherwise gives P<scene> and then GO as two texts.
// Its refusal is a RenderedCommand, returned as RenderedCommands.
RenderedCommands sceneHook(const CommandValues &values)
{
    if (values.scene > 9)
        return RenderedCommand{QString(), QStringLiteral("scene %1 has no preset").arg(values.scene)};
    RenderedCommands commands;
    commands.texts = QStringList{QStringLiteral("P%1").arg(values.scene), QStringLiteral("GO")};
    return commands;
}

// Type 0, names that no family holds.
const SceneRow recallOnly = {0, "recall only", AddressForm::Number, Ascii, nullptr, R"("R" {scene})"};
// Text address, a save of two commands, and a copy count of 2.
const SceneRow twiceTwo = {0, "twice two", AddressForm::Text, Ascii, R"({id} "S" {scene} ; "V")", R"("R" {scene})", 2};
// No recall notation, but a hook builds the recall, with one copy.
const SceneRow hooked = {0, "hooked", AddressForm::Number, Ascii, R"("S" {scene})", nullptr, 1, nullptr, sceneHook};
// The notation holds two commands, and both are built for each output.
const SwitchRow twoPerOutput = {0, "two per output", AddressForm::Number, Ascii, OutputsForm::Each, 1,
                                R"({in} "A" {out} ; {out} "B")", noTour()};

} // namespace

class TestCatalogueRows : public QObject
{
    Q_OBJECT
private slots:
    void scenes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("refusal"); // a word of the reason, empty when built
        // A null save notation is a refusal, not an empty command.
        QTest::newRow("absent save builds nothing") << 0 << 3 << 0 << QStringList() << "has no save command";
        QTest::newRow("recall of a row without save") << 0 << 3 << 1 << QStringList{"R3"} << "";
        // Each command twice in a row, in the order the notation gives.
        QTest::newRow("two commands, twice each") << 1 << 3 << 0 << QStringList{"7S3", "7S3", "V", "V"} << "";
        QTest::newRow("copies of one command") << 1 << 3 << 1 << QStringList{"R3", "R3"} << "";
        QTest::newRow("save notation beside a recall hook") << 2 << 4 << 0 << QStringList{"S4"} << "";
        QTest::newRow("recall hook, two texts") << 2 << 4 << 1 << QStringList{"P4", "GO"} << "";
        // The hook's refusal reaches the log unchanged, and the entry also names the row.
        QTest::newRow("recall hook refuses") << 2 << 10 << 1 << QStringList() << "scene 10 has no preset";
    }
    void scenes()
    {
        QFETCH(int, row);
        QFETCH(int, scene);
        QFETCH(int, mode);
        QFETCH(QStringList, texts);
        QFETCH(QString, refusal);
        // The row column indexes this array, so the row numbers in scenes_data follow its order.
        const SceneRow *rows[] = {&recallOnly, &twiceTwo, &hooked};
        RefusalLog log;
        const MatrixCommandTexts built = sceneRowTexts(*rows[row], QStringLiteral("test row"), "7", scene, mode);
        QCOMPARE(built.texts, texts);
        QCOMPARE(log.refusals.size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty()) {
            QVERIFY2(log.refusals.first().contains(refusal), qPrintable(log.refusals.first()));
            QVERIFY(log.refusals.first().contains(QLatin1String("test row")));
        }
    }

    // Several commands for each output follow the output order.
    void severalCommandsPerOutput()
    {
        RefusalLog log;
        // Output 0 is skipped, and each other output gets A and then B, in output order.
        const MatrixCommandTexts built =
            switchRowTexts(twoPerOutput, QStringLiteral("test row"), QString(), 2, {3, 0, 5});
        QCOMPARE(built.texts, (QStringList{"2A3", "3B", "2A5", "5B"}));
        QVERIFY(log.refusals.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogueRows)
#include "tst_matrixprotocol_rows.moc"
