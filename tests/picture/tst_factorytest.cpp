/*
 * Checks the factory test panel against a loopback TCP receiver: each button click must put
 * exactly its frames on the wire, report the same hex texts to the log pane and keep the 50 ms
 * spacing after every frame. SpliceWire opens the link before the window is built and gathers both
 * what arrived and what was logged, so each test compares the two. The global selection is reset
 * to "11" after every test, so a selection set in one row never reaches the next.
 */
#include "factorytest.h"
#include "splicewire.h"

#include <QPushButton>
#include <QtTest>

class TestFactoryTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { selectedAddresses = QStringList{"11"}; }

    // One fixed frame to the unit at column 1, row 1, whatever is selected.
    void singleFrames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("frame");
        QTest::newRow("VGA") << "vga_btn" << "C611112001BB";
        QTest::newRow("HDMI") << "hdmi_btn" << "C611112003BB";
        QTest::newRow("DVI") << "dvi_btn" << "C611112002BB";
        QTest::newRow("AV") << "av_btn" << "C611112000BB";
        QTest::newRow("factory reset") << "factoryReset_btn" << "C611115201BB";
        QTest::newRow("colour adjustment") << "auto_color_btn" << "C611114D01BB";
        QTest::newRow("position adjustment") << "auto_pos_btn" << "C611114C01BB";
    }
    void singleFrames()
    {
        QFETCH(QString, button);
        QFETCH(QString, frame);
        SpliceWire wire;
        QVERIFY(wire.connected);
        // Two units that none of the expected frames name: the panel must ignore the selection and
        // always address unit 11 alone.
        selectedAddresses = QStringList{"23", "45"};
        FactoryTest window;
        QElapsedTimer elapsed;
        elapsed.start();
        window.findChild<QPushButton *>(button)->click();
        // click() returns only after the wait that follows the frame; 48 rather than 50 leaves
        // room for timer granularity.
        QVERIFY(elapsed.elapsed() >= 48);
        QCOMPARE(wire.receive({frame}), SpliceWire::bytesOf({frame}));
        QCOMPARE(wire.logged, QStringList{frame});
    }

    // Backlight off twice, pattern on, 950 ms hold, pattern off, backlight on
    // four times; 50 ms after every frame.
    void backlightTest()
    {
        SpliceWire wire;
        QVERIFY(wire.connected);
        FactoryTest window;
        const QStringList frames{"C611FF5000BB", "C611FF5000BB", "C61111FD01BB", "C61111FD00BB", "C611FF5001BB",
                                 "C611FF5001BB", "C611FF5001BB", "C611FF5001BB"};
        QStringList expected = frames;
        // The marker is removed on the next step, so expected equals frames; it only shows the
        // reader where the pause falls.
        expected.insert(3, QString()); // where the hold falls
        expected.removeAll(QString());

        QElapsedTimer elapsed;
        elapsed.start();
        window.findChild<QPushButton *>("bgTest_btn")->click();
        const qint64 took = elapsed.elapsed();
        QCOMPARE(wire.receive(expected), SpliceWire::bytesOf(expected));
        QCOMPARE(wire.logged, expected);
        // Eight frames at 50 ms plus the 950 ms hold make 1350 ms, so the click must take between
        // 1345 and 1749 ms, the upper margin absorbing a loaded machine.
        QVERIFY2(took >= 8 * 50 + 950 - 5 && took < 8 * 50 + 950 + 400, qPrintable(QString("took %1 ms").arg(took)));

        // The hold sits between the two pattern frames: their arrivals are
        // about the frame wait plus the pause apart.
        const QByteArray patternOn = QByteArray::fromHex("C61111FD01BB");
        const QByteArray patternOff = QByteArray::fromHex("C61111FD00BB");
        double onAt = -1, offAt = -1;
        // Each arrival carries a receive time; the last chunk holding a pattern frame gives its
        // time, and if both frames land in one chunk the two times are equal and the check below
        // fails.
        for (const Arrival &arrival : wire.receiver.arrivals) {
            if (arrival.bytes.contains(patternOn))
                onAt = arrival.atMs;
            if (arrival.bytes.contains(patternOff))
                offAt = arrival.atMs;
        }
        QVERIFY(onAt >= 0 && offAt > onAt);
        const double gap = offAt - onAt;
        // 50 ms after pattern-on plus the 950 ms hold put pattern-off about 1000 ms later: from
        // 985 up to 1200 ms is accepted.
        QVERIFY2(gap >= 1000 - 15 && gap < 1000 + 200, qPrintable(QString("hold %1 ms").arg(gap)));
    }

    // Only the panel's own buttons send; no other caller is taken for one.
    void otherSendersSendNothing()
    {
        SpliceWire wire;
        QVERIFY(wire.connected);
        FactoryTest window;
        QPushButton stranger;
        stranger.setObjectName("auto_pos_btn");
        // Same object name as a real button, so only the sender's identity can tell them apart;
        // the direct call below has no sender at all.
        connect(&stranger, &QPushButton::clicked, &window, &FactoryTest::sendInstructionOperation);
        stranger.click();
        window.sendInstructionOperation();
        QTest::qWait(80);
        QVERIFY(wire.receiver.all().isEmpty());
        QVERIFY(wire.logged.isEmpty());
    }
};

QTEST_MAIN(TestFactoryTest)
#include "tst_factorytest.moc"
