/*
 * Checks the built-in matrix protocol catalogue against a hand-kept table of what each protocol
 * should build. Each table row is turned into a job and a tour. The switch, scene and tour-step
 * builders are run on it. Their results are reduced to short words (encoding plus shape) and
 * compared with the row's words. encodingName and outputsKind produce those words, so any change
 * to their wording must be made in the table too. Two further tests tie the table and the
 * catalogue together: one checks the total number of names, and one checks that every offered name
 * switches.
 */
#include "matrixbuilders.h"
#include "matrixtestsupport.h"
#include "matrixtour.h"
#include "protocolnames.h"

#include <QtTest>

namespace {

// The matrix types; every protocol of each is in the catalogue.
const QStringList completeTypes = {"DVI", "SDI", "HDMI", "VGA", "VIDEO"};

// What each protocol of a complete type builds: its switch command for
// outputs 3 and 4, its scene commands and its tour step for outputs 3 to 4.
struct Kind
{
    // Must be a type from completeTypes, spelled as the catalogue spells it.
    const char *type;
    // Compared case-sensitively with the catalogue, so "btran-888" and "BTRAN-888" are different
    // names.
    const char *name;
    // The words after the encoding are exactly what outputsKind returns. For example, "hex each"
    // means hex encoding with two differing texts for outputs 3 and 4.
    const char *switchKind; // encoding, then how the outputs are commanded
    const char *scene;      // encoding of the scene commands (and how many), or none
    const char *tour;       // encoding of the tour step (and how many texts), or none
};

// completeFamiliesCoverEveryName requires that the rows of each type list exactly the catalogue's
// names for that type. A missing, extra or misspelt row fails it. Each row also becomes one data
// row named "type name".
const Kind kinds[] = {
    {"DVI", "AE-T", "ascii range", "ascii", "none"},
    {"DVI", "ANTAI", "ascii each", "hex", "ascii"},
    {"DVI", "BTRAN-111", "hex each", "none", "hex"},
    {"DVI", "BTRAN-888", "ascii each", "none", "ascii"},
    {"DVI", "BY-T", "ascii list", "ascii", "none"},
    {"DVI", "CREATEK", "ascii each twice", "ascii", "ascii twice"},
    {"DVI", "CZ-DVI", "ascii each", "none", "ascii"},
    {"DVI", "DVI01", "ascii each", "none", "ascii"},
    {"DVI", "DVI02", "ascii each", "ascii", "ascii"},
    {"DVI", "DVI03", "hex each", "none", "hex"},
    {"DVI", "DVI04", "ascii each", "none", "ascii"},
    {"DVI", "DVI05", "ascii each", "none", "ascii"},
    {"DVI", "DVI06", "hex each", "none", "hex"},
    {"DVI", "DVI07", "ascii each twice", "none", "ascii"},
    {"DVI", "DVI08", "ascii each", "hex", "hex"},
    {"DVI", "DVI09", "ascii each", "ascii", "none"},
    {"DVI", "DVI10", "ascii each", "ascii", "none"},
    {"DVI", "DVI11", "ascii each", "ascii", "none"},
    {"DVI", "GZWC", "hex each", "hex", "none"},
    {"DVI", "HDMI-X", "ascii list twice", "ascii", "none"},
    {"DVI", "JC-DVI", "ascii each", "none", "ascii"},
    {"DVI", "KINGRODA01", "ascii each", "none", "none"},
    {"DVI", "LANMA", "hex each", "none", "hex"},
    {"DVI", "PG_MUL", "hex each", "none", "hex"},
    {"DVI", "SDVI0808", "hex each", "none", "hex"},
    {"DVI", "SISO", "hex each", "none", "hex"},
    {"DVI", "YJ", "ascii each", "ascii", "ascii"},
    {"HDMI", "AD-T", "ascii list", "ascii", "ascii list"},
    {"HDMI", "AE-T", "ascii range", "ascii", "none"},
    {"HDMI", "ANTAI", "ascii each", "none", "ascii"},
    {"HDMI", "ANTAI2", "ascii each", "hex", "ascii"},
    {"HDMI", "BAK", "ascii each", "none", "ascii"},
    {"HDMI", "BTRAN-888", "ascii each", "none", "ascii"},
    {"HDMI", "BY-T", "ascii list", "ascii", "none"},
    {"HDMI", "Cenview", "ascii each", "ascii", "none"},
    {"HDMI", "CHUANGGAO", "ascii each", "ascii", "none"},
    {"HDMI", "CHUANGGAO02", "ascii each", "ascii", "none"},
    {"HDMI", "CR", "ascii each", "ascii", "none"},
    {"HDMI", "CREATEK", "ascii each", "ascii", "ascii"},
    {"HDMI", "CREATEK01", "ascii each", "ascii", "none"},
    {"HDMI", "CZ-DVI", "ascii each", "ascii", "ascii"},
    {"HDMI", "DZR", "ascii each", "hex", "none"},
    {"HDMI", "DZR01", "ascii each", "ascii", "none"},
    {"HDMI", "GZWC", "hex each", "hex", "none"},
    {"HDMI", "HDMI-X", "ascii list twice", "ascii", "none"},
    {"HDMI", "HDMI01", "hex each", "hex", "hex"},
    {"HDMI", "HDMI02", "ascii each", "ascii", "ascii"},
    {"HDMI", "HDMI03", "ascii each", "ascii save 1 recall 2", "ascii"},
    {"HDMI", "HDMI04", "hex each", "none", "hex"},
    {"HDMI", "HDMI05", "ascii each", "ascii", "ascii"},
    {"HDMI", "HDMI06", "ascii each", "ascii", "ascii"},
    {"HDMI", "HDMI07", "hex each", "none", "hex"},
    {"HDMI", "HDMI08", "hex each", "none", "hex"},
    {"HDMI", "HDMI09", "hex each", "none", "hex"},
    {"HDMI", "HDMI10", "hex each", "none", "hex"},
    {"HDMI", "HDMI11", "ascii each", "none", "ascii"},
    {"HDMI", "HDMI12", "ascii each", "ascii", "ascii"},
    {"HDMI", "HDMI13", "hex each", "none", "hex"},
    {"HDMI", "HDMI14", "hex each", "hex", "hex"},
    {"HDMI", "HDMI15", "hex each", "none", "hex"},
    {"HDMI", "HDMI16", "ascii each", "none", "none"},
    {"HDMI", "HDMI17", "ascii each", "hex", "none"},
    {"HDMI", "HDMI18", "ascii each", "none", "none"},
    {"HDMI", "HDMI4K", "ascii each", "ascii", "ascii"},
    {"HDMI", "HDMI4K-T", "ascii list twice", "ascii twice", "ascii list"},
    {"HDMI", "HT", "mixed each", "none", "none"},
    {"HDMI", "IM88", "hex each", "hex", "hex"},
    {"HDMI", "JC-DVI", "ascii each", "none", "ascii"},
    {"HDMI", "JC-T", "ascii list", "ascii", "none"},
    {"HDMI", "JVZHEN", "hex each", "none", "hex"},
    {"HDMI", "K&F", "ascii list", "ascii", "none"},
    {"HDMI", "K&H", "ascii list", "ascii", "none"},
    {"HDMI", "KINGRODA", "hex each", "hex", "hex"},
    {"HDMI", "KINGRODA01", "ascii each", "ascii", "none"},
    {"HDMI", "KINGRODA02", "ascii each", "ascii", "none"},
    {"HDMI", "LANMA", "hex each", "none", "hex"},
    {"HDMI", "MAITUO", "ascii each", "none", "ascii"},
    {"HDMI", "MTZN", "ascii each", "ascii", "none"},
    {"HDMI", "ODT", "hex each", "none", "hex"},
    {"HDMI", "PG_MUL", "hex each", "none", "hex"},
    {"HDMI", "PX", "ascii each", "ascii", "none"},
    {"HDMI", "QX", "ascii each twice", "ascii twice", "ascii"},
    {"HDMI", "SDVI0808", "hex each", "none", "hex"},
    {"HDMI", "SISO", "hex each", "hex", "hex"},
    {"HDMI", "SVS", "ascii each", "ascii", "none"},
    {"HDMI", "SX", "ascii each twice", "ascii", "ascii"},
    {"HDMI", "TK", "ascii each", "none", "hex"},
    {"VGA", "AE-VGA", "ascii each", "ascii", "ascii"},
    {"VGA", "AE-VGA-T", "ascii range", "ascii", "none"}, // one command, as a range has
    {"VGA", "ANTAI", "ascii each", "none", "ascii"},
    {"VGA", "ANTAI2", "ascii each", "none", "ascii"},
    {"VGA", "ANTAI3", "ascii each", "ascii", "ascii"},
    {"VGA", "btran-888", "hex each", "hex", "hex"},
    {"VGA", "CHUANGGAO", "ascii each", "ascii save 0 recall 1", "ascii"},
    {"VGA", "CK-VGA", "hex each", "none", "hex"},
    {"VGA", "CREATEK", "ascii each", "ascii", "ascii"},
    {"VGA", "CREATEK01", "ascii each", "ascii", "none"},
    {"VGA", "CZ-VGA", "ascii each", "none", "ascii"},
    {"VGA", "Flowvia", "ascii each", "ascii", "ascii"},
    {"VGA", "GZWC", "hex each", "hex", "none"},
    {"VGA", "LANMA", "hex each", "none", "hex"},
    {"VGA", "MK", "hex each", "none", "hex"},
    {"VGA", "ODT", "hex each", "none", "hex"},
    {"VGA", "PC-VGA", "ascii each", "none", "ascii"},
    {"VGA", "PEARMAIN", "hex each", "none", "hex"},
    {"VGA", "PG_MUL", "hex each", "none", "hex"},
    {"VGA", "Samplex", "ascii each", "ascii", "ascii"},
    {"VGA", "SISO", "hex each", "none", "hex"},
    {"VGA", "SISO-02", "hex each", "none", "hex"},
    {"VGA", "Triolion", "hex each", "none", "hex"},
    {"VGA", "VGA01", "hex each", "hex", "hex"},
    {"VGA", "VGA02", "hex each", "hex", "hex"},
    {"VGA", "VGA03", "ascii each", "none", "ascii"},
    {"VGA", "VGA04", "ascii each", "none", "ascii"},
    {"VGA", "VGA05", "ascii each", "none", "ascii"},
    {"VGA", "VGA06", "hex each", "hex", "hex"},
    {"VGA", "VGA07", "ascii each", "none", "ascii"},
    {"VGA", "VGA08", "ascii each", "none", "ascii"},
    {"VGA", "VGA09", "ascii each", "none", "ascii"},
    {"VGA", "VGA10", "hex each", "none", "hex"},
    {"VGA", "VGA11", "ascii each", "none", "ascii"},
    {"VGA", "VGA12", "ascii each", "none", "ascii"},
    {"VGA", "VGA13", "hex each", "none", "hex"},
    {"VGA", "VGA14", "hex each", "none", "hex"},
    {"VGA", "VGA15-T", "ascii list", "none", "none"},
    {"VGA", "VGA3", "hex each", "none", "hex"},
    {"VGA", "VMW-JCVGA", "ascii each", "ascii", "ascii"},
    {"VGA", "WDK-VGA", "hex each", "none", "hex"},
    {"VGA", "XM-VGA", "ascii each", "hex", "ascii"},
    {"VGA", "YJ_VGA", "hex each", "hex", "hex"},
    {"VIDEO", "ACV", "hex each", "none", "hex"},
    {"VIDEO", "AE", "hex each", "none", "hex"},
    {"VIDEO", "ANTAI", "ascii each", "none", "ascii"},
    {"VIDEO", "ANTAI2", "ascii each", "none", "ascii"},
    {"VIDEO", "AV01", "hex each", "hex", "hex"},
    {"VIDEO", "AV02", "hex each", "none", "hex"},
    {"VIDEO", "AV03", "hex each", "none", "hex"},
    {"VIDEO", "AV04", "mixed each", "none", "mixed"},
    {"VIDEO", "AV05", "ascii each", "none", "ascii"},
    {"VIDEO", "AV06", "hex each", "none", "hex"},
    {"VIDEO", "AV07", "ascii each", "none", "ascii"},
    {"VIDEO", "AV08", "ascii each", "none", "ascii"},
    {"VIDEO", "AV09", "hex each two commands", "none", "hex two commands"},
    {"VIDEO", "AV10", "hex each", "none", "none"},
    {"VIDEO", "BAXALL", "hex each", "none", "hex"},
    {"VIDEO", "BTRAN-888", "hex each", "none", "hex"},
    {"VIDEO", "CREATEK", "ascii each", "none", "ascii"},
    {"VIDEO", "CZ-AV", "ascii each", "none", "ascii"},
    {"VIDEO", "flowvia", "ascii each", "ascii", "ascii"},
    {"VIDEO", "GALAXY", "mixed each", "none", "mixed"},
    {"VIDEO", "Infinova", "ascii each", "none", "ascii"},
    {"VIDEO", "LANMA", "hex each", "none", "hex"},
    {"VIDEO", "ODT", "hex each", "none", "hex"},
    {"VIDEO", "pangu", "hex each", "none", "hex"},
    {"VIDEO", "PEARMAIN", "ascii each", "none", "ascii"},
    {"VIDEO", "PEARMAIN2", "hex each", "none", "hex"},
    {"VIDEO", "PELCO", "ascii each", "none", "ascii"},
    {"VIDEO", "PG_MUL", "hex each", "none", "hex"},
    {"VIDEO", "samplex", "ascii each", "ascii", "ascii"},
    {"VIDEO", "shenshiyin", "hex each", "none", "hex"},
    {"VIDEO", "SISO", "hex each", "none", "none"},
    {"VIDEO", "TIANDY", "hex each", "none", "hex"},
    {"VIDEO", "VINET", "hex each", "none", "hex"},
    {"VIDEO", "VMW-JCAV", "ascii each", "ascii", "ascii"},
    {"VIDEO", "XM-AV", "ascii each", "hex", "ascii"},
    {"SDI", "CZ-VGA", "hex each", "none", "hex"},
    {"SDI", "CZ-DVI", "hex each", "none", "hex"},
};

QString encodingName(int code)
{
    // value() falls back to "?" for a code outside 0 to 2, so an unknown encoding shows up as a
    // mismatch rather than an out-of-range access. The list order decides which number reads as
    // which word.
    return QStringList{"hex", "ascii", "mixed"}.value(code, QStringLiteral("?"));
}

// Tells the outputs forms apart by what outputs 3 and 4 give.
QString outputsKind(const QStringList &texts)
{
    // A single text that names outputs 3 and 4 together, with a comma or an ampersand, is a list
    // command. Any other single text is taken as a range covering 3 to 4.
    if (texts.size() == 1)
        return texts.first().contains(QLatin1String("3,4")) || texts.first().contains(QLatin1String("3&4"))
                   ? QStringLiteral("list")
                   : QStringLiteral("range");
    // Two equal texts mean the same list command is sent twice. Two different texts mean one
    // command per output.
    if (texts.size() == 2)
        return texts.at(0) == texts.at(1) ? QStringLiteral("list twice") : QStringLiteral("each");
    // Only the first two of the four texts are compared. If they are equal, each output's command
    // is sent twice; if not, each output gets two different commands.
    if (texts.size() == 4)
        return texts.at(0) == texts.at(1) ? QStringLiteral("each twice") : QStringLiteral("each two commands");
    // Any other count gives words such as "3 texts" that no row holds, so the comparison fails and
    // shows the count.
    return QStringLiteral("%1 texts").arg(texts.size());
}

} // namespace

// Every built-in name resolves by its type and name.
class TestProtocolNames : public QObject
{
    Q_OBJECT
private slots:
    // 167 must be raised together with the count in everyOfferedNameResolves whenever a name is
    // added to the catalogue.
    void allNamesAreCounted()
    {
        int total = 0;
        for (const QString &type : matrixTypes())
            total += builtInProtocolNames(type).size();
        QCOMPARE(total, 167);
    }

    void completeFamiliesCoverEveryName()
    {
        // Only the complete types are checked here. everyOfferedNameResolves separately verifies
        // that every catalogue type is one of them.
        for (const QString &type : completeTypes) {
            QStringList tabled;
            for (const Kind &kind : kinds) {
                if (type == QLatin1String(kind.type))
                    tabled << kind.name;
            }
            QStringList offered = builtInProtocolNames(type);
            // Both lists are sorted because the table's row order need not follow the catalogue's
            // order. After sorting, QCOMPARE reports the first differing name.
            offered.sort();
            tabled.sort();
            QCOMPARE(tabled, offered);
        }
    }

    void resolvesToItsKind_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("switchKind");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("tour");
        // Each kind row becomes one data row, so resolvesToItsKind runs once per table entry.
        for (const Kind &kind : kinds)
            QTest::addRow("%s %s", kind.type, kind.name)
                << kind.type << kind.name << kind.switchKind << kind.scene << kind.tour;
    }
    void resolvesToItsKind()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, switchKind);
        QFETCH(QString, scene);
        QFETCH(QString, tour);

        // The same arguments are used for every protocol, so the texts differ only by protocol.
        const MATRIXCONFIGDATA job = matrixJob(type, name, "01", 2);
        const MatrixCommandTexts switched = matrixSwitchTexts(job, {3, 4});
        // Joins the encoding word and the shape word. For example, ASCII encoding with one text
        // naming "3,4" reads "ascii list".
        QCOMPARE(encodingName(int(switched.encoding)) + QLatin1Char(' ') + outputsKind(switched.texts), switchKind);

        // Called saved and recalled, the two calls differ only in their last argument. Their
        // encodings must agree even when both give no texts.
        const MatrixCommandTexts saved = matrixSceneTexts(job, 2, 0);
        const MatrixCommandTexts recalled = matrixSceneTexts(job, 2, 1);
        QCOMPARE(saved.encoding, recalled.encoding);
        QString sceneKind = QStringLiteral("none");
        // "none" is kept only when both calls give no texts. The encoding word is then taken from
        // saved, which equals recalled's by the check above.
        if (!saved.texts.isEmpty() || !recalled.texts.isEmpty()) {
            sceneKind = encodingName(int(saved.encoding));
            // Differing counts are spelt out, as HDMI03's one text and two texts give "ascii save
            // 1 recall 2". Equal counts of two add " twice", and equal counts of one add nothing.
            if (saved.texts.size() != recalled.texts.size())
                sceneKind += QStringLiteral(" save %1 recall %2").arg(saved.texts.size()).arg(recalled.texts.size());
            else if (saved.texts.size() == 2)
                sceneKind += QStringLiteral(" twice");
        }
        QCOMPARE(sceneKind, scene);

        // Builds the tour step from a fresh tour for the same type and name.
        const MatrixTourStep step = matrixTourStep(matrixTour(type, name, "01"), 2, 3, 4);
        QString stepKind = QStringLiteral("none");
        // Without a tour command the step reads "none", whatever texts it holds.
        if (step.hasTourCommand) {
            stepKind = encodingName(step.encoding);
            // As in outputsKind, only the first two of four texts decide between " twice" and "
            // two commands". One text reads as a list.
            if (step.texts.size() == 4)
                stepKind += step.texts.at(0) == step.texts.at(1) ? QStringLiteral(" twice")
                                                                 : QStringLiteral(" two commands");
            else if (step.texts.size() == 1)
                stepKind += QStringLiteral(" list");
            else
                QCOMPARE(step.texts.size(), 2);
        }
        // A tour mismatch is reported only after the switch and scene words have already matched.
        QCOMPARE(stepKind, tour);
    }

    // Every name the configuration window offers, in its order, finds an
    // entry of its type that switches the input to the outputs.
    void everyOfferedNameResolves()
    {
        int names = 0;
        for (const QString &type : matrixTypes()) {
            // Keeps the table complete: a type outside completeTypes would have names that no row
            // covers.
            QVERIFY(completeTypes.contains(type));
            for (const QString &name : builtInProtocolNames(type)) {
                const MATRIXCONFIGDATA job = matrixJob(type, name, "01", 2);
                // The message names the type and protocol whose switch came out empty.
                QVERIFY2(!matrixSwitchTexts(job, {3, 4}).texts.isEmpty(), qPrintable(type + ' ' + name));
                ++names;
            }
        }
        // Counts the names actually visited, so it must equal the total in allNamesAreCounted.
        QCOMPARE(names, 167);
    }
};

// Runs the tests under QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProtocolNames)
#include "tst_matrixprotocol_names.moc"
