/*
 * Checks commands built from protocols the operator types in. A Definition holds the template
 * fields, and operatorJob copies them into a "Custom" job marked userDefined. Communication's
 * buildMatrixCommand or buildPlanCommand renders that job, reading outputs from the global
 * matrixOutputList. It leaves the texts in matrixTextList and returns the frames. A RefusalLog
 * created before the build gathers the refusals, whose count each row states. The last test checks
 * that such a job outranks a built-in protocol of the same type and model for switching and
 * scenes, while a tour keeps the built-in one.
 */
#include "communication.h"
#include "globalobject.h"
#include "matrixtestsupport.h"
#include "matrixtour.h"

#include <QtTest>

namespace {

// switchTemplate brace-initialises these fields in declaration order, so reordering them would
// bind its values to the wrong fields.
struct Definition
{
    int format = 0;     // 1 HEX, 0 ASCII
    int fieldWidth = 0; // 1 "00~99", 0 "0~9"
    bool single = true; // true "Normal", false "Splicing"
    // The switch template, scanned for #in, #out and #id without regard to case.
    QString protocol;
    // Put between outputs when the job splices them into one command.
    QString joiner;
    // Written right after the last spliced output, in the place #out held.
    QString end;
};

// Marks the job userDefined, so the fields set here are used. Clearing that flag makes the same
// job fall back to the built-in protocol, as precedenceOverBuiltIn shows.
MATRIXCONFIGDATA operatorJob(const QString &type, const QString &address, int input, const Definition &d)
{
    MATRIXCONFIGDATA job = matrixJob(type, QStringLiteral("Custom"), address, input);
    job.userDefined = true;
    job.format = d.format;
    job.fieldWidth = d.fieldWidth;
    job.single = d.single;
    job.protocol = d.protocol;
    job.joiner = d.joiner;
    job.end = d.end;
    return job;
}

} // namespace

// The matrix protocols the operator types in, and their precedence over the
// built-in ones.
class TestOperatorProtocols : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a definition, a job and an output list, and expects texts, frames and a
    // refusal count. ascii rows derive their frames from the texts. hex rows fix type DVI and
    // address 1, and give their frames as spaced byte pairs.
    void switchTemplate_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("joiner");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("input");
        QTest::addColumn<QList<int>>("outputs");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<int>("refusals");
        const bool normal = true;
        const bool splicing = false;
        const auto ascii = [](const char *tag, int fieldWidth, bool single, const char *pattern, const char *joiner,
                              const char *end, const char *type, const char *address, int input,
                              const QList<int> &outputs, const QStringList &texts, int refusals = 0) {
            QTest::newRow(tag) << 0 << fieldWidth << single << pattern << joiner << end << type << address << input
                               << outputs << texts << asciiFrames(texts) << refusals;
        };
        const auto hex = [](const char *tag, int fieldWidth, bool single, const char *pattern, int input,
                            const QList<int> &outputs, const QStringList &texts,
                            std::initializer_list<const char *> bytes, int refusals = 0) {
            QTest::newRow(tag) << 1 << fieldWidth << single << pattern << "" << "" << "DVI" << "1" << input
                               << outputs << texts << hexFrames(bytes) << refusals;
        };

        // In normal mode each nonzero output gets its own command: outputs 2, 0, 5 give two texts,
        // and 0 is skipped.
        ascii("normal, decimal", 0, normal, "PW#idSW#inV#out", "", "", "DVI", "1", 3, {2, 0, 5},
              {"PW1SW3V2", "PW1SW3V5"});
        // fieldWidth 1 writes two hex digits, so 1, 3, 2 and 5 become 01, 03, 02 and 05.
        ascii("normal, two hex digits", 1, normal, "PW#idSW#inV#out", "", "", "DVI", "1", 3, {2, 0, 5},
              {"PW01SW03V02", "PW01SW03V05"});
        // Splicing builds one command: outputs 2 and 5 are joined by "&", the end "." follows
        // them, and the rest of the pattern appears once.
        ascii("splicing", 0, splicing, "PW#idSW#inV#out", "&", ".", "DVI", "1", 3, {2, 0, 5}, {"PW1SW3V2&5."});
        // 10 and 300 become 0A and 12C. In ASCII the width only pads.
        ascii("splicing, two hex digits", 1, splicing, "V#out", ",", "", "DVI", "1", 3, {10, 300}, {"V0A,12C"});
        ascii("end stands where #out stood", 0, splicing, "#outX#in", "&", "E", "DVI", "1", 3, {2, 5}, {"2&5EX3"});
        ascii("zero first", 0, splicing, "V#out", "&", "", "DVI", "1", 3, {0, 2, 5}, {"V2&5"});
        ascii("zero last", 0, splicing, "V#out", "&", "", "DVI", "1", 3, {2, 5, 0}, {"V2&5"});
        // Splicing with no outputs still sends the pattern with its end text.
        ascii("splicing, no outputs", 0, splicing, "V#out", "&", "E", "DVI", "1", 3, {}, {"VE"});
        // Normal mode with no outputs sends nothing.
        ascii("normal, no outputs", 0, normal, "V#out", "", "", "DVI", "1", 3, {}, {});
        // A pattern without #out is still sent once for each output.
        ascii("no #out repeats the command", 0, normal, "ON", "", "", "DVI", "1", 3, {1, 2}, {"ON", "ON"});
        // For HDMI, #id writes the address as typed, keeping the leading zero.
        ascii("address as typed", 0, normal, "#id", "", "", "HDMI", "01", 3, {1}, {"01"});
        // For VGA with hex width, the address is read as a number, and "abc" reads as 0.
        ascii("address read as a number", 1, normal, "#id", "", "", "VGA", "abc", 3, {1}, {"00"});
        ascii("ASCII field grows past FF", 1, normal, "#in", "", "", "VIDEO", "1", 300, {1}, {"12C"});
        // For SDI the address is not used: decimal gives nothing, and hex width gives 00.
        ascii("no address for another type", 0, normal, "X#idY", "", "", "SDI", "1", 3, {1}, {"XY"});
        ascii("00 for another type", 1, normal, "X#idY", "", "", "SDI", "1", 3, {1}, {"X00Y"});
        ascii("VIDEO2 still expands", 0, normal, "#in", "", "", "VIDEO2", "1", 3, {1}, {"3"});
        // The scan rules.
        ascii("placeholders without regard to case", 0, normal, "#Out#IN#iD", "", "", "DVI", "1", 3, {5}, {"531"});
        // #index is taken whole and left as it is in a switch command, so the #in inside it does
        // not match.
        ascii("#index is no placeholder here", 0, normal, "#in#index#id", "", "", "DVI", "1", 3, {5},
              {"3#index1"});
        // "#ind" is not #index, so #in matches and the d stays as text.
        ascii("#ind is #in then d", 0, normal, "#ind", "", "", "DVI", "1", 3, {5}, {"3d"});
        ascii("a lone # stays", 0, normal, "##in#", "", "", "DVI", "1", 3, {5}, {"#3#"});
        // The pattern is scanned once: an address of "#in" is written literally, not expanded.
        ascii("inserted address is not read again", 0, normal, "#id-#in", "", "", "DVI", "#in", 3, {5},
              {"#in-3"});
        ascii("joiner and end are not read again", 0, splicing, "[#out]", "#out", "#in", "DVI", "1", 3, {2, 5},
              {"[2#out5#in]"});
        // A digit straight after #out is plain text, not part of the placeholder.
        ascii("digit after #out stays", 0, normal, "#out1", "", "", "DVI", "1", 3, {5, 6}, {"51", "61"});
        ascii("percent signs stay", 0, normal, "%1 #out %2", "", "", "DVI", "1", 3, {5}, {"%1 5 %2"});
        ascii("percent in the end text stays", 0, splicing, "#out", ",", "%1", "DVI", "1", 3, {5}, {"5%1"});
        // A negative output is refused and logged once, and the other outputs still go out.
        ascii("negative output left out", 0, normal, "V#out", "", "", "DVI", "1", 3, {-1, 2}, {"V2"}, 1);
        // In splicing, one negative output refuses the whole command.
        ascii("negative output stops splicing", 0, splicing, "V#out", ",", "", "DVI", "1", 3, {-1, 2}, {}, 1);

        hex("hex, two hex digits", 1, normal, "FF#id05#in#outAA", 2, {3}, {"FF01050203AA"}, {"FF 01 05 02 03 AA"});
        hex("hex, decimal digits", 0, normal, "AA#in#out", 1, {2}, {"AA12"}, {"AA 12"});
        // Blanks between pairs stay in the text but are not sent as bytes.
        hex("hex, blanks between pairs", 1, normal, "FF #in #out", 2, {3}, {"FF 02 03"}, {"FF 02 03"});
        // Lower-case digits are accepted, and the frame holds the bytes themselves.
        hex("hex, lower case", 1, normal, "ff#in", 2, {3}, {"ff02"}, {"FF 02"});
        // 4096 is 1000: whole pairs, yet every later byte would shift.
        hex("hex, input over FF", 1, normal, "FF#in#out", 4096, {3}, {}, {}, 1);
        // Only the output over FF is refused, and 3 and 4 still go out.
        hex("hex, one output over FF", 1, normal, "FF#out", 2, {3, 4096, 4}, {"FF03", "FF04"}, {"FF 03", "FF 04"},
            1);
        // When splicing, one output over FF refuses the single command.
        hex("hex splicing, an output over FF", 1, splicing, "FF#out", 2, {3, 4096}, {}, {}, 1);
        // Written out in full because the hex helper fixes the address to 1.
        QTest::newRow("hex, address over FF") << 1 << 1 << normal << "FF#id" << "" << "" << "DVI" << "4096" << 2
                                              << QList<int>{3} << QStringList() << QList<QByteArray>() << 1;
        // Z is not a hex digit, so the frame cannot be built.
        hex("hex, not hex digits", 1, normal, "ZZ#in", 2, {3}, {}, {}, 1);
        hex("hex, odd digits", 1, normal, "A#in", 2, {3}, {}, {}, 1);
        // With decimal width, input 5 adds one digit after AA, giving three digits.
        hex("hex decimal, odd digits", 0, normal, "AA#in", 5, {3}, {}, {}, 1);
    }
    // buildMatrixCommand reads outputs from the global matrixOutputList, not from the job, so the
    // list is set before building.
    void switchTemplate()
    {
        QFETCH(int, format);
        QFETCH(int, fieldWidth);
        QFETCH(bool, single);
        QFETCH(QString, pattern);
        QFETCH(QString, joiner);
        QFETCH(QString, end);
        QFETCH(QString, type);
        QFETCH(QString, address);
        QFETCH(int, input);
        QFETCH(QList<int>, outputs);
        QFETCH(QStringList, texts);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(int, refusals);

        Communication link;
        matrixOutputList = outputs;
        // The log must exist before the build so it catches the refusals the build makes.
        RefusalLog log;
        const Definition definition{format, fieldWidth, single, pattern, joiner, end};
        const QList<QByteArray> built = link.buildMatrixCommand(operatorJob(type, address, input, definition));
        // matrixTextList is compared apart from the frames, since ascii frames are made from the
        // texts.
        QCOMPARE(link.matrixTextList, texts);
        QCOMPARE(built, frames);
        QCOMPARE(log.refusals.size(), refusals);
    }

    // Mode 0 saves with the save template, and modes 1 and 2 recall with the load template. #index
    // is the scene number, #id the address, and #in and #out stay as text.
    void sceneTemplate_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QByteArray>>("frames");
        const auto ascii = [](const char *tag, int fieldWidth, const char *save, const char *load,
                              const char *address, int scene, int mode, const QStringList &texts) {
            QTest::newRow(tag) << 0 << fieldWidth << save << load << address << scene << mode << texts
                               << asciiFrames(texts);
        };
        // Placeholders match in any case: with hex width, 7 is 07 and 12 is 0C.
        ascii("save, two hex digits", 1, "#IDsave#INDEX", "L", "7", 12, 0, {"07save0C"});
        ascii("save, decimal", 0, "#idsave#index", "L", "7", 12, 0, {"7save12"});
        ascii("recall takes load", 0, "S#index", "L#index", "7", 12, 1, {"L12"});
        ascii("direction 2 recalls", 0, "S#index", "L#index", "7", 12, 2, {"L12"});
        // An empty load template gives one empty command, not none.
        ascii("empty load, one empty command", 0, "S#index", "", "7", 12, 1, {""});
        ascii("#in and #out stay in scenes", 0, "#in#out#index", "", "7", 4, 0, {"#in#out4"});
        ascii("inserted address is not read again", 0, "#id/#index", "", "#index", 4, 0, {"#index/4"});
        QTest::newRow("hex save") << 1 << 1 << "AA#index#id" << "" << "1" << 12 << 0 << QStringList{"AA0C01"}
                                  << hexFrames({"AA 0C 01"});
        // Scene 300 does not fit one hex byte, so nothing is built.
        QTest::newRow("hex scene over FF") << 1 << 1 << "AA#index" << "" << "1" << 300 << 0 << QStringList()
                                           << QList<QByteArray>();
        // S is not a hex digit.
        QTest::newRow("hex, not hex digits") << 1 << 1 << "S#index" << "" << "1" << 12 << 0 << QStringList()
                                             << QList<QByteArray>();
    }
    // The expected refusal count is derived: one when no texts are expected, none otherwise.
    void sceneTemplate()
    {
        QFETCH(int, format);
        QFETCH(int, fieldWidth);
        QFETCH(QString, save);
        QFETCH(QString, load);
        QFETCH(QString, address);
        QFETCH(int, scene);
        QFETCH(int, mode);
        QFETCH(QStringList, texts);
        QFETCH(QList<QByteArray>, frames);

        Definition definition;
        definition.format = format;
        definition.fieldWidth = fieldWidth;
        MATRIXCONFIGDATA job = operatorJob("DVI", address, 0, definition);
        job.saveProtocol = save;
        job.loadProtocol = load;
        Communication link;
        RefusalLog log;
        QCOMPARE(link.buildPlanCommand(job, scene, mode), frames);
        QCOMPARE(link.matrixTextList, texts);
        // A scene job builds at most one command here, so one refusal stands for a refused scene.
        QCOMPARE(log.refusals.size(), texts.isEmpty() ? 1 : 0);
    }

    // The operator's protocol replaces a built-in one of the same type and
    // name for linkage and scenes; a tour still uses the built-in one.
    void precedenceOverBuiltIn()
    {
        Communication link;
        matrixOutputList = {3};
        Definition definition;
        definition.protocol = QStringLiteral("X#out");
        MATRIXCONFIGDATA job = operatorJob("DVI", "", 2, definition);
        job.model = QStringLiteral("ANTAI");
        job.saveProtocol = QStringLiteral("S#index");
        // The operator's X#out with output 3 replaces the built-in switch command.
        QCOMPARE(link.buildMatrixCommand(job), QList<QByteArray>{"X3"});
        QCOMPARE(link.buildPlanCommand(job, 4, 0), QList<QByteArray>{"S4"});
        // The built-in ANTAI recall is hex; the operator's empty load template gives one empty frame.
        QCOMPARE(link.buildPlanCommand(job, 4, 1), QList<QByteArray>{QByteArray()});
        // matrixTextList holds only the last build's single empty text.
        QCOMPARE(link.matrixTextList, QStringList{QString()});

        // A tour step ignores the operator's protocol. The built-in one gives 2*3! with encoding
        // 1.
        const MatrixTourStep step = matrixTourStep(matrixTour("DVI", "ANTAI", ""), 2, 3, 3);
        QCOMPARE(step.texts, QStringList{"2*3!"});
        QCOMPARE(step.encoding, 1);

        // With userDefined cleared, the same job builds the built-in command again.
        job.userDefined = false;
        QCOMPARE(link.buildMatrixCommand(job), QList<QByteArray>{"2*3!"});
    }
};

QTEST_GUILESS_MAIN(TestOperatorProtocols)
#include "tst_matrixprotocol_operator.moc"
