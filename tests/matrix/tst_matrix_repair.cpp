/*
 * Checks that the wall's on and off repair buttons each write one fixed frame to the processor
 * link and nothing to either matrix link. It also checks that the processor link reports that
 * frame through its sendComData signal. Each case opens the three links on pseudo-terminal
 * receivers, clicks the button on a fresh configuration window and reads back what each receiver
 * got. init resets the config directory and the globals the window reads, and cleanup closes all
 * three links after each case.
 */
#include "communication.h"
#include "matrixwindowtesting.h"
#include "receivers.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// "Matrix repair" goes to the processor, never to a matrix switcher.
class TestMatrixRepair : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh config directory for each case, checked before use; cleanup destroys it so no
        // case starts from another's settings.
        config.reset(new ConfigDir);
        QVERIFY(config->isValid());
        portOpen = false;
        networkMode = false;
        selectedAddresses = QStringList{"12", "21"};
    }
    void cleanup()
    {
        // Runs after every case, so a port that a failing case left open is closed before the next
        // case opens its own.
        for (Communication *link : {spliceLink, videoMatrixLink, rgbMatrixLink})
            link->closeSerialPort();
        portOpen = false;
        config.reset();
    }

    void repairButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("On") << "on_btn" << QByteArray::fromHex("C611FFEB46BB");
        QTest::newRow("Off") << "off_btn" << QByteArray::fromHex("C611FFEB45BB");
    }
    void repairButtons()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, frame);
        PtyReceiver processor;
        PtyReceiver videoMatrix;
        PtyReceiver rgbMatrix;
        QVERIFY(processor.isValid() && videoMatrix.isValid() && rgbMatrix.isValid());
        QVERIFY(spliceLink->openSerialPort(PORTCONFIGDATA{}, processor.path()));
        QVERIFY(videoMatrixLink->openSerialPort(PORTCONFIGDATA{}, videoMatrix.path()));
        QVERIFY(rgbMatrixLink->openSerialPort(PORTCONFIGDATA{}, rgbMatrix.path()));
        portOpen = true;

        MatrixConfigurationWindows w;
        QSignalSpy reports(spliceLink, &Communication::sendComData);
        QElapsedTimer elapsed;
        elapsed.start();
        // The click runs the send loop itself, so the elapsed time measured here includes the
        // loop's wait after the frame.
        click(w, qPrintable(button));
        // The send loop waits 50 ms after the frame before the click returns.
        QVERIFY2(elapsed.elapsed() >= 50, qPrintable(QString::number(elapsed.elapsed())));

        QVERIFY(processor.waitForBytes(frame.size()));
        // The extra wait lets any bytes sent after the frame arrive, so the exact compare below
        // also proves nothing followed it.
        QTest::qWait(20);
        QCOMPARE(processor.all(), frame);
        QVERIFY(videoMatrix.all().isEmpty());
        QVERIFY(rgbMatrix.all().isEmpty());
        QCOMPARE(reports.count(), 1);
        // The first argument is the frame as upper-case hex text and the second is whether it was
        // written.
        QCOMPARE(reports.at(0).at(0).toString(), QString::fromLatin1(frame.toHex().toUpper()));
        QCOMPARE(reports.at(0).at(1).toBool(), true);
        QCOMPARE(reports.at(0).at(2).toBool(), false); // a wall command
    }

    // With the links closed the frame is still reported, as not written.
    void repairWithTheLinkClosed()
    {
        MatrixConfigurationWindows w;
        QSignalSpy reports(spliceLink, &Communication::sendComData);
        // No port was opened in this case, so the frame can only be reported, not delivered.
        click(w, "on_btn");
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.at(0).at(0).toString(), QStringLiteral("C611FFEB46BB"));
        QCOMPARE(reports.at(0).at(1).toBool(), false);
    }

private:
    std::unique_ptr<ConfigDir> config;
};

QTEST_MAIN(TestMatrixRepair)
#include "tst_matrix_repair.moc"
