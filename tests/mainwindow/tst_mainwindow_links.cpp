/*
 * Opens and closes the processor link and the two matrix links through the main window's buttons,
 * with TcpReceiver and PtyReceiver as the far ends. Each test checks what reaches the wire, the
 * log, the status label, the enabled buttons and the global flags portOpen, networkMode,
 * videoMatrixEnabled and rgbMatrixEnabled. Settings are written before the window is opened, so
 * the window starts with them. A failed open, a lost peer and a peer lost during a delayed send
 * loop must each leave every link closed and give exactly one prompt, which PromptWatcher records.
 */
#include "mainwindowfixture.h"
#include "promptwatcher.h"
#include "receivers.h"

#include <QLabel>
#include <QSerialPort>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

// Opening and closing the links from the main window, against real peers.
class TestMainWindowLinks : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MainWindowFixture> f;

    // The label shows the port name, or "WIRELESS" in network mode, followed by "Opened" or
    // "Closed".
    QString status() const { return f->child<QLabel>("show_comstatus")->text(); }
    // The buttons that need a link follow the open state, and the open button follows its
    // opposite, so exactly one of the two port buttons is enabled.
    void verifyButtons(bool opened) const
    {
        for (const char *name : {"port_close_btn", "on_btn", "off_btn", "beginplan_btn", "beginmatrix_btn"})
            QVERIFY2(f->child(name)->isEnabled() == opened, name);
        QCOMPARE(f->child("port_open_btn")->isEnabled(), !opened);
    }

private slots:
    void init() { f.reset(new MainWindowFixture); }
    void cleanup() { f.reset(); }

    void networkOpenBootAndClose()
    {
        TcpReceiver tcp;
        // In network mode the status shows "WIRELESS" instead of a port name, both before and
        // after opening.
        f->writeTcpSettings(tcp.port());
        f->open();
        QCOMPARE(status(), QString("WIRELESS Closed"));
        verifyButtons(false);

        f->click("port_open_btn");
        // Opening the processor link alone leaves both matrix flags off.
        QVERIFY(portOpen && networkMode);
        QVERIFY(!videoMatrixEnabled && !rgbMatrixEnabled);
        QCOMPARE(status(), QString("WIRELESS Opened"));
        verifyButtons(true);
        // waitForPeer makes sure the connection has arrived before any frame is expected.
        QVERIFY(tcp.waitForPeer());

        f->click("on_btn");
        // on_btn sends one six-byte frame, and the log shows the same bytes as hex pairs with
        // "(OK)" because the write went through.
        QVERIFY(tcp.waitForBytes(6));
        QCOMPARE(tcp.all(), QByteArray::fromHex("C611111001BB"));
        QCOMPARE(f->logLines(), QStringList{">C6,11,11,10,01,BB(OK)"});

        f->click("port_close_btn");
        QVERIFY(!portOpen && !networkMode);
        QCOMPARE(status(), QString("WIRELESS Closed"));
        verifyButtons(false);
        // The peer sees the socket go away only once events are processed, so the compare polls.
        QTRY_COMPARE(tcp.peer->state(), QAbstractSocket::UnconnectedState);
    }

    void serialOpenOnADevicePath()
    {
        PtyReceiver pty;
        // The first index picks the processor's port out of the path list; the later indexes,
        // where given, pick the video and rgb matrix ports.
        f->writeSerialSettings({pty.path()}, 0);
        f->open();
        // A device path is shown exactly as stored.
        QCOMPARE(status(), pty.path() + " Closed");
        f->click("port_open_btn");
        QVERIFY(portOpen && !networkMode);
        QVERIFY(spliceLink->serialPort->isOpen());
        QCOMPARE(status(), pty.path() + " Opened");

        f->click("off_btn");
        QVERIFY(pty.waitForBytes(6));
        QCOMPARE(pty.all(), QByteArray::fromHex("C611111000BB"));
        QCOMPARE(f->logLines(), QStringList{">C6,11,11,10,00,BB(OK)"});
        f->click("port_close_btn");
        QVERIFY(!spliceLink->serialPort->isOpen());
    }

    void matricesOnTheirOwnAndOnTheProcessorPort_data()
    {
        QTest::addColumn<int>("vPort");
        QTest::addColumn<int>("dPort");
        QTest::addColumn<bool>("videoOpen");
        QTest::addColumn<bool>("rgbOpen");
        // Ports: 0 the processor's, 1 and 2 the matrices'.
        QTest::newRow("own ports") << 1 << 2 << true << true;
        QTest::newRow("both share the processor's port") << 0 << 0 << false << false;
        QTest::newRow("video shares, rgb own") << 0 << 2 << false << true;
    }
    void matricesOnTheirOwnAndOnTheProcessorPort()
    {
        QFETCH(int, vPort);
        QFETCH(int, dPort);
        QFETCH(bool, videoOpen);
        QFETCH(bool, rgbOpen);
        // Three pseudo-terminals give three separate device paths, one for each link.
        PtyReceiver ptys[3];
        const QStringList paths{ptys[0].path(), ptys[1].path(), ptys[2].path()};
        f->writeSerialSettings(paths, 0, vPort, dPort, true, true);
        f->open();
        f->click("port_open_btn");
        QVERIFY(portOpen && videoMatrixEnabled && rgbMatrixEnabled);
        QVERIFY(spliceLink->serialPort->isOpen());
        // A matrix given index 0 shares the processor's open port and opens no port of its own.
        // Its serialPort stays closed even though its flag is on.
        QCOMPARE(videoMatrixLink->serialPort->isOpen(), videoOpen);
        QCOMPARE(rgbMatrixLink->serialPort->isOpen(), rgbOpen);
        // The status lists the processor's path, then the video matrix's, then the rgb matrix's,
        // repeating a shared path: with vPort 0 and dPort 2 it reads "p0 p0 p2 Opened".
        QCOMPARE(status(), QStringList({paths.at(0), paths.at(vPort), paths.at(dPort), "Opened"}).join(' '));
        f->click("port_close_btn");
        // Closing clears both matrix flags and closes every link's serial port, whether the port
        // was shared or not.
        QVERIFY(!videoMatrixEnabled && !rgbMatrixEnabled);
        for (Communication *link : {spliceLink, videoMatrixLink, rgbMatrixLink})
            QVERIFY(!link->serialPort->isOpen());
    }

    void failedOpensPromptAndLeaveEverythingClosed_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        // Each setup makes exactly one link fail to open. The message names the failing port,
        // upper-cased when it is a "com" name.
        QTest::newRow("no TCP listener") << "tcp" << "Please confirm that the IP address or port is correct!";
        QTest::newRow("missing processor port")
            << "lport" << "Please confirm whether /dev/no-such-port exists or has been occupied!";
        QTest::newRow("port name upper-cased") << "lower" << "Please confirm whether COM9 exists or has been occupied!";
        QTest::newRow("missing video matrix port")
            << "vport" << "Please confirm whether /dev/no-such-port exists or has been occupied!";
        QTest::newRow("missing rgb matrix port")
            << "dport" << "Please confirm whether /dev/no-such-port exists or has been occupied!";
        // Both matrices on one port other than the processor's is refused as a conflict, while
        // both sharing the processor's port 0 opens in the test above.
        QTest::newRow("both matrices on one other port") << "conflict"
                                                         << "Please check whether the serial number is in conflict!";
    }
    void failedOpensPromptAndLeaveEverythingClosed()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        PtyReceiver processor;
        PtyReceiver matrix;
        const QString missing = "/dev/no-such-port";
        if (setup == "tcp") {
            // Listening on port 0 gets a free port from the system, and closing the server at once
            // leaves a port where nothing answers.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            const quint16 port = probe.serverPort();
            probe.close();
            f->writeTcpSettings(port);
        } else if (setup == "lport") {
            f->writeSerialSettings({missing}, 0);
        } else if (setup == "lower") {
            f->writeSerialSettings({"com9"}, 0);
        } else if (setup == "vport") {
            // The processor's port opens before the matrix port fails, and the checks below still
            // expect every port to be closed afterwards.
            f->writeSerialSettings({processor.path(), missing, matrix.path()}, 0, 1, 2, true, true);
        } else if (setup == "dport") {
            f->writeSerialSettings({processor.path(), matrix.path(), missing}, 0, 1, 2, true, true);
        } else {
            f->writeSerialSettings({processor.path(), matrix.path()}, 0, 1, 1, true, true);
        }
        f->open();
        // The label is kept so the test can show that a failed open leaves it unchanged.
        const QString before = status();
        {
            // The watcher's scope ends right after the click, so it records only the prompts from
            // this one open.
            PromptWatcher prompts;
            f->click("port_open_btn");
            QCOMPARE(prompts.messages, QStringList{message});
            QCOMPARE(prompts.titles, QStringList{"Prompt"});
        }
        QVERIFY(!portOpen && !networkMode && !videoMatrixEnabled && !rgbMatrixEnabled);
        for (Communication *link : {spliceLink, videoMatrixLink, rgbMatrixLink})
            QVERIFY(!link->serialPort->isOpen());
        QCOMPARE(spliceLink->tcpSocket->state(), QAbstractSocket::UnconnectedState);
        verifyButtons(false);
        QCOMPARE(status(), before);
    }

    void confirmedSettingsShowOnlyWhileClosed()
    {
        TcpReceiver tcp;
        f->writeTcpSettings(tcp.port());
        f->open();
        f->click("port_open_btn");
        // Refreshing the status while the link is open keeps showing the open link as "WIRELESS
        // Opened".
        f->window->updateComShow();
        QCOMPARE(status(), QString("WIRELESS Opened"));
    }

    void aboutQueriesReachTheWire()
    {
        TcpReceiver tcp;
        f->writeTcpSettings(tcp.port());
        f->open();
        f->click("port_open_btn");
        QVERIFY(tcp.waitForPeer());
        f->click("about_btn");
        QWidget *about = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits("AboutDialog"))
                about = top;
        QVERIFY(about);
        // The two query buttons of the about dialog each send one frame through the open link.
        QTest::mouseClick(about->findChild<QAbstractButton *>("look_pbtn"), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QAbstractButton *>("time_pbtn"), Qt::LeftButton);
        about->close();
        // Two six-byte frames are expected. QByteArray::fromHex skips the space, which only splits
        // the expected text for reading.
        QVERIFY(tcp.waitForBytes(12));
        QCOMPARE(tcp.all(), QByteArray::fromHex("C611115F01BB C61111EB5BBB"));
        QCOMPARE(f->logLines(), (QStringList{">C6,11,11,5F,01,BB(OK)", ">C6,11,11,EB,5B,BB(OK)"}));
    }

    void autoOpenComesFromThePortSettings()
    {
        {
            // The inner scope destroys this QSettings object, which writes the file before the
            // window reads it.
            QSettings ini(f->iniPath(), QSettings::IniFormat);
            ini.setValue("PortConfig/AutoOpen", 1);
        }
        QVERIFY(f->open()->autoOpen);
        f->reset();
        // Without the file, autoOpen starts off.
        QFile::remove(f->iniPath());
        QVERIFY(!f->open()->autoOpen);
    }

    void lostLinkClosesOnceAndPromptsOnce_data()
    {
        QTest::addColumn<bool>("network");
        QTest::newRow("TCP peer closes") << true;
        QTest::newRow("serial adapter pulled") << false;
    }
    void lostLinkClosesOnceAndPromptsOnce()
    {
        QFETCH(bool, network);
        TcpReceiver tcp;
        PtyReceiver pty;
        if (network)
            f->writeTcpSettings(tcp.port());
        else
            f->writeSerialSettings({pty.path()}, 0);
        f->open();
        f->click("port_open_btn");
        QVERIFY(portOpen);
        if (network)
            QVERIFY(tcp.waitForPeer());

        // The watcher starts after the open, so only prompts caused by the drop are counted.
        PromptWatcher prompts;
        if (network)
            tcp.closePeer();
        else
            pty.hangUp();
        // The drop is only noticed as events are processed, so both checks poll until they hold.
        QTRY_VERIFY(!portOpen);
        QTRY_COMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first(), QString("The connection to the device was lost!"));
        verifyButtons(false);
        QVERIFY(status().endsWith("Closed"));

        // Nothing sent afterwards counts as written.
        f->child<QAbstractButton>("off_btn")->setEnabled(true);
        // off_btn was disabled by the close; enabling it by hand lets this click reach the sending
        // code while the link is down.
        f->click("off_btn");
        QCOMPARE(f->logLines().last(), QString(">C6,11,11,10,00,BB"));
        // A short wait gives any second prompt from the same drop time to appear before the count
        // is checked again.
        QTest::qWait(50);
        QCOMPARE(prompts.messages.size(), 1);
    }

    // A delayed power-on for four units, one second apart: the link goes
    // after the first frame, the loop stops there, and one log line says
    // that the other three were not sent.
    void lostLinkEndsARunningSendLoop_data() { lostLinkClosesOnceAndPromptsOnce_data(); }
    void lostLinkEndsARunningSendLoop()
    {
        QFETCH(bool, network);
        TcpReceiver tcp;
        PtyReceiver pty;
        if (network)
            f->writeTcpSettings(tcp.port());
        else
            f->writeSerialSettings({pty.path()}, 0);
        TQ5500_Windows *w = f->open();
        f->click("port_open_btn");
        QVERIFY(portOpen);
        if (network)
            QVERIFY(tcp.waitForPeer());
        // retard_btn with set_sec at 1 gives the delayed send one second apart, and the selection
        // covers the four units.
        f->child<QAbstractButton>("retard_btn")->setChecked(true);
        f->child<QSpinBox>("set_sec")->setValue(1);
        f->selectCells(0, 0, 1, 1);

        PromptWatcher prompts;
        bool pulled = false;
        // The handler runs for every frame spliceLink reports, and pulled arms the drop for the
        // first frame only.
        connect(spliceLink, &Communication::sendComData, w, [&] {
            if (pulled)
                return;
            pulled = true;
            // 50 ms falls well inside the one-second gap, so the link is gone before the second
            // frame is due.
            QTimer::singleShot(50, w, [&] {
                if (network)
                    tcp.closePeer();
                else
                    pty.hangUp();
            });
        });
        f->click("on_btn");
        // The log is complete by the time the click returns: one written frame, then one line
        // counting the 3 frames not sent.
        QCOMPARE(f->logLines(), (QStringList{">C6,11,11,10,01,BB(OK)",
                                             "The link was lost: the remaining 3 commands were not sent"}));
        // The drop produces one prompt, and the stopped loop adds none.
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(!portOpen);
    }
};

QTEST_MAIN(TestMainWindowLinks)
#include "tst_mainwindow_links.moc"
