#include "commandrenderer.h"

#include <QtTest>

// The notation the catalogue writes its commands in, with the commands it
// refuses to build rather than send bytes a matrix would misread.
class TestCommandNotation : public QObject
{
    Q_OBJECT
private slots:
    void render_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");    // empty when refused
        QTest::addColumn<QString>("refusal"); // a word of the reason, empty when built
        const int hex = 0;
        const int ascii = 1;
        const int mixed = 2;
        // Values used by every row: in 7, out 10, first 3, last 171, scene 12, id 300 (typed "0300").
        QTest::newRow("literals side by side") << "\"PV\" \"SW\"" << ascii << "PVSW" << "";
        QTest::newRow("plain decimal") << "{in} {out} {scene}" << ascii << "71012" << "";
        QTest::newRow("d2 d3") << "{in:d2} {in:d3} {out:d2}" << ascii << "0700710" << "";
        QTest::newRow("s2 pads with a blank") << "{in:s2} \"|\" {out:s2}" << ascii << " 7|10" << "";
        QTest::newRow("x2 x3 x4 upper case") << "{out:x2} {out:x3} {last:x4}" << ascii << "0A00A00AB" << "";
        QTest::newRow("lx2 lower case") << "{last:lx2}" << ascii << "ab" << "";
        QTest::newRow("arithmetic first") << "{out-1:x2} {scene+171:x2} {in+1-3}" << ascii << "09B75" << "";
        QTest::newRow("width is a minimum in ASCII") << "{id:x2} {id}" << ascii << "12C300" << "";
        QTest::newRow("x4 of 300") << "{id:x4}" << hex << "012C" << "";
        QTest::newRow("first and last") << "{first:d2} {last:d2}" << ascii << "03171" << "";
        // 01+02+FF = 102, kept to 02
        QTest::newRow("sum") << "\"0102FF\" {sum}" << hex << "0102FF02" << "";
        // 01^02^FF = FC
        QTest::newRow("xor") << "\"0102FF\" {xor}" << hex << "0102FFFC" << "";
        // 01+80 = 81, masked with 7F 01; 01^02^FF = FC, masked 7C
        QTest::newRow("sum&7F") << "\"0180\" {sum&7F}" << hex << "018001" << "";
        QTest::newRow("xor&7F") << "\"0102FF\" {xor&7F}" << hex << "0102FF7C" << "";
        // the bar leaves out EB: 90+02 = 92
        QTest::newRow("bar starts the span") << "\"EB\" | \"9002\" {sum}" << hex << "EB900292" << "";
        // a checksum after a checksum covers the first one too: 01+02 = 03, then 01+02+03 = 06
        QTest::newRow("checksum of a checksum") << "\"0102\" {sum} {sum}" << hex << "01020306" << "";
        QTest::newRow("mixed head and tail") << "\"02\" \"SW\" {in} \"03\"" << mixed << "02SW703" << "";

        QTest::newRow("below zero") << "{in-8}" << ascii << "" << "is -1, below zero";
        QTest::newRow("x2 over FF in hex") << "\"FF\" {id:x2}" << hex << "" << "{id:x2} is 300, too large";
        QTest::newRow("d2 over 99 in hex") << "\"FF\" {out+90:d2}" << hex << "" << "{out+90:d2} is 100, too large";
        QTest::newRow("odd digits in hex") << "\"FF\" {in}" << hex << "" << "not whole hexadecimal pairs";
        QTest::newRow("blank padding in hex") << "{in:s2}" << hex << "" << "not whole hexadecimal pairs";
        QTest::newRow("checksum over no hex") << "\"PV\" {sum}" << ascii << "" << "{sum} over \"PV\"";
        QTest::newRow("mixed without a tail") << "\"02\" \"SW\"" << mixed << "" << "no hexadecimal byte";
        QTest::newRow("mixed too short") << "\"02\"" << mixed << "" << "no hexadecimal byte";
        QTest::newRow("unknown value") << "{port}" << ascii << "" << "names no value";
        QTest::newRow("unknown form") << "{in:x5}" << ascii << "" << "no such form";
        QTest::newRow("unclosed literal") << "\"PV" << ascii << "" << "unclosed";
        QTest::newRow("stray text") << "PV" << ascii << "" << "unreadable notation";
    }
    void render()
    {
        QFETCH(QString, notation);
        QFETCH(int, encoding);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        CommandValues values;
        values.in = 7;
        values.out = 10;
        values.first = 3;
        values.last = 171;
        values.scene = 12;
        values.id = 300;
        values.idText = QStringLiteral("0300");
        const QByteArray source = notation.toLatin1();
        const RenderedCommand command = renderCommand(source.constData(), values, MatrixEncoding(encoding));
        QCOMPARE(command.text, text);
        if (refusal.isEmpty())
            QVERIFY2(command.ok(), qPrintable(command.refusal));
        else
            QVERIFY2(command.refusal.contains(refusal), qPrintable(command.refusal));
    }

    void textValues()
    {
        CommandValues values;
        values.id = 5;
        values.idText = QStringLiteral("05a");
        values.outputs = QStringLiteral("1,4");
        QCOMPARE(renderCommand("{id} \"V\" {outputs}", values, MatrixEncoding::Ascii).text, QString("5V1,4"));
        values.idIsText = true;
        QCOMPARE(renderCommand("{id} \"V\" {outputs}", values, MatrixEncoding::Ascii).text, QString("05aV1,4"));
        values.idText.clear();
        QCOMPARE(renderCommand("{id} \"V\"", values, MatrixEncoding::Ascii).text, QString("V"));
        QVERIFY(!renderCommand("{id:x2}", values, MatrixEncoding::Ascii).ok());
        QVERIFY(!renderCommand("{outputs-1}", values, MatrixEncoding::Ascii).ok());
    }

    void hexPairs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pairs");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("pairs") << "A5ff00" << true;
        QTest::newRow("blanks between pairs") << " A5 FF " << true;
        QTest::newRow("odd") << "A5F" << false;
        QTest::newRow("blank inside a pair") << "A 5" << false;
        QTest::newRow("not a digit") << "A5G0" << false;
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("A\u4E2D") << false;
    }
    void hexPairs()
    {
        QFETCH(QString, text);
        QFETCH(bool, pairs);
        QCOMPARE(isHexPairText(text), pairs);
    }
};

QTEST_GUILESS_MAIN(TestCommandNotation)
#include "tst_matrixprotocol_notation.moc"
