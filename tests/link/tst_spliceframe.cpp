/*
 * Tests Communication::buildSpliceCommand, which reads the global selectedAddresses and turns
 * them, a command field and a data field into frames. It stores each frame as hex text in
 * spliceTextList and also returns the frames as bytes. Each data row lists the addresses, the
 * per-unit flag, the selector and the expected frames as spaced hex, and the test derives both
 * expected forms from that. The selection is a global shared by every test, so cleanup restores it
 * to {"11"}.
 */
#include "communication.h"
#include "globalobject.h"

#include <QtTest>

class TestSpliceFrame : public QObject
{
    Q_OBJECT
private slots:
    // Puts the shared global back to one unit so a row's selection cannot leak into the next test.
    void cleanup() { selectedAddresses = QStringList{"11"}; }

    void buildSpliceCommand_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("perUnit");
        QTest::addColumn<int>("selector");
        QTest::addColumn<QStringList>("frames");

        const QStringList three{"11", "12", "21"};
        // Range mode takes the list's first and last entries: {"11","12","21"} gives C6, 11, 21,
        // then command 10, data 01 and BB.
        QTest::newRow("range of the selection") << three << false << 0 << QStringList{"C6112110 01BB"};
        QTest::newRow("one frame per unit")
            << three << true << 0 << QStringList{"C6111110 01BB", "C6121210 01BB", "C6212110 01BB"};
        QTest::newRow("range keeps list order, not the extremes")
            << QStringList{"23", "11"} << false << 0 << QStringList{"C6231110 01BB"};
        QTest::newRow("single unit") << QStringList{"FF"} << false << 0 << QStringList{"C6FFFF10 01BB"};
        QTest::newRow("empty selection, range") << QStringList{} << false << 0 << QStringList{};
        QTest::newRow("empty selection, per unit") << QStringList{} << true << 0 << QStringList{};
        // Selector 11 and negative selectors fall back to the selection, exactly like selector 0.
        QTest::newRow("unlisted selector means the selection") << three << false << 11 << QStringList{"C6112110 01BB"};
        QTest::newRow("negative selector means the selection") << three << true << -1
                                                                << QStringList{"C6111110 01BB", "C6121210 01BB", "C6212110 01BB"};

        // Fixed address pairs ignore the selection and the per-unit flag.
        const struct
        {
            int selector;
            const char *pair;
        } fixed[] = {{1, "11FF"}, {2, "00FF"}, {3, "FF22"}, {4, "FF24"}, {5, "FF20"},
                     {6, "FF21"}, {7, "FF23"}, {8, "FF08"}, {9, "FF28"}, {10, "FF29"}};
        for (const auto &f : fixed) {
            // For example, selector 3 yields "C6FF22 10 01BB"; the space is dropped from the
            // expected text later.
            const QString frame = QStringLiteral("C6%1 10 01BB").arg(QLatin1String(f.pair));
            QTest::addRow("selector %d", f.selector) << three << false << f.selector << QStringList{frame};
            QTest::addRow("selector %d per unit", f.selector) << three << true << f.selector << QStringList{frame};
            // Even with an empty selection, a fixed selector still produces its one frame.
            QTest::addRow("selector %d, no selection", f.selector) << QStringList{} << true << f.selector
                                                                    << QStringList{frame};
        }
    }
    void buildSpliceCommand()
    {
        QFETCH(QStringList, addresses);
        QFETCH(bool, perUnit);
        QFETCH(int, selector);
        QFETCH(QStringList, frames);

        selectedAddresses = addresses;
        Communication link;
        // The leftover entry proves the list is replaced, not appended to.
        link.spliceTextList = QStringList{"left over"};
        const QList<QByteArray> bytes = link.buildSpliceCommand("10", "01", perUnit, selector);

        QStringList expectedTexts;
        QList<QByteArray> expectedBytes;
        for (const QString &f : frames) {
            // Stored text has no spaces, while QByteArray::fromHex skips the spaces on its own.
            expectedTexts << QString(f).remove(' ');
            expectedBytes << QByteArray::fromHex(f.toLatin1());
        }
        QCOMPARE(link.spliceTextList, expectedTexts);
        QCOMPARE(bytes, expectedBytes);
    }

    void dataFieldIsInsertedAsGiven()
    {
        selectedAddresses = QStringList{"11"};
        Communication link;
        const QList<QByteArray> bytes = link.buildSpliceCommand("F4", "0123", false, 0);
        QCOMPARE(link.spliceTextList, QStringList{"C61111F40123BB"});
        QCOMPARE(bytes, QList<QByteArray>{QByteArray::fromHex("C61111F40123BB")});
    }

    void buildLeavesOtherLinksAlone()
    {
        selectedAddresses = QStringList{"11"};
        Communication a;
        Communication b;
        // Only a builds, so b's list must come through untouched; the list belongs to each
        // instance.
        b.spliceTextList = QStringList{"C6FFFF1000BB"};
        a.buildSpliceCommand("10", "01", false, 1);
        QCOMPARE(a.spliceTextList, QStringList{"C611FF1001BB"});
        QCOMPARE(b.spliceTextList, QStringList{"C6FFFF1000BB"});
    }
};

QTEST_GUILESS_MAIN(TestSpliceFrame)
#include "tst_spliceframe.moc"
