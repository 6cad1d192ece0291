/*
 * Tests the send loops of Communication against a pseudo-terminal and a local TCP server, both of
 * which record the bytes that arrive and when. Each test opens a link and sets the shared
 * portOpen, networkMode and selectedAddresses globals, which change how the link behaves in these
 * tests. ReportLog listens to sendComData to see the text, written flag and matrix flag each frame
 * is reported with. init resets those globals before every test and cleanup resets them after, so
 * one test's settings cannot leak into the next. Timing checks compare elapsed time with the
 * per-frame wait, and arrival gaps with that wait minus gapToleranceMs.
 */
#include "communication.h"
#include "globalobject.h"
#include "receivers.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

namespace {
// One sendComData emission, holding its three signal arguments in the order the signal passes
// them.
struct Report
{
    QString text;
    bool written;
    bool matrix;
};

// Collects what a link reports to the log pane.
class ReportLog : public QObject
{
public:
    // Passing this as the context object makes Qt drop the lambda when the log is destroyed, so a
    // link that outlives its log never appends into a dead object.
    explicit ReportLog(Communication *link)
    {
        connect(link, &Communication::sendComData, this,
                [this](const QString &text, bool written, bool matrix) { reports.append({text, written, matrix}); });
    }
    // Texts and written flags are listed in emission order, so a whole run can be checked with a
    // single QCOMPARE.
    QStringList texts() const
    {
        QStringList out;
        for (const Report &r : reports)
            out << r.text;
        return out;
    }
    QList<bool> written() const
    {
        QList<bool> out;
        for (const Report &r : reports)
            out << r.written;
        return out;
    }
    QList<Report> reports;
};

PORTCONFIGDATA serialConfig()
{
    return PORTCONFIGDATA{}; // 9600, data bits index 3, no parity, one stop bit, no flow control
}

// Joins the frames in order, giving the exact byte stream a transport should receive when every
// frame is written.
QByteArray concat(const QList<QByteArray> &frames)
{
    QByteArray out;
    for (const QByteArray &f : frames)
        out += f;
    return out;
}

// Arrival gaps are measured at the receiver, which stamps a frame when its own
// event handling gets to it; the sender's wait must show in each gap.
constexpr int gapToleranceMs = 15;
} // namespace

class TestSendLoops : public QObject
{
    Q_OBJECT
private slots:
    // These globals are shared by every link and test, so each test starts from a closed port in
    // serial mode with three selected addresses.
    void init()
    {
        portOpen = false;
        networkMode = false;
        selectedAddresses = QStringList{"11", "12", "21"};
    }
    void cleanup() { init(); }

    void serialLinkRuns9600Baud8N1Raw()
    {
        PtyReceiver pty;
        QVERIFY(pty.isValid());
        Communication link;
        QVERIFY(link.openSerialPort(serialConfig(), pty.path()));

        // The slave side's termios must show 9600 baud in both directions, 8 data bits, no parity,
        // one stop bit and no hardware or software flow control. Raw mode with no CR/LF
        // translation, output processing, canonical mode, echo or signals means the frame bytes
        // pass through unchanged.
        const termios tio = pty.pty.slaveSettings();
        QCOMPARE(cfgetospeed(&tio), speed_t(B9600));
        QCOMPARE(cfgetispeed(&tio), speed_t(B9600));
        QCOMPARE(tio.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(tio.c_cflag & PARENB, tcflag_t(0));
        QCOMPARE(tio.c_cflag & CSTOPB, tcflag_t(0));
        QCOMPARE(tio.c_cflag & CRTSCTS, tcflag_t(0));
        QCOMPARE(tio.c_iflag & (IXON | IXOFF | ICRNL | INLCR), tcflag_t(0));
        QCOMPARE(tio.c_oflag & OPOST, tcflag_t(0));
        QCOMPARE(tio.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
    }

    void serialSendLoopWritesExactBytesWithGaps()
    {
        PtyReceiver pty;
        Communication link;
        QVERIFY(link.openSerialPort(serialConfig(), pty.path()));
        portOpen = true;
        ReportLog log(&link);

        const QList<QByteArray> frames = link.buildSpliceCommand("10", "01", true, 0);
        QElapsedTimer elapsed;
        elapsed.start();
        link.sendCommandList(frames, 50, false);
        // The loop is expected to wait after each of the three frames: 3 × 50 ms = 150 ms before
        // sendCommandList returns.
        QVERIFY(elapsed.elapsed() >= 150);

        QVERIFY(pty.waitForBytes(18));
        // Three 6-byte frames, one for each selected address in list order, make the 18 bytes
        // waited for above.
        QCOMPARE(pty.all(), QByteArray::fromHex("C6111110 01BB C6121210 01BB C6212110 01BB"));
        QCOMPARE(log.texts(), (QStringList{"C611111001BB", "C612121001BB", "C621211001BB"}));
        QCOMPARE(log.written(), (QList<bool>{true, true, true}));
        QVERIFY(!log.reports.at(0).matrix);
        QCOMPARE(pty.arrivals.size(), 3);
        for (int i = 1; i < pty.arrivals.size(); ++i) {
            const double gap = pty.arrivals.at(i).atMs - pty.arrivals.at(i - 1).atMs;
            // With a 50 ms wait and a 15 ms tolerance, each gap must be at least 35 ms.
            QVERIFY2(gap >= 50 - gapToleranceMs, qPrintable(QStringLiteral("gap %1 ms").arg(gap)));
        }
    }

    void networkLoopWritesToSocketOnly()
    {
        TcpReceiver tcp;
        PtyReceiver pty;
        Communication link;
        QVERIFY(link.openSerialPort(serialConfig(), pty.path()));
        QVERIFY(link.connectToServer("127.0.0.1", tcp.port()));
        QVERIFY(tcp.waitForPeer());
        portOpen = true;
        networkMode = true;
        ReportLog log(&link);

        const QList<QByteArray> frames = link.buildSpliceCommand("10", "01", true, 0);
        link.sendCommandList(frames, 200, false);

        QVERIFY(tcp.waitForBytes(18));
        // In network mode the bytes go to the socket, even though the serial port is open as well.
        QCOMPARE(tcp.all(), concat(frames));
        QCOMPARE(log.written(), (QList<bool>{true, true, true}));
        for (int i = 1; i < tcp.arrivals.size(); ++i)
            QVERIFY(tcp.arrivals.at(i).atMs - tcp.arrivals.at(i - 1).atMs >= 200 - gapToleranceMs);
        // Giving the pty time to receive any stray write makes the empty check below meaningful.
        QTest::qWait(50);
        QVERIFY(pty.all().isEmpty());
    }

    void closedLinkReportsEveryFrameUnwritten()
    {
        PtyReceiver pty;
        Communication link;
        QVERIFY(link.openSerialPort(serialConfig(), pty.path()));
        ReportLog log(&link);

        const QList<QByteArray> frames = link.buildSpliceCommand("10", "01", true, 0);
        QElapsedTimer elapsed;
        elapsed.start();
        link.sendCommandList(frames, 30, false);
        // portOpen is still false from init, so nothing is written, yet the loop still waits 3 ×
        // 30 = 90 ms.
        QVERIFY(elapsed.elapsed() >= 90);
        QCOMPARE(log.written(), (QList<bool>{false, false, false}));
        QTest::qWait(30);
        QVERIFY(pty.all().isEmpty());
    }

    void portFlagOpenButTransportClosedIsNotWritten()
    {
        // Opening neither transport means the portOpen flag alone must not count as written, in
        // serial mode or in network mode.
        Communication link; // never opened
        portOpen = true;
        ReportLog log(&link);
        link.sendCommand(QByteArray::fromHex("C611111001BB"), "C611111001BB", 0);
        networkMode = true;
        link.sendCommand(QByteArray::fromHex("C611111001BB"), "C611111001BB", 0);
        QCOMPARE(log.written(), (QList<bool>{false, false}));
    }

    void emptyFrameListDoesNothing()
    {
        Communication link;
        ReportLog log(&link);
        QElapsedTimer elapsed;
        elapsed.start();
        link.sendCommandList({}, 1000, false);
        link.sendMatrixCommandList({}, {}, 1000);
        // A 1000 ms wait that never happens shows that an empty list skips the wait entirely.
        QVERIFY(elapsed.elapsed() < 500);
        QVERIFY(log.reports.isEmpty());
    }

    void reportedTextsFollowTheMatrixFlag()
    {
        Communication link;
        ReportLog log(&link);
        link.spliceTextList = QStringList{"C611FF1001BB"};
        link.matrixTextList = QStringList{"*1V2."};
        const QList<QByteArray> one{QByteArray("x")};
        // The matrix flag picks matrixTextList over spliceTextList for the reported text.
        // sendMatrixCommandList reports from its own text argument instead, so the frame bytes
        // themselves do not matter here.
        link.sendCommandList(one, 0, true);
        link.sendCommandList(one, 0, false);
        link.sendMatrixCommandList(one, QStringList{"1X2."}, 0);
        QCOMPARE(log.texts(), (QStringList{"*1V2.", "C611FF1001BB", "1X2."}));
        QCOMPARE(log.reports.at(0).matrix, true);
        QCOMPARE(log.reports.at(1).matrix, false);
        QCOMPARE(log.reports.at(2).matrix, true);
    }

    void loopKeepsItsTextsWhenANestedSendRebuilds()
    {
        PtyReceiver pty;
        Communication link;
        QVERIFY(link.openSerialPort(serialConfig(), pty.path()));
        portOpen = true;
        ReportLog log(&link);

        const QList<QByteArray> outer = link.buildSpliceCommand("10", "01", true, 0);
        // During the first wait another sender builds and sends on the same link.
        QTimer::singleShot(10, &link, [&link] {
            selectedAddresses = QStringList{"33"};
            link.sendCommandList(link.buildSpliceCommand("10", "00", false, 0), 0, false);
        });
        link.sendCommandList(outer, 40, false);

        // The nested frame appears between the outer first and second frames. spliceTextList is
        // left holding only the nested text, yet the outer loop still reports its own texts for
        // its remaining two frames.
        QCOMPARE(log.texts(), (QStringList{"C611111001BB", "C633331000BB", "C612121001BB", "C621211001BB"}));
        QCOMPARE(link.spliceTextList, QStringList{"C633331000BB"});
    }

    void framesWithoutTextAreReportedByTheirBytes()
    {
        Communication link;
        ReportLog log(&link);
        link.matrixTextList = QStringList{"first"};
        // matrixTextList has one entry for two frames, so the second frame is reported as
        // uppercase hex of its bytes. The matrix list call with no texts does the same.
        link.sendCommandList({QByteArray("\x01\x02", 2), QByteArray("\xAB", 1)}, 0, true);
        link.sendMatrixCommandList({QByteArray("\x0C", 1)}, {}, 0);
        QCOMPARE(log.texts(), (QStringList{"first", "AB", "0C"}));
    }

    void peerClosingMidLoopStopsWriting()
    {
        TcpReceiver tcp;
        Communication link;
        QSignalSpy lost(&link, &Communication::linkLost);
        QVERIFY(link.connectToServer("127.0.0.1", tcp.port()));
        QVERIFY(tcp.waitForPeer());
        portOpen = true;
        networkMode = true;
        ReportLog log(&link);
        // The device hangs up as soon as the first frame is in.
        connect(tcp.peer, &QTcpSocket::readyRead, &tcp.server, [&tcp] { tcp.closePeer(); });

        QSignalSpy stopped(&link, &Communication::sendStopped);
        const QList<QByteArray> frames = link.buildSpliceCommand("10", "01", true, 0);
        link.sendCommandList(frames, 200, false);

        // The loop stops at the loss; one report covers the two frames left.
        QCOMPARE(lost.count(), 1);
        QCOMPARE(log.written(), (QList<bool>{true}));
        QCOMPARE(stopped.count(), 1);
        // The sendStopped arguments are compared as a QVariantList: 2 frames were not sent, and
        // the second argument is false.
        QCOMPARE(stopped.first(), (QVariantList{2, false}));
        QCOMPARE(tcp.all(), frames.first());
    }

    void ptyHangUpMidLoopStopsWriting()
    {
        PtyReceiver pty;
        Communication link;
        QSignalSpy lost(&link, &Communication::linkLost);
        QVERIFY(link.openSerialPort(serialConfig(), pty.path()));
        portOpen = true;
        ReportLog log(&link);
        // The adapter is pulled once the first frame is written.
        connect(&link, &Communication::sendComData, &link, [&pty, &log] {
            if (log.reports.size() == 1)
                QTimer::singleShot(5, [&pty] { pty.hangUp(); });
        });

        QSignalSpy stopped(&link, &Communication::sendStopped);
        const QList<QByteArray> frames = link.buildSpliceCommand("10", "01", true, 0);
        link.sendCommandList(frames, 200, false);

        QCOMPARE(lost.count(), 1);
        // The lost link is expected to leave the serial port closed.
        QVERIFY(!link.serialPort->isOpen());
        QCOMPARE(log.written(), (QList<bool>{true}));
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(stopped.first(), (QVariantList{2, false}));
    }

    void rawWrite()
    {
        PtyReceiver pty;
        Communication link;
        QSignalSpy debug(&link, &Communication::sendDebug);
        ReportLog log(&link);
        QVERIFY(link.openSerialPort(serialConfig(), pty.path()));

        link.writeDebugData(QByteArray::fromHex("C611111001BB"));
        // writeDebugData is gated by portOpen, and the first sendDebug argument reports whether
        // the bytes went out.
        QCOMPARE(debug.takeFirst().at(0).toBool(), false);
        QTest::qWait(20);
        QVERIFY(pty.all().isEmpty());

        portOpen = true;
        link.writeDebugData(QByteArray::fromHex("C611111001BB"));
        QCOMPARE(debug.takeFirst().at(0).toBool(), true);
        QVERIFY(pty.waitForBytes(6));
        QCOMPARE(pty.all(), QByteArray::fromHex("C611111001BB"));
        // Debug writes bypass sendComData, so nothing reaches the log.
        QVERIFY(log.reports.isEmpty());
    }

    void waitsProcessEventsOnlyWhenLong()
    {
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        // A zero delay must not run the event loop, so the zero-timer stays pending until the 50
        // ms delay below.
        GlobalObject::delayMs(0);
        QVERIFY(!ran);

        QElapsedTimer elapsed;
        elapsed.start();
        GlobalObject::delayMs(50);
        QVERIFY(elapsed.elapsed() >= 50);
        QVERIFY(ran);
    }

    void serialPortOperations()
    {
        PtyReceiver pty;
        Communication link;
        link.closeSerialPort(); // never opened: nothing happens
        QVERIFY(!link.serialPort->isOpen());

        PORTCONFIGDATA config = serialConfig();
        config.parity = 2; // unlisted: the port keeps the parity it had
        QVERIFY(link.openSerialPort(config, pty.path()));
        QCOMPARE(link.serialPort->parity(), QSerialPort::NoParity);
        QCOMPARE(pty.pty.slaveSettings().c_cflag & PARENB, tcflag_t(0));

        config.baudRate = 19200;
        // A second open on the already-open port is expected to fail and leave the 9600 setting
        // untouched.
        QVERIFY(!link.openSerialPort(config, pty.path()));
        QCOMPARE(link.serialPort->baudRate(), 9600);

        Communication missing;
        QVERIFY(!missing.openSerialPort(serialConfig(), "/dev/does-not-exist"));
        link.closeSerialPort();
        QVERIFY(!link.serialPort->isOpen());
    }

    void baudSwitchDrainsPendingBytesAndKeepsThePortOpen()
    {
        PtyReceiver pty;
        Communication link;
        QVERIFY(link.openSerialPort(serialConfig(), pty.path()));
        portOpen = true;

        const QByteArray block(2000, '\x55');
        // 2000 bytes queued at 9600 baud are still pending when setBaudRate runs, so a zero
        // bytesToWrite afterwards shows the switch flushed them first.
        link.serialPort->write(block);
        link.setBaudRate(115200);
        QCOMPARE(link.serialPort->bytesToWrite(), qint64(0));
        const termios fast = pty.pty.slaveSettings();
        QCOMPARE(cfgetospeed(&fast), speed_t(B115200));
        link.sendCommand(QByteArray::fromHex("C611111001BB"), "C611111001BB", 0);
        link.setBaudRate(9600);
        QVERIFY(link.serialPort->isOpen());
        const termios tio = pty.pty.slaveSettings();
        QCOMPARE(cfgetospeed(&tio), speed_t(B9600));
        QVERIFY(pty.waitForBytes(block.size() + 6));
        // The block and then the frame must arrive intact and in order across both baud switches,
        // with the port open throughout.
        QCOMPARE(pty.all(), block + QByteArray::fromHex("C611111001BB"));
    }

    void reconnectDropsTheEarlierConnection()
    {
        TcpReceiver tcp;
        Communication link;
        QSignalSpy lost(&link, &Communication::linkLost);
        QVERIFY(link.connectToServer("127.0.0.1", tcp.port()));
        QVERIFY(tcp.waitForPeer());
        QTcpSocket *first = tcp.peer;
        // Clearing peer makes waitForPeer wait for the second connection instead of returning the
        // first.
        tcp.peer = nullptr;
        QVERIFY(link.connectToServer("127.0.0.1", tcp.port()));
        QVERIFY(tcp.waitForPeer());
        QVERIFY(tcp.peer != first);
        // QTRY_COMPARE polls while running events, so the link's close of the first connection has
        // time to reach the server side.
        QTRY_COMPARE(first->state(), QAbstractSocket::UnconnectedState);
        link.closeSocket();
        // This waits long enough that a linkLost from the close would already have been counted.
        QTest::qWait(20);
        QCOMPARE(lost.count(), 0); // our own closing is no lost link
    }

    void unansweredHostFailsWithinTheTimeout()
    {
        // A listening socket that never accepts still completes the handshake,
        // so use a port with nothing behind it.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        Communication link;
        QElapsedTimer elapsed;
        elapsed.start();
        // The port was freed above, so the connection attempt must fail, and well inside 1500 ms.
        QVERIFY(!link.connectToServer("127.0.0.1", port));
        QVERIFY(elapsed.elapsed() < 1500);
    }
};

// The tests run under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestSendLoops)
#include "tst_sendloops.moc"
