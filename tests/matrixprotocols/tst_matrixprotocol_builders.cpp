/*
 * Checks Communication's matrix builders the way a link object uses them. buildMatrixCommand and
 * buildPlanCommand return one frame per command and store the matching texts in matrixTextList. A
 * later build on the same link replaces that list rather than adding to it. Output numbers come
 * from the global matrixOutputList, which each test sets before building. Jobs come from
 * matrixJob(type, model, address, input). RefusalLog gathers refusal messages. The last test opens
 * a pseudo-terminal so that sendCommandList's written bytes and its sendComData reports can be
 * compared with the built frames.
 */
#include "communication.h"
#include "globalobject.h"
#include "matrixtestsupport.h"
#include "matrixtour.h"
#include "receivers.h"

#include <QSignalSpy>
#include <QtTest>

// The builders as the main window uses them: on a link object, leaving one
// text per frame for the send loop to log.
class TestMatrixBuilders : public QObject
{
    Q_OBJECT
private slots:
    void oneTextPerFrame()
    {
        Communication link;
        // Output 0 gets no frame, so these three outputs build only two frames, one for output 3
        // and one for output 5.
        matrixOutputList = {3, 0, 5};
        // ANTAI builds ASCII commands, so each frame holds exactly the characters of its text.
        const QList<QByteArray> frames = link.buildMatrixCommand(matrixJob("DVI", "ANTAI", "", 2));
        QCOMPARE(frames, (QList<QByteArray>{"2*3!", "2*5!"}));
        QCOMPARE(link.matrixTextList, (QStringList{"2*3!", "2*5!"}));
    }

    // Each row is a type and model pair that builds nothing. Matching is case-sensitive ("dvi",
    // "antai", "tk" all fail). A name known only under another type ("CZ-VGA" is an SDI name)
    // fails under DVI, as do an unknown name and an empty one.
    void nothingFound_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("model");
        QTest::newRow("VIDEO2") << "VIDEO2" << "ANTAI";
        QTest::newRow("type outside the table") << "YUV" << "ANTAI";
        QTest::newRow("type in lower case") << "dvi" << "ANTAI";
        QTest::newRow("name in lower case") << "DVI" << "antai";
        QTest::newRow("name of another type") << "DVI" << "CZ-VGA";
        QTest::newRow("unknown name") << "DVI" << "ANTAI2";
        QTest::newRow("empty name") << "DVI" << "";
        QTest::newRow("HDMI name in lower case") << "HDMI" << "tk";
    }
    // A build that finds nothing right after one that found something
    // leaves no texts behind.
    void nothingFound()
    {
        QFETCH(QString, type);
        QFETCH(QString, model);
        Communication link;
        matrixOutputList = {3};
        // The first build must succeed. Otherwise an empty matrixTextList after the second build
        // would not show that a build which finds nothing clears the earlier texts.
        QVERIFY(!link.buildMatrixCommand(matrixJob("DVI", "ANTAI", "", 2)).isEmpty());
        QVERIFY(link.buildMatrixCommand(matrixJob(type, model, "1", 2)).isEmpty());
        QVERIFY(link.matrixTextList.isEmpty());

        // buildPlanCommand takes the job, a scene number and a mode. Here scene 1 is saved with
        // mode 0, and YJ has a scene command, so texts are left behind for the next call to clear.
        QVERIFY(!link.buildPlanCommand(matrixJob("DVI", "YJ", "", 0), 1, 0).isEmpty());
        QVERIFY(link.buildPlanCommand(matrixJob(type, model, "1", 0), 1, 1).isEmpty());
        QVERIFY(link.matrixTextList.isEmpty());

        // matrixTourStep takes a tour, an input and a first and last output. Input 1 over outputs
        // 1 to 2 must report no tour command for every pair above.
        QCOMPARE(matrixTourStep(matrixTour(type, model, "1"), 1, 1, 2).hasTourCommand, false);
    }

    void sceneWithoutCommandClearsTheTexts()
    {
        Communication link;
        QVERIFY(!link.buildPlanCommand(matrixJob("DVI", "YJ", "", 0), 1, 0).isEmpty());
        // LANMA has no scene command under DVI. The empty result must still wipe the YJ text from
        // the previous call.
        QVERIFY(link.buildPlanCommand(matrixJob("DVI", "LANMA", "", 0), 1, 1).isEmpty());
        QVERIFY(link.matrixTextList.isEmpty());
    }

    // A refused command leaves neither frame nor text, so frames and texts
    // still pair up one to one.
    void refusedCommandLeavesNoText()
    {
        Communication link;
        // Output 300 does not fit LANMA's output field and is refused, while outputs 3 and 4 still
        // build. This leaves two frames, two texts and exactly one refusal.
        matrixOutputList = {3, 300, 4};
        // Created before the build, so that the refusal made during the build is the one counted.
        RefusalLog log;
        const QList<QByteArray> frames = link.buildMatrixCommand(matrixJob("DVI", "LANMA", "1", 2));
        QCOMPARE(frames.size(), link.matrixTextList.size());
        QCOMPARE(link.matrixTextList, (QStringList{"FF01050203AA", "FF01050204AA"}));
        QCOMPARE(log.refusals.size(), 1);
        QVERIFY(log.refusals.first().contains(QLatin1String("DVI LANMA")));
    }

    void eachLinkKeepsItsOwnTexts()
    {
        Communication video;
        Communication rgb;
        matrixOutputList = {1};
        video.buildMatrixCommand(matrixJob("DVI", "YJ", "", 2));
        // Each link builds once. Each matrixTextList must hold only its own link's text, so one
        // link's build does not touch the other's list.
        rgb.buildMatrixCommand(matrixJob("DVI", "CZ-DVI", "", 2));
        QCOMPARE(video.matrixTextList, QStringList{"2*1%"});
        QCOMPARE(rgb.matrixTextList, QStringList{"2,1,V"});
    }

    void readsTheJobsOwnAddress()
    {
        Communication link;
        matrixOutputList = {3};
        MATRIXCONFIGDATA job = matrixJob("DVI", "LANMA", "7", 2);
        // Every other address field is set to 8. The byte 07 in the expected frame therefore shows
        // that a DVI job takes the address given to matrixJob, not any of these fields.
        job.hdmiId = job.vgaId = job.videoId = QStringLiteral("8");
        QCOMPARE(link.buildMatrixCommand(job), hexFrames({"FF 07 05 02 03 AA"}));
        MATRIXBROWSEDATA tour = matrixTour("DVI", "LANMA", "7");
        tour.hdmiId = tour.vgaId = tour.videoId = QStringLiteral("8");
        // The same check for a tour: input 2, outputs 3 to 3, and again 07 rather than 08.
        QCOMPARE(matrixTourStep(tour, 2, 3, 3).texts, QStringList{"FF07050203AA"});
    }

    // What the send loop writes and logs for a built matrix job.
    void framesLeaveTheLinkWithTheirTexts()
    {
        PtyReceiver pty;
        // The pseudo-terminal must exist before its path can be opened as the link's serial port.
        QVERIFY(pty.isValid());
        Communication link;
        // Default port settings are enough, because the test compares only the bytes that arrive.
        QVERIFY(link.openSerialPort(PORTCONFIGDATA{}, pty.path()));
        portOpen = true;
        networkMode = false;
        QSignalSpy reports(&link, &Communication::sendComData);

        matrixOutputList = {3, 4};
        const QList<QByteArray> frames = link.buildMatrixCommand(matrixJob("DVI", "DVI06", "1", 2));
        // DVI06 is a hex protocol, so each 16-character text goes out as 8 bytes; the two outputs
        // make 16 bytes in all.
        link.sendCommandList(frames, 0, true);

        // A5+00+01+01+03+02+02 = AE, and with output 4: AF
        const QByteArray expected = QByteArray::fromHex("A5 00 01 01 03 02 02 AE A5 00 01 01 04 02 02 AF");
        // Waits until all 16 bytes have arrived, so the comparison does not run on a partial read.
        QVERIFY(pty.waitForBytes(expected.size()));
        QCOMPARE(pty.all(), expected);
        // One report per frame, each carrying that frame's text as its first argument. The third
        // argument of the second report is true.
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.at(0).at(0).toString(), QString("A5000101030202AE"));
        QCOMPARE(reports.at(1).at(0).toString(), QString("A5000101040202AF"));
        QCOMPARE(reports.at(1).at(2).toBool(), true);
        link.closeSerialPort();
        // Resets the global so that later code finds no port marked as open.
        portOpen = false;
    }
};

QTEST_GUILESS_MAIN(TestMatrixBuilders)
#include "tst_matrixprotocol_builders.moc"
