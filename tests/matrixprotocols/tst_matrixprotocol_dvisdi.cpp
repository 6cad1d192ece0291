#include "communication.h"
#include "globalobject.h"
#include "matrixjobrecords.h"
#include "matrixtestsupport.h"
#include "matrixtour.h"

#include <QtTest>

// Every DVI and SDI protocol: its switch commands, scene commands and tour
// step, with bytes and checksums worked out by hand.
class TestDviSdiProtocols : public QObject
{
    Q_OBJECT

private:
    static void switchColumns()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("input");
        QTest::addColumn<QList<int>>("outputs");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<QStringList>("refusals"); // a word of each reason given, in order
    }
    static void ascii(const char *tag, const char *type, const char *protocol, const char *address, int input,
                      const QList<int> &outputs, const QStringList &texts, const QStringList &refusals = {})
    {
        QTest::newRow(tag) << type << protocol << address << input << outputs << texts << asciiFrames(texts)
                           << refusals;
    }
    static void hex(const char *tag, const char *type, const char *protocol, const char *address, int input,
                    const QList<int> &outputs, const QStringList &texts, std::initializer_list<const char *> bytes,
                    const QStringList &refusals = {})
    {
        QTest::newRow(tag) << type << protocol << address << input << outputs << texts << hexFrames(bytes)
                           << refusals;
    }
    static void checkSwitch()
    {
        QFETCH(QString, type);
        QFETCH(QString, protocol);
        QFETCH(QString, address);
        QFETCH(int, input);
        QFETCH(QList<int>, outputs);
        QFETCH(QStringList, texts);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QStringList, refusals);

        Communication link;
        link.matrixTextList = QStringList{"left over"};
        matrixOutputList = outputs;
        RefusalLog log;
        const QList<QByteArray> built = link.buildMatrixCommand(matrixJob(type, protocol, address, input));
        QCOMPARE(link.matrixTextList, texts);
        QCOMPARE(built, frames);
        QCOMPARE(log.refusals.size(), refusals.size());
        for (int i = 0; i < refusals.size(); ++i)
            QVERIFY2(log.refusals.at(i).contains(refusals.at(i)), qPrintable(log.refusals.at(i)));
    }

private slots:
    void dviSwitch_data()
    {
        switchColumns();
        const char *D = "DVI";
        ascii("AE-T range of 0, 5, 7", D, "AE-T", "1", 3, {0, 5, 7}, {"PV01SW030007"});
        ascii("AE-T one output", D, "AE-T", "1", 3, {4}, {"PV01SW030404"});
        // The address field is a minimum width in an ASCII command.
        ascii("AE-T address 300", D, "AE-T", "300", 3, {1, 2}, {"PV12CSW030102"});
        ascii("AE-T address no number", D, "AE-T", "x", 3, {1, 2}, {"PV00SW030102"});
        ascii("AE-T empty output list", D, "AE-T", "1", 3, {}, {}, {"output list is empty"});
        ascii("ANTAI", D, "ANTAI", "", 2, {3, 0, 5}, {"2*3!", "2*5!"});
        ascii("ANTAI zeros only", D, "ANTAI", "", 2, {0, 0}, {});
        ascii("ANTAI negative output", D, "ANTAI", "", 2, {-2, 4}, {"2*4!"}, {"below zero"});
        hex("BTRAN-111", D, "BTRAN-111", "1", 2, {3}, {"F6010104A1020100"}, {"F6 01 01 04 A1 02 01 00"});
        hex("BTRAN-111 letters", D, "BTRAN-111", "10", 11, {12}, {"F60A0104A10B0A00"},
            {"F6 0A 01 04 A1 0B 0A 00"});
        hex("BTRAN-111 input 0", D, "BTRAN-111", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        ascii("BTRAN-888", D, "BTRAN-888", "", 2, {3, 4}, {"<2,3,V>", "<2,4,V>"});
        ascii("BY-T", D, "BY-T", "", 3, {1, 0, 4}, {"3V1,4."});
        ascii("BY-T zero last", D, "BY-T", "", 3, {1, 4, 0}, {"3V1,4."});
        ascii("BY-T empty list", D, "BY-T", "", 3, {}, {"3V."});
        ascii("BY-T zeros only", D, "BY-T", "", 3, {0, 0}, {"3V."});
        ascii("CREATEK", D, "CREATEK", "", 3, {1, 2}, {"3V1.", "3V1.", "3V2.", "3V2."});
        ascii("CZ-DVI", D, "CZ-DVI", "", 2, {3}, {"2,3,V"});
        ascii("DVI01", D, "DVI01", "01", 2, {3}, {"0103<02!"});
        ascii("DVI01 empty address", D, "DVI01", "", 2, {3}, {"03<02!"});
        ascii("DVI01 address as typed", D, "DVI01", "ab", 2, {3}, {"ab03<02!"});
        ascii("DVI02", D, "DVI02", "3", 2, {13}, {"PV3SW0213NT"});
        hex("DVI03", D, "DVI03", "", 2, {3}, {"C8A50601020355AA"}, {"C8 A5 06 01 02 03 55 AA"});
        hex("DVI03 top values", D, "DVI03", "", 255, {16}, {"C8A50601FF1055AA"}, {"C8 A5 06 01 FF 10 55 AA"});
        hex("DVI03 input 256", D, "DVI03", "", 256, {1}, {}, {}, {"{in:x2} is 256"});
        ascii("DVI04", D, "DVI04", "5", 2, {3}, {"5V02V03"});
        ascii("DVI05", D, "DVI05", "5", 12, {3}, {"PD5SW1203NT"});
        // A5+00+01+01+03+02+02 = AE
        hex("DVI06", D, "DVI06", "1", 2, {3}, {"A5000101030202AE"}, {"A5 00 01 01 03 02 02 AE"});
        // A5+00+C8+01+20+10+02 = 1A0, kept to A0
        hex("DVI06 sum carries", D, "DVI06", "200", 16, {32}, {"A500C801201002A0"}, {"A5 00 C8 01 20 10 02 A0"});
        hex("DVI06 address 300", D, "DVI06", "300", 2, {3}, {}, {}, {"{id:x2} is 300"});
        ascii("DVI07", D, "DVI07", "", 3, {1}, {"3X1.", "3X1."});
        ascii("DVI07 two outputs", D, "DVI07", "", 3, {1, 2}, {"3X1.", "3X1.", "3X2.", "3X2."});
        ascii("DVI08", D, "DVI08", "", 1, {2}, {"AA000312FF"});
        ascii("DVI08 input 10", D, "DVI08", "", 10, {2}, {"AA0003102FF"});
        ascii("DVI09", D, "DVI09", "", 2, {3}, {"<swit,3,2>"});
        ascii("DVI10", D, "DVI10", "3", 2, {3}, {"PD3SW0203NT"});
        ascii("DVI11", D, "DVI11", "3", 2, {3}, {"PH3SW0203NT"});
        hex("GZWC", D, "GZWC", "01", 2, {3}, {"FC015602033BFE"}, {"FC 01 56 02 03 3B FE"});
        hex("GZWC decimal as hex", D, "GZWC", "01", 12, {34}, {"FC015612343BFE"}, {"FC 01 56 12 34 3B FE"});
        hex("GZWC odd address", D, "GZWC", "1", 2, {3}, {}, {}, {"not whole hexadecimal pairs"});
        hex("GZWC input 100", D, "GZWC", "01", 100, {3}, {}, {}, {"{in:d2} is 100"});
        ascii("HDMI-X", D, "HDMI-X", "2", 3, {5, 6}, {"2M3V5,6.", "2M3V5,6."});
        ascii("HDMI-X empty list", D, "HDMI-X", "2", 3, {}, {"2M3V.", "2M3V."});
        ascii("JC-DVI", D, "JC-DVI", "01", 2, {3}, {"013(2!"});
        ascii("KINGRODA01", D, "KINGRODA01", "", 3, {1, 2}, {"3V1.", "3V2."});
        hex("LANMA", D, "LANMA", "1", 2, {3}, {"FF01050203AA"}, {"FF 01 05 02 03 AA"});
        hex("LANMA address no number", D, "LANMA", "abc", 2, {3}, {"FF00050203AA"}, {"FF 00 05 02 03 AA"});
        hex("LANMA output 300 left out", D, "LANMA", "1", 2, {3, 300, 4}, {"FF01050203AA", "FF01050204AA"},
            {"FF 01 05 02 03 AA", "FF 01 05 02 04 AA"}, {"{out:x2} is 300"});
        // BA+01+01+04+A5+02+01 = 168, kept to 68
        hex("PG_MUL", D, "PG_MUL", "1", 2, {3}, {"BA010104A5020168"}, {"BA 01 01 04 A5 02 01 68"});
        // address 16 = 10, out-1 = 19 = 13, in-1 = 9: BA+10+01+04+A5+13+09 = 190, kept to 90
        hex("PG_MUL larger values", D, "PG_MUL", "16", 10, {20}, {"BA100104A5130990"},
            {"BA 10 01 04 A5 13 09 90"});
        hex("PG_MUL input 0", D, "PG_MUL", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        // 90+02+02+02+01 = 97; the leading EB is not summed
        hex("SDVI0808", D, "SDVI0808", "9", 2, {3}, {"EB900202020197"}, {"EB 90 02 02 02 01 97"});
        // out-1 = FE, in-1 = C7: 90+02+02+FE+C7 = 259, kept to 59
        hex("SDVI0808 sum carries", D, "SDVI0808", "", 200, {255}, {"EB900202FEC759"}, {"EB 90 02 02 FE C7 59"});
        hex("SDVI0808 input 0", D, "SDVI0808", "", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        // 00^02^22^03^00^01 = 22; the leading F2 is not included
        hex("SISO", D, "SISO", "1", 2, {3}, {"F200022203000122"}, {"F2 00 02 22 03 00 01 22"});
        // 01^2C = 2D, ^22 = 0F, ^03 = 0C, ^00 = 0C, ^01 = 0D
        hex("SISO input 300", D, "SISO", "1", 300, {3}, {"F2012C220300010D"}, {"F2 01 2C 22 03 00 01 0D"});
        hex("SISO input 70000", D, "SISO", "1", 70000, {3}, {}, {}, {"{in:x4} is 70000"});
        ascii("YJ", D, "YJ", "", 2, {3}, {"2*3%"});
    }
    void dviSwitch() { checkSwitch(); }

    void sdiSwitch_data()
    {
        switchColumns();
        const char *S = "SDI";
        hex("CZ-DVI", S, "CZ-DVI", "5", 2, {3}, {"C8AA0003020355AA"}, {"C8 AA 00 03 02 03 55 AA"});
        hex("CZ-DVI two outputs", S, "CZ-DVI", "", 2, {3, 0, 16}, {"C8AA0003020355AA", "C8AA0003021055AA"},
            {"C8 AA 00 03 02 03 55 AA", "C8 AA 00 03 02 10 55 AA"});
        hex("CZ-VGA", S, "CZ-VGA", "", 2, {3}, {"C8AA0003020355AA"}, {"C8 AA 00 03 02 03 55 AA"});
        hex("CZ-VGA input 256", S, "CZ-VGA", "", 256, {3}, {}, {}, {"{in:x2} is 256"});
    }
    void sdiSwitch() { checkSwitch(); }

    void dviScene_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<bool>("refused");
        const auto ascii = [](const char *tag, const char *protocol, const char *address, int scene, int mode,
                              const QString &text) {
            QTest::newRow(tag) << protocol << address << scene << mode << QStringList{text}
                               << asciiFrames({text}) << false;
        };
        const auto hex = [](const char *tag, const char *protocol, int scene, int mode, const QString &text,
                            const char *bytes) {
            QTest::newRow(tag) << protocol << "" << scene << mode << QStringList{text} << hexFrames({bytes})
                               << false;
        };
        const auto refused = [](const char *tag, const char *protocol, int scene, int mode) {
            QTest::newRow(tag) << protocol << "" << scene << mode << QStringList() << QList<QByteArray>() << true;
        };
        ascii("AE-T save", "AE-T", "1", 5, 0, "SF0500");
        ascii("AE-T recall", "AE-T", "1", 12, 1, "RF1200");
        // A5+00+01+06+05+00+00 = B1 = 5+172
        hex("ANTAI save", "ANTAI", 5, 0, "A5000106050000B1", "A5 00 01 06 05 00 00 B1");
        hex("ANTAI recall", "ANTAI", 5, 1, "A5000105050000B0", "A5 00 01 05 05 00 00 B0");
        // 83 = 53, 83+172 = 255 = FF
        hex("ANTAI save 83", "ANTAI", 83, 0, "A5000106530000FF", "A5 00 01 06 53 00 00 FF");
        refused("ANTAI save 84", "ANTAI", 84, 0);
        // 84 = 54, 84+171 = 255 = FF
        hex("ANTAI recall 84", "ANTAI", 84, 1, "A5000105540000FF", "A5 00 01 05 54 00 00 FF");
        ascii("BY-T save", "BY-T", "", 5, 0, "SF0500");
        ascii("BY-T recall", "BY-T", "", 5, 1, "RF0500");
        ascii("CREATEK save", "CREATEK", "", 3, 0, "Save3.");
        ascii("CREATEK recall", "CREATEK", "", 3, 1, "Recall3.");
        ascii("DVI02 save", "DVI02", "3", 12, 0, "PV3SF0C00NT");
        ascii("DVI02 recall", "DVI02", "3", 12, 1, "PV3RF0C00NT");
        ascii("DVI02 scene 300", "DVI02", "3", 300, 0, "PV3SF12C00NT");
        hex("DVI08 save", "DVI08", 5, 0, "AA00050400FF", "AA 00 05 04 00 FF");
        hex("DVI08 recall", "DVI08", 5, 1, "AA00040400FF", "AA 00 04 04 00 FF");
        refused("DVI08 scene 0", "DVI08", 0, 0);
        ascii("DVI09 save", "DVI09", "", 3, 0, "<save,2>");
        ascii("DVI09 recall", "DVI09", "", 1, 1, "<call,0>");
        refused("DVI09 scene 0", "DVI09", 0, 1);
        ascii("DVI10 save", "DVI10", "3", 12, 0, "PD3SF1200NT");
        ascii("DVI10 recall", "DVI10", "3", 12, 1, "PD3RF1200NT");
        ascii("DVI11 save", "DVI11", "3", 12, 0, "PH3SF1200NT");
        ascii("DVI11 recall", "DVI11", "3", 12, 1, "PH3RF1200NT");
        hex("GZWC save", "GZWC", 12, 0, "FCFF5312FE", "FC FF 53 12 FE");
        hex("GZWC recall", "GZWC", 12, 1, "FCFF4312FE", "FC FF 43 12 FE");
        refused("GZWC scene 100", "GZWC", 100, 0);
        ascii("HDMI-X save", "HDMI-X", "2", 4, 0, "2SAVE4");
        ascii("HDMI-X recall", "HDMI-X", "2", 4, 1, "2CALL4");
        ascii("YJ save", "YJ", "", 4, 0, "SAVE4");
        ascii("YJ recall", "YJ", "", 4, 1, "CALL4");
        ascii("direction 2 recalls", "YJ", "", 4, 2, "CALL4");
        for (const char *name : {"BTRAN-111", "BTRAN-888", "CZ-DVI", "DVI01", "DVI03", "DVI04", "DVI05", "DVI06",
                                 "DVI07", "JC-DVI", "KINGRODA01", "LANMA", "PG_MUL", "SDVI0808", "SISO"}) {
            for (int mode : {0, 1})
                QTest::addRow("%s none, mode %d", name, mode)
                    << name << "1" << 1 << mode << QStringList() << QList<QByteArray>() << false;
        }
    }
    void dviScene()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, address);
        QFETCH(int, scene);
        QFETCH(int, mode);
        QFETCH(QStringList, texts);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(bool, refused);

        Communication link;
        link.matrixTextList = QStringList{"left over"};
        RefusalLog log;
        const QList<QByteArray> built = link.buildPlanCommand(matrixJob("DVI", protocol, address, 0), scene, mode);
        QCOMPARE(link.matrixTextList, texts);
        QCOMPARE(built, frames);
        QCOMPARE(log.refusals.size(), refused ? 1 : 0);
    }

    void sdiSceneHasNone()
    {
        Communication link;
        for (const char *name : {"CZ-DVI", "CZ-VGA"}) {
            for (int mode : {0, 1}) {
                QVERIFY(link.buildPlanCommand(matrixJob("SDI", name, "1", 0), 1, mode).isEmpty());
                QVERIFY(link.matrixTextList.isEmpty());
            }
        }
    }

    void tour_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("firstOutput");
        QTest::addColumn<int>("lastOutput");
        QTest::addColumn<bool>("hasTour");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("refusals");
        const auto step = [](const char *tag, const char *type, const char *protocol, const char *address, int input,
                             int first, int last, const QStringList &texts, int encoding, int refusals = 0) {
            QTest::newRow(tag) << type << protocol << address << input << first << last << true << texts << encoding
                               << refusals;
        };
        const int hex = 0;
        const int ascii = 1;
        for (const char *name : {"AE-T", "BY-T", "DVI09", "DVI10", "DVI11", "GZWC", "HDMI-X", "KINGRODA01"})
            QTest::addRow("%s has none", name) << "DVI" << name << "01" << 2 << 1 << 2 << false << QStringList()
                                               << 0 << 0;
        const char *D = "DVI";
        step("ANTAI", D, "ANTAI", "", 2, 1, 2, {"2*1!", "2*2!"}, ascii);
        step("ANTAI last before first", D, "ANTAI", "", 2, 3, 2, {}, ascii);
        // Outputs are numbered from 1.
        step("ANTAI output 0 left out", D, "ANTAI", "", 2, 0, 1, {"2*1!"}, ascii, 1);
        step("ANTAI negative outputs left out", D, "ANTAI", "", 2, -1, 0, {}, ascii, 2);
        step("BTRAN-111", D, "BTRAN-111", "1", 2, 3, 3, {"F6010104A1020100"}, hex);
        step("BTRAN-111 lower-case values", D, "BTRAN-111", "10", 11, 12, 12, {"F60a0104A10b0a00"}, hex);
        step("BTRAN-888", D, "BTRAN-888", "", 1, 1, 1, {"<1,1,V>"}, ascii);
        step("CREATEK twice", D, "CREATEK", "", 3, 1, 2, {"3V1.", "3V1.", "3V2.", "3V2."}, ascii);
        step("CZ-DVI", D, "CZ-DVI", "", 2, 3, 3, {"2,3,V"}, ascii);
        step("DVI01", D, "DVI01", "01", 2, 3, 3, {"0103<02!"}, ascii);
        step("DVI02", D, "DVI02", "3", 2, 3, 3, {"PV3SW0203NT"}, ascii);
        step("DVI03", D, "DVI03", "", 2, 3, 3, {"C8A50601020355AA"}, hex);
        step("DVI04", D, "DVI04", "5", 2, 3, 3, {"5V02V03"}, ascii);
        step("DVI05", D, "DVI05", "5", 2, 3, 3, {"PD5SW0203NT"}, ascii);
        // A5+00+01+01+03+02+02 = AE, and with output 4 one more: AF
        step("DVI06", D, "DVI06", "1", 2, 3, 4, {"A5000101030202AE", "A5000101040202AF"}, hex);
        step("DVI07 once", D, "DVI07", "", 3, 1, 1, {"3X1."}, ascii);
        step("DVI08 as hex", D, "DVI08", "", 1, 2, 2, {"AA000312FF"}, hex);
        step("DVI08 output 10 left out", D, "DVI08", "", 1, 9, 10, {"AA000319FF"}, hex, 1);
        step("JC-DVI", D, "JC-DVI", "01", 2, 3, 3, {"013(2!"}, ascii);
        step("LANMA", D, "LANMA", "1", 2, 3, 3, {"FF01050203AA"}, hex);
        step("PG_MUL", D, "PG_MUL", "1", 2, 3, 3, {"BA010104A5020168"}, hex);
        step("SDVI0808", D, "SDVI0808", "", 2, 3, 3, {"EB900202020197"}, hex);
        step("SISO", D, "SISO", "1", 2, 3, 3, {"F200022203000122"}, hex);
        step("YJ", D, "YJ", "", 2, 3, 3, {"2*3%"}, ascii);
        const char *S = "SDI";
        step("SDI CZ-DVI", S, "CZ-DVI", "5", 2, 3, 4, {"C8AA0003020355AA", "C8AA0003020455AA"}, hex);
        step("SDI CZ-VGA", S, "CZ-VGA", "", 2, 3, 3, {"C8AA0003020355AA"}, hex);
    }
    void tour()
    {
        QFETCH(QString, type);
        QFETCH(QString, protocol);
        QFETCH(QString, address);
        QFETCH(int, input);
        QFETCH(int, firstOutput);
        QFETCH(int, lastOutput);
        QFETCH(bool, hasTour);
        QFETCH(QStringList, texts);
        QFETCH(int, encoding);
        QFETCH(int, refusals);

        RefusalLog log;
        const MatrixTourStep step = matrixTourStep(matrixTour(type, protocol, address), input, firstOutput, lastOutput);
        QCOMPARE(step.hasTourCommand, hasTour);
        QCOMPARE(step.texts, texts);
        if (hasTour) {
            QCOMPARE(step.encoding, encoding);
            QCOMPARE(step.link, 0);
        }
        QCOMPARE(log.refusals.size(), refusals);
    }

    // The same name under two types names two unrelated protocols.
    void czDviDiffersByType()
    {
        Communication link;
        matrixOutputList = {3};
        QCOMPARE(link.buildMatrixCommand(matrixJob("DVI", "CZ-DVI", "", 2)), QList<QByteArray>{"2,3,V"});
        QCOMPARE(link.buildMatrixCommand(matrixJob("SDI", "CZ-DVI", "", 2)), hexFrames({"C8 AA 00 03 02 03 55 AA"}));
    }
};

QTEST_GUILESS_MAIN(TestDviSdiProtocols)
#include "tst_matrixprotocol_dvisdi.moc"
