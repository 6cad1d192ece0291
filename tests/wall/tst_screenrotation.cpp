/*
 * Tests the ScreenRotation functions in three parts. The first is the pure mapping from an angle
 * to a RandR rotation and screen extent. The second covers the false results and warnings when no
 * X display can be reached, counted through a WarningCapture set up with the prefix screen
 * rotation:. The third queries and rotates the screen on a private Xvfb server, which the test
 * skips when Xvfb is not installed.
 */
#include "screenrotation.h"
#include "warningcapture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace ScreenRotation;

namespace {

// An X server of the test's own: Xvfb picks a free display number and tells
// it on its standard output once it accepts clients.
class OwnXServer
{
public:
    // -displayfd 1 makes Xvfb pick a free display and write its number on standard output once it
    // accepts connections, so no fixed number can clash. -noreset keeps the server from resetting
    // when its last client disconnects.
    OwnXServer()
    {
        // Without Xvfb the program stays empty, which found() reports, and display stays empty.
        const QString program = QStandardPaths::findExecutable("Xvfb");
        if (program.isEmpty())
            return;
        server.setProgram(program);
        server.setArguments({"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start();
        if (!server.waitForStarted(5000))
            return;
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        // Reads until a full line has arrived, for at most 10 seconds, and stops early if the
        // server exits.
        while (!number.endsWith('\n') && clock.elapsed() < 10000 && server.state() == QProcess::Running) {
            server.waitForReadyRead(200);
            number += server.readAllStandardOutput();
        }
        // Only a complete line is taken; otherwise display stays empty, which onXvfb checks.
        if (number.trimmed().toInt() >= 0 && number.endsWith('\n'))
            display = ":" + number.trimmed();
    }
    // Terminates first and kills only if the server has not exited within five seconds.
    ~OwnXServer()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished(2000);
        }
    }
    bool found() const { return !server.program().isEmpty(); }
    QByteArray display;

private:
    QProcess server;
};
} // namespace

// The PC screen rotation: the pure mapping, and RandR on an X server of its own.
class TestScreenRotation : public QObject
{
    Q_OBJECT
private slots:
    // The extent for 0 and 180 is landscape and for 90 and 270 portrait, whatever the current
    // orientation: 1080 × 1920 becomes 1920 × 1080 at 0 but stays at 90.
    void mapping_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QSize>("current");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("extent");
        QTest::newRow("90 from landscape") << 90 << QSize(1920, 1080) << int(Rotate90) << QSize(1080, 1920);
        QTest::newRow("0 from portrait, back") << 0 << QSize(1080, 1920) << int(Rotate0) << QSize(1920, 1080);
        QTest::newRow("180 from portrait") << 180 << QSize(1080, 1920) << int(Rotate180) << QSize(1920, 1080);
        QTest::newRow("180 from landscape") << 180 << QSize(1920, 1080) << int(Rotate180) << QSize(1920, 1080);
        QTest::newRow("270 from landscape") << 270 << QSize(1920, 1080) << int(Rotate270) << QSize(1080, 1920);
        QTest::newRow("270 from portrait") << 270 << QSize(1080, 1920) << int(Rotate270) << QSize(1080, 1920);
        QTest::newRow("90 from 270") << 90 << QSize(1080, 1920) << int(Rotate90) << QSize(1080, 1920);
        QTest::newRow("0 from landscape") << 0 << QSize(1920, 1080) << int(Rotate0) << QSize(1920, 1080);
        // 45 maps to Rotate0, so 768 × 1366 is turned into landscape 1366 × 768.
        QTest::newRow("any other angle is 0") << 45 << QSize(768, 1366) << int(Rotate0) << QSize(1366, 768);
        QTest::newRow("a square stays") << 90 << QSize(1024, 1024) << int(Rotate90) << QSize(1024, 1024);
    }
    void mapping()
    {
        QFETCH(int, angle);
        QFETCH(QSize, current);
        QFETCH(int, rotation);
        QFETCH(QSize, extent);
        QCOMPARE(int(rotationForAngle(angle)), rotation);
        QCOMPARE(rotatedExtent(angle, current), extent);
    }

    // DISPLAY is restored before the checks, since a failing QVERIFY returns at once and would
    // leave it unset for the rest of the run. A null value means it was never set, so it is not
    // put back.
    void withoutADisplay()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        WarningCapture log(QStringLiteral("screen rotation:"));
        CrtcState state;
        const bool queried = queryPrimaryCrtc(&state);
        const bool rotated = rotateScreen(90);
        if (!display.isNull())
            qputenv("DISPLAY", display);
        QVERIFY(!queried);
        QVERIFY(!rotated);
        // One warning from each of the two calls.
        QCOMPARE(log.warnings.size(), 2);
        for (const QString &line : log.warnings)
            QVERIFY2(line.startsWith("screen rotation: no X display is set"), qPrintable(line));
    }

    void aDisplayThatIsNotThere()
    {
        WarningCapture log(QStringLiteral("screen rotation:"));
        // A display number no server uses: the connection fails at once.
        QVERIFY(!rotateScreen(90, ":65001"));
        // One call, one warning, naming the display.
        QCOMPARE(log.warnings.size(), 1);
        QVERIFY2(log.warnings.first().contains("cannot connect to the X display \":65001\""), qPrintable(log.warnings.first()));
    }

    // Xvfb offers the normal rotation only: the query works, 90 is refused
    // with one line, and the screen keeps its size.
    void onXvfb()
    {
        OwnXServer x;
        if (!x.found())
            QSKIP("no Xvfb installed");
        // A found Xvfb must have reported its display; if not, the test fails rather than skips.
        QVERIFY2(!x.display.isEmpty(), "Xvfb did not report its display");

        WarningCapture log(QStringLiteral("screen rotation:"));
        CrtcState before;
        QVERIFY(queryPrimaryCrtc(&before, x.display));
        QCOMPARE(before.extent, QSize(1280, 1024));
        QCOMPARE(before.screenSize, QSize(1280, 1024));
        QCOMPARE(int(before.rotation), int(Rotate0));
        QVERIFY(before.rotations & Rotate0);
        QVERIFY(log.warnings.isEmpty());

        // If this server does offer 90, there is no refusal to observe, so the test skips.
        if (before.rotations & Rotate90)
            QSKIP("this Xvfb offers 90 degrees");
        QVERIFY(!rotateScreen(90, x.display));
        QCOMPARE(log.warnings.size(), 1);
        QVERIFY2(log.warnings.first().contains("does not offer 90 degrees"), qPrintable(log.warnings.first()));
        CrtcState after;
        QVERIFY(queryPrimaryCrtc(&after, x.display));
        QCOMPARE(after.extent, before.extent);
        QCOMPARE(after.screenSize, before.screenSize);
        QCOMPARE(int(after.rotation), int(Rotate0));

        // The rotation it offers is applied without complaint.
        log.warnings.clear();
        // 0 is offered, so rotating to it must succeed without a warning and leave the screen at
        // 1280 × 1024.
        QVERIFY(rotateScreen(0, x.display));
        QVERIFY2(log.warnings.isEmpty(), qPrintable(log.warnings.join('\n')));
        QVERIFY(queryPrimaryCrtc(&after, x.display));
        QCOMPARE(after.screenSize, QSize(1280, 1024));
    }
};

QTEST_MAIN(TestScreenRotation)
#include "tst_screenrotation.moc"
