#include "communication.h"

#include <QtTest>

// Mixed frames: a raw byte in front and behind, ASCII between.
class TestMixedEncoder : public QObject
{
    Q_OBJECT
private slots:
    void oneText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("head, middle, tail") << "02XYZ03" << QByteArray::fromHex("02 58 59 5A 03");
        QTest::newRow("no middle") << "0A0D" << QByteArray::fromHex("0A 0D");
        // head AB, middle the third character C, tail BC
        QTest::newRow("three characters overlap") << "ABC" << QByteArray::fromHex("AB 43 BC");
        QTest::newRow("two characters twice") << "AB" << QByteArray::fromHex("AB AB");
        // A is 10, the missing digit -1: 160 - 1 = 9F
        QTest::newRow("one character") << "A" << QByteArray::fromHex("9F 9F");
        // -16 - 1 = -17, modulo 256 EF
        QTest::newRow("empty") << "" << QByteArray::fromHex("EF EF");
        QTest::newRow("lower-case head") << "1b" << QByteArray::fromHex("1B 1B");
        // G counts -1: -16 + 5 = -11, modulo 256 F5
        QTest::newRow("bad first digit") << "G5" << QByteArray::fromHex("F5 F5");
        // 5 * 16 - 1 = 4F
        QTest::newRow("bad second digit") << "5G" << QByteArray::fromHex("4F 4F");
        QTest::newRow("middle beyond Latin-1") << QString::fromUtf8("01\u4E2D\u00E902")
                                               << QByteArray::fromHex("01 3F E9 02");
        // the head's first character is beyond Latin-1: -16 + 1 = F1
        QTest::newRow("head beyond Latin-1") << QString::fromUtf8("\u4E2D1X0D") << QByteArray::fromHex("F1 58 0D");
    }
    void oneText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, frame);
        QCOMPARE(Communication::mixedListToBytes({text}), QList<QByteArray>{frame});
    }

    void oneFramePerTextInOrder()
    {
        QCOMPARE(Communication::mixedListToBytes({"02A03", "", "0D"}),
                 (QList<QByteArray>{QByteArray::fromHex("02 41 03"), QByteArray::fromHex("EF EF"),
                                    QByteArray::fromHex("0D 0D")}));
        QVERIFY(Communication::mixedListToBytes({}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMixedEncoder)
#include "tst_matrixprotocol_mixed.moc"
