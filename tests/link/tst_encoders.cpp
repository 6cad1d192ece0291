/*
 * Checks the static encoders of Communication against fixed tables: lenient hex text to bytes,
 * single hex digit values, list encoders for hex and ASCII text, checksum text, and matrix type
 * codes. Each slot calls one pure function, so no window or event loop is needed.
 */
#include "communication.h"

#include <QtTest>

// The encoders keep the devices' digit rule: a non-hex character counts as -1.
class TestEncoders : public QObject
{
    Q_OBJECT
private slots:
    void hexToBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // From these rows, blanks before a pair are skipped and each pair gives first*16+second,
        // truncated to a byte, with a lone final digit dropped.
        QTest::newRow("blanks between pairs") << "C6 11 FF" << QByteArray::fromHex("C611FF");
        QTest::newRow("lower case") << "c6" << QByteArray::fromHex("C6");
        QTest::newRow("trailing digit dropped") << "ABC" << QByteArray::fromHex("AB");
        QTest::newRow("empty") << "" << QByteArray();
        // '1' is 1 and the blank is -1, so 1*16-1 = 15 = 0x0F. The "2" left over is a lone digit
        // and is dropped.
        QTest::newRow("blank inside a pair") << "1 2" << QByteArray::fromHex("0F");
        // -1*16+1 = -15, which as a byte is 256-15 = 241 = 0xF1.
        QTest::newRow("bad first digit") << "G1" << QByteArray::fromHex("F1");
        QTest::newRow("bad second digit") << "1G" << QByteArray::fromHex("0F");
        // -16-1 = -17, which as a byte is 239 = 0xEF.
        QTest::newRow("both bad") << "GG" << QByteArray::fromHex("EF");
        // A character outside Latin-1 counts as -1, just like 'G' in the "bad first digit" row.
        QTest::newRow("beyond Latin-1 counts as bad") << QString::fromUtf8("\u4E2D1") << QByteArray::fromHex("F1");
        QTest::newRow("leading blanks") << "  0A" << QByteArray::fromHex("0A");
        QTest::newRow("blank between frame fields") << "C6111110 01BB" << QByteArray::fromHex("C611111001BB");
    }
    void hexToBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Communication::hexToBytes(text), bytes);
    }

    void hexDigitValue_data()
    {
        QTest::addColumn<char>("c");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << '0' << 0;
        QTest::newRow("9") << '9' << 9;
        QTest::newRow("A") << 'A' << 10;
        QTest::newRow("F") << 'F' << 15;
        QTest::newRow("a") << 'a' << 10;
        QTest::newRow("f") << 'f' << 15;
        QTest::newRow("G") << 'G' << -1;
        QTest::newRow("blank") << ' ' << -1;
        // Only 0-9, A-F and a-f have a value; anything else, NUL included, gives -1.
        QTest::newRow("NUL") << '\0' << -1;
    }
    void hexDigitValue()
    {
        QFETCH(char, c);
        QFETCH(int, value);
        QCOMPARE(Communication::hexDigitValue(c), value);
    }

    void listEncoders()
    {
        // An empty string encodes to an empty entry in its place, so the list keeps its length and
        // order.
        QCOMPARE(Communication::hexListToBytes({"0102", "", "ff"}),
                 (QList<QByteArray>{QByteArray::fromHex("0102"), QByteArray(), QByteArray::fromHex("FF")}));
        QVERIFY(Communication::hexListToBytes({}).isEmpty());
        // Text is converted as Latin-1: 'é' becomes 0xE9, and a character beyond Latin-1 becomes
        // '?'.
        QCOMPARE(Communication::asciiListToBytes({"*1V2.", "", QString::fromUtf8("a\u00E9\u4E2D")}),
                 (QList<QByteArray>{"*1V2.", QByteArray(), QByteArray("a\xE9?")}));
    }

    void checksumText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("sum");
        // Mode 0 adds the bytes and mode 1 XORs them, and the mask is applied afterwards; for 01
        // and 02 both give 03.
        QTest::newRow("sum") << "0102" << 0 << 0xFF << "03";
        QTest::newRow("xor") << "0102" << 1 << 0xFF << "03";
        QTest::newRow("sum carries out") << "7F01" << 0 << 0xFF << "80";
        // 0x7F+0x01 = 0x80, and 0x80 & 0x7F = 0x00.
        QTest::newRow("sum masked") << "7F01" << 0 << 0x7F << "00";
        QTest::newRow("xor cancels") << "FFFF" << 1 << 0xFF << "00";
        // 0x80+0x81 = 0x101, and the 0xFF mask leaves 0x01.
        QTest::newRow("sum modulo 256") << "8081" << 0 << 0xFF << "01";
        // A mode other than 0 and 1 yields "00" whatever the text is.
        QTest::newRow("unknown mode") << "0102" << 2 << 0xFF << "00";
        QTest::newRow("empty") << "" << 0 << 0xFF << "00";
        // The result is always two upper-case hex digits, padded with a leading zero.
        QTest::newRow("upper case, padded") << "0A" << 0 << 0xFF << "0A";
        // 0xF0 & 0x7F = 0x70.
        QTest::newRow("xor masked") << "F0" << 1 << 0x7F << "70";
        QTest::newRow("blanks skipped") << "01 02 03" << 0 << 0xFF << "06";
    }
    void checksumText()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, mask);
        QFETCH(QString, sum);
        QCOMPARE(Communication::checksumText(text, mode, mask), sum);
    }

    void matrixTypeCode_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code");
        QTest::newRow("DVI") << "DVI" << 0;
        QTest::newRow("HDMI") << "HDMI" << 1;
        QTest::newRow("VGA") << "VGA" << 2;
        QTest::newRow("VIDEO") << "VIDEO" << 3;
        QTest::newRow("VIDEO2") << "VIDEO2" << 4;
        QTest::newRow("SDI") << "SDI" << 5;
        // The six names match case-sensitively as codes 0-5; "hdmi", the empty string and any
        // other name all give 6.
        QTest::newRow("lower case") << "hdmi" << 6;
        QTest::newRow("empty") << "" << 6;
        QTest::newRow("other") << "YUV" << 6;
    }
    void matrixTypeCode()
    {
        QFETCH(QString, type);
        QFETCH(int, code);
        QCOMPARE(Communication::matrixTypeCode(type), code);
    }
};

// No widgets are involved, so no application object is made.
QTEST_GUILESS_MAIN(TestEncoders)
#include "tst_encoders.moc"
