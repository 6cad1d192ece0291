/*
 * Pins down parseHexPairs as a strict parser. It accepts only whole two-digit pairs separated by
 * spaces, and it refuses odd digit counts, tabs, other separators, full-width digits, and text
 * that is empty or only blanks. The output buffer is replaced on success and emptied on refusal.
 */
#include "hexpairs.h"

#include <QtTest>

class TestHexPairs : public QObject
{
    Q_OBJECT
private slots:
    void readsWholePairsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray none;
        QTest::newRow("example frame") << "C6 11 22 20 02 BB" << true << QByteArray::fromHex("C611222002BB");
        QTest::newRow("lower case") << "c6 0a ff" << true << QByteArray::fromHex("C60AFF");
        QTest::newRow("pairs side by side") << "C61122" << true << QByteArray::fromHex("C61122");
        QTest::newRow("blanks around and between") << "  C6   11 " << true << QByteArray::fromHex("C611");
        QTest::newRow("zero byte") << "00" << true << QByteArray(1, '\0');
        QTest::newRow("odd digit count") << "C6 1" << false << none;
        QTest::newRow("single digit") << "C" << false << none;
        QTest::newRow("blank inside a pair") << "C 6" << false << none;
        QTest::newRow("odd run between pairs") << "C6 112 20" << false << none;
        QTest::newRow("non-hex letter") << "C6 1G" << false << none;
        QTest::newRow("separator other than blank") << "C6-11" << false << none;
        QTest::newRow("tab between pairs") << "C6\t11" << false << none;
        QTest::newRow("full-width digit") << QString::fromUtf8("C6 １1") << false << none;
        QTest::newRow("blanks only") << "   " << false << none;
        QTest::newRow("empty") << "" << false << none;
    }
    void readsWholePairsOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, bytes);

        // The buffer starts out non-empty, so the compare proves it is overwritten in both
        // outcomes rather than appended to or left alone.
        QByteArray out("stale");
        QCOMPARE(parseHexPairs(text, &out), accepted);
        QCOMPARE(out, bytes);
    }
};

// The parser needs no application object at all.
QTEST_APPLESS_MAIN(TestHexPairs)
#include "tst_hexpairs.moc"
