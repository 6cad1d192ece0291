/*
 * Exercises the debug tool window where a hex command is typed and sent to a device link. Each
 * test gets a fresh window from init, opens the shared spliceLink and videoMatrixLink on
 * pseudo-terminals or a local TCP server, types a command, clicks Send and then checks both the
 * result text and the exact bytes that arrived. The global portOpen and networkMode flags decide
 * what the window treats as open, apart from the links themselves, so cleanup clears them and
 * closes every link before the next test. When a test must prove that nothing was written, it
 * writes the marker afterwards and checks that the marker is the only thing received.
 */
#include "communication.h"
#include "debugwindows.h"
#include "globalobject.h"
#include "contexttranslator.h"
#include "receivers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

namespace {
// Looks a control up by its object name. qFatal stops the whole run when the name is missing, so a
// renamed control in the form fails at once instead of crashing on a null pointer later.
template <class T>
T *child(const QWidget &window, const char *name)
{
    T *widget = window.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// A short command sent after the one under test: if it is the first thing to
// arrive, the command under test wrote nothing.
const QByteArray marker = QByteArray::fromHex("A55A");

} // namespace

class TestDebugWindows : public QObject
{
    Q_OBJECT
private slots:
    // The flags are cleared before the window is built, so every test starts with the window
    // seeing closed links in serial mode.
    void init()
    {
        portOpen = false;
        networkMode = false;
        window.reset(new DebugWindows);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // The window goes first, then the flags and links, so that no test's open port or socket
        // carries over into the next one.
        window.reset();
        portOpen = false;
        networkMode = false;
        spliceLink->closeSerialPort();
        spliceLink->closeSocket();
        videoMatrixLink->closeSerialPort();
    }

    void followsTheToolWindowPattern()
    {
        // Qt adds the window type itself to a widget without a parent.
        QCOMPARE(window->windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
        QCOMPARE(window->property("CanMove").toBool(), true);
        QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!child<QPushButton>(*window, "close_pbtn")->icon().isNull());
        QCOMPARE(child<QLabel>(*window, "label_2")->text(), QString::fromUtf8("for example\uFF1AC6 11 22 20 02 BB"));
        QCOMPARE(child<QLabel>(*window, "label_2")->styleSheet(), QStringLiteral("color:red;"));

        // Both close controls are tried in turn, and showWindow is called each time to bring the
        // window back; it must also give keyboard focus to the command line.
        for (const char *closer : {"close_pbtn", "close_btn"}) {
            window->showWindow();
            QVERIFY(window->isVisible());
            QCOMPARE(window->focusWidget(), child<QLineEdit>(*window, "command_le"));
            QTest::mouseClick(child<QPushButton>(*window, closer), Qt::LeftButton);
            QVERIFY2(!window->isVisible(), closer);
        }
    }

    void serialLinkGetsExactlyTheTypedBytes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("bytes");
        // Blanks may stand anywhere between two-digit pairs and case does not matter; the bytes
        // sent are just the pairs.
        QTest::newRow("example frame") << "C6 11 22 20 02 BB" << QByteArray::fromHex("C611222002BB");
        QTest::newRow("lower case, no blanks") << "c6112220" << QByteArray::fromHex("C6112220");
        QTest::newRow("blanks around the pairs") << "  C6  00 " << QByteArray::fromHex("C600");
    }
    void serialLinkGetsExactlyTheTypedBytes()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);

        PtyReceiver processor;
        PtyReceiver matrix;
        QVERIFY(processor.isValid() && matrix.isValid());
        // A default PORTCONFIGDATA is passed and the receiver's pseudo-terminal path is used in
        // place of a real device.
        QVERIFY(spliceLink->openSerialPort(PORTCONFIGDATA{}, processor.path()));
        QVERIFY(videoMatrixLink->openSerialPort(PORTCONFIGDATA{}, matrix.path()));
        // The window goes by this flag, not by the links, so it is set only once both links are
        // open.
        portOpen = true;

        QLineEdit *line = child<QLineEdit>(*window, "command_le");
        QTest::keyClicks(line, command);
        QTest::mouseClick(child<QPushButton>(*window, "send_btn"), Qt::LeftButton);

        // The result word is already there right after the click, before the bytes have been read
        // on the other side.
        QCOMPARE(child<QTextBrowser>(*window, "result_tb")->toPlainText(), QStringLiteral("success!"));
        // The wait returns once at least this many bytes have arrived. all() then compares
        // everything received so far, so a stray extra byte would fail.
        QVERIFY(processor.waitForBytes(bytes.size()));
        QCOMPARE(processor.all(), bytes);
        // The command stays for the next press of Send.
        QCOMPARE(line->text(), command);

        // The matrix link is never used: the first thing on it is our own marker.
        videoMatrixLink->writeDebugData(marker);
        // Had the command also gone to the matrix link, its bytes would arrive ahead of the marker
        // and the compare would fail.
        QVERIFY(matrix.waitForBytes(marker.size()));
        QCOMPARE(matrix.all(), marker);
    }

    void refusedCommandsWriteNothing_data()
    {
        QTest::addColumn<bool>("linkOpen");
        QTest::addColumn<QString>("command");
        // The link is open even in this row, but portOpen stays false, so the refusal comes from
        // the flag alone.
        QTest::newRow("links closed") << false << "C6 11 22 20 02 BB";
        // Every malformed line is refused as a whole; no leading part of it may reach the port.
        QTest::newRow("odd digit count") << true << "C6 11 2";
        QTest::newRow("blank inside a pair") << true << "C6 1 1";
        QTest::newRow("non-hex character") << true << "C6 1G";
        QTest::newRow("comma separators") << true << "C6,11";
        QTest::newRow("blanks only") << true << "   ";
    }
    void refusedCommandsWriteNothing()
    {
        QFETCH(bool, linkOpen);
        QFETCH(QString, command);

        PtyReceiver processor;
        QVERIFY(spliceLink->openSerialPort(PORTCONFIGDATA{}, processor.path()));
        portOpen = linkOpen;

        QTest::keyClicks(child<QLineEdit>(*window, "command_le"), command);
        QTest::mouseClick(child<QPushButton>(*window, "send_btn"), Qt::LeftButton);
        QCOMPARE(child<QTextBrowser>(*window, "result_tb")->toPlainText(), QStringLiteral("failed!"));

        // The flag is set back to open before the marker is written. Any bytes from the refused
        // command would then show up ahead of the marker.
        portOpen = true;
        spliceLink->writeDebugData(marker);
        QVERIFY(processor.waitForBytes(marker.size()));
        QCOMPARE(processor.all(), marker);
    }

    void emptyLineAndEnterChangeNothing()
    {
        PtyReceiver processor;
        QVERIFY(spliceLink->openSerialPort(PORTCONFIGDATA{}, processor.path()));
        portOpen = true;
        QLineEdit *line = child<QLineEdit>(*window, "command_le");
        QTextBrowser *result = child<QTextBrowser>(*window, "result_tb");

        // Send on an empty line leaves the result box empty; it does not report "failed!".
        QTest::mouseClick(child<QPushButton>(*window, "send_btn"), Qt::LeftButton);
        QCOMPARE(result->toPlainText(), QString());

        QTest::keyClicks(line, "C6 11");
        // Return in the command line does not send: the result stays empty even though a valid
        // command was typed.
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(result->toPlainText(), QString());

        // showFeedback(true) puts "success!" in the box directly. The following Send on an empty
        // line must leave that word as it is.
        window->showFeedback(true);
        line->clear();
        QTest::mouseClick(child<QPushButton>(*window, "send_btn"), Qt::LeftButton);
        QCOMPARE(result->toPlainText(), QStringLiteral("success!"));

        // Neither the empty Send nor the Return press wrote anything, so the marker is the first
        // arrival.
        spliceLink->writeDebugData(marker);
        QVERIFY(processor.waitForBytes(marker.size()));
        QCOMPARE(processor.all(), marker);
    }

    // The result box is overwritten on each press, never appended to. The refused press in the
    // middle sends nothing, so three successful presses give exactly three copies of the command.
    void eachSendReplacesTheWord()
    {
        PtyReceiver processor;
        QVERIFY(spliceLink->openSerialPort(PORTCONFIGDATA{}, processor.path()));
        QLineEdit *line = child<QLineEdit>(*window, "command_le");
        QTextBrowser *result = child<QTextBrowser>(*window, "result_tb");
        QPushButton *send = child<QPushButton>(*window, "send_btn");
        QTest::keyClicks(line, "C6 11");

        portOpen = true;
        QTest::mouseClick(send, Qt::LeftButton);
        QCOMPARE(result->toPlainText(), QStringLiteral("success!"));
        // Only the flag changes here; the link stays open, so the refusal comes from portOpen
        // alone.
        portOpen = false;
        QTest::mouseClick(send, Qt::LeftButton);
        QCOMPARE(result->toPlainText(), QStringLiteral("failed!"));
        portOpen = true;
        QTest::mouseClick(send, Qt::LeftButton);
        QTest::mouseClick(send, Qt::LeftButton);
        QCOMPARE(result->toPlainText(), QStringLiteral("success!"));

        QVERIFY(processor.waitForBytes(6));
        // Six bytes: the two-byte command from each of the three successful presses, in order.
        QCOMPARE(processor.all(), QByteArray::fromHex("C611C611C611"));
    }

    void networkModeWritesToTheSocketOnly()
    {
        TcpReceiver processor;
        PtyReceiver serial;
        QVERIFY(spliceLink->connectToServer(QStringLiteral("127.0.0.1"), processor.port()));
        // Waits until the receiver has accepted the connection, so the command cannot be sent
        // before there is a peer.
        QVERIFY(processor.waitForPeer());
        QVERIFY(spliceLink->openSerialPort(PORTCONFIGDATA{}, serial.path()));
        portOpen = true;
        // Both link kinds are open here, so networkMode alone decides the route, and the command
        // must go to the socket only.
        networkMode = true;

        QTest::keyClicks(child<QLineEdit>(*window, "command_le"), "C6 11 22 20 02 BB");
        QTest::mouseClick(child<QPushButton>(*window, "send_btn"), Qt::LeftButton);
        QCOMPARE(child<QTextBrowser>(*window, "result_tb")->toPlainText(), QStringLiteral("success!"));
        QVERIFY(processor.waitForBytes(6));
        QCOMPARE(processor.all(), QByteArray::fromHex("C611222002BB"));

        networkMode = false;
        // Written with networkMode cleared. If the command had also gone out on the serial link,
        // its bytes would arrive before the marker.
        spliceLink->writeDebugData(marker);
        QVERIFY(serial.waitForBytes(marker.size()));
        QCOMPARE(serial.all(), marker);
    }

    void lostSocketReportsFailure()
    {
        TcpReceiver processor;
        QVERIFY(spliceLink->connectToServer(QStringLiteral("127.0.0.1"), processor.port()));
        QVERIFY(processor.waitForPeer());
        // The socket is closed while the flags still claim an open network link. The send must
        // then report failure instead of success.
        spliceLink->closeSocket();
        portOpen = true;
        networkMode = true;

        QTest::keyClicks(child<QLineEdit>(*window, "command_le"), "C6 11");
        QTest::mouseClick(child<QPushButton>(*window, "send_btn"), Qt::LeftButton);
        QCOMPARE(child<QTextBrowser>(*window, "result_tb")->toPlainText(), QStringLiteral("failed!"));
    }

    void languageChangeKeepsCommandAndResult()
    {
        QLineEdit *line = child<QLineEdit>(*window, "command_le");
        QTest::keyClicks(line, "C6 11");
        // showFeedback(false) puts "failed!" in the box, so the test can check that retranslation
        // keeps it.
        window->showFeedback(false);

        // The translator covers only the "DebugWindows" context and wraps texts in angle brackets.
        // QTRY_COMPARE waits for the language-change event to be handled.
        ContextTranslator translator(QStringLiteral("DebugWindows"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QTRY_COMPARE(child<QLabel>(*window, "label_title")->text(), QStringLiteral("<Debug>"));
        // Removing the translator is a second language change, and the title must go back to the
        // plain text.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(child<QLabel>(*window, "label_title")->text(), QStringLiteral("Debug"));

        // Neither retranslation touched the typed command or the result word.
        QCOMPARE(line->text(), QStringLiteral("C6 11"));
        QCOMPARE(child<QTextBrowser>(*window, "result_tb")->toPlainText(), QStringLiteral("failed!"));
    }

private:
    // A window is built for each test in init and destroyed in cleanup.
    std::unique_ptr<DebugWindows> window;
};

// QTEST_MAIN gives the test a full application object, which the widgets need.
QTEST_MAIN(TestDebugWindows)
#include "tst_debugwindows.moc"
