#include "mainwindowfixture.h"
#include "messagebox.h"
#include "receivers.h"
#include "signalclose.h"
#include "timingsetwindows.h"
#include "warningcapture.h"
#include "watchdog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

// A kill, a Ctrl+C or a closed terminal, raised in this very process while
// the main window runs in the application's main loop as main() runs it: the
// console ends as through the title bar's close. The processor is a
// QTcpServer on 127.0.0.1.
class TestSignalClose : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TcpReceiver> tcp;
    std::unique_ptr<MainWindowFixture> f;

    void addSignalRows()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    // The main loop, as main() runs it; a close that never comes ends the run.
    int runMainLoop()
    {
        Watchdog watchdog("the console's main loop after a signal", 60);
        return QApplication::exec();
    }
    TimingSetWindows *timingWindow() const
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *timing = qobject_cast<TimingSetWindows *>(window))
                return timing;
        return nullptr;
    }
    // A session's changes: the black skin, and an open tool window with an edit.
    void changeTheSession()
    {
        auto *skinButton = f->child<QToolButton>("skin_btn");
        QVERIFY(skinButton && skinButton->menu() && skinButton->menu()->actions().size() == 2);
        skinButton->menu()->actions().at(1)->trigger();
        f->window->showTimingSetWindow();
        TimingSetWindows *timing = timingWindow();
        QVERIFY(timing && timing->isVisible());
        timing->findChild<QSpinBox *>("bhour_sb")->setValue(7);
    }
    void checkTheSessionWasWritten()
    {
        QVERIFY(!f->window->isVisible());
        QVERIFY(!timingWindow()->isVisible());
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("MainSetting/Skin").toInt(), 1);
        QCOMPARE(ini.value("TimingConfig/StartHour").toInt(), 7);
    }

private slots:
    void init()
    {
        tcp.reset(new TcpReceiver);
        f.reset(new MainWindowFixture);
    }
    void cleanup()
    {
        f.reset();
        tcp.reset();
        GlobalObject::loadSkin(blueSkinPath);
    }

    // A linked scene tour: the matrix part goes, then a one-second wait for the
    // matrix's response, then the wall part. The signal comes as the matrix
    // part arrives; the wall part never goes out.
    void signalDuringATourEndsTheConsoleLikeItsClose_data() { addSignalRows(); }
    void signalDuringATourEndsTheConsoleLikeItsClose()
    {
        QFETCH(int, signalNumber);
        {
            QSettings ini(f->iniPath(), QSettings::IniFormat);
            ini.setValue("MatrixConfig/ResponseTime", 1000);
            ini.setValue("MatrixConfig/IntervalTime", 0);
            ini.setValue("MatrixConfig/priority", 1);
        }
        f->writeTcpSettings(tcp->port());
        closeOnTerminationSignals(f->open());
        f->click("port_open_btn");
        QVERIFY(portOpen && networkMode);
        QVERIFY(tcp->waitForPeer());
        f->child<QComboBox>("signal_type_cb")->setCurrentIndex(2); // DVI
        f->child<QCheckBox>("link_cb")->setChecked(true);
        f->child<QSpinBox>("scene_sec")->setValue(1);
        changeTheSession();
        if (QTest::currentTestFailed())
            return;

        bool raised = false;
        connect(tcp->peer, &QTcpSocket::readyRead, this, [&] {
            if (!raised)
                raised = ::kill(::getpid(), signalNumber) == 0;
        });
        f->click("beginplan_btn");
        QCOMPARE(runMainLoop(), 0);

        QVERIFY(raised);
        checkTheSessionWasWritten();
        // Whatever a step still under way would have written has long arrived by then.
        QTest::qWait(400);
        const QByteArray received = tcp->all();
        QVERIFY(!received.isEmpty());
        QVERIFY2(!received.contains(QByteArray::fromHex("C6")), received.toHex().constData());
    }

    // A prompt runs its own loop inside the main loop; the signal ends both.
    void signalDuringAPromptEndsTheConsole()
    {
        QTcpServer refusing;
        QVERIFY(refusing.listen(QHostAddress::LocalHost, 0));
        const quint16 closedPort = refusing.serverPort();
        refusing.close();
        f->writeTcpSettings(closedPort);
        closeOnTerminationSignals(f->open());
        changeTheSession();
        if (QTest::currentTestFailed())
            return;

        QTimer::singleShot(0, this, [this] { f->click("port_open_btn"); });
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&watch] {
            if (qobject_cast<MessageBox *>(QApplication::activeModalWidget())) {
                watch.stop();
                ::kill(::getpid(), SIGTERM);
            }
        });
        watch.start(10);
        QCOMPARE(runMainLoop(), 0);

        QVERIFY(!watch.isActive());
        QVERIFY(!portOpen);
        checkTheSessionWasWritten();
    }

    // config.ini has become a folder since the start, which stops root too.
    // The close writes the main settings and the group of every open tool
    // window, each on its own, and says once that they were not saved; the
    // console ends all the same.
    void unsavedSettingsAreSaidOnce_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("the title bar's close") << 0;
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void unsavedSettingsAreSaidOnce()
    {
        QFETCH(int, signalNumber);
        TQ5500_Windows *window = f->open();
        closeOnTerminationSignals(window);
        for (auto show : {&TQ5500_Windows::showPortSetWindow, &TQ5500_Windows::showMatrixSetWindow,
                          &TQ5500_Windows::showAboutWindow, &TQ5500_Windows::showAdderSetWindow,
                          &TQ5500_Windows::showTimingSetWindow, &TQ5500_Windows::showFontSetWindow,
                          &TQ5500_Windows::showImageAdjustWindow, &TQ5500_Windows::showAlienAdjustWindow,
                          &TQ5500_Windows::showEdgeMeltingWindow})
            (window->*show)();
        QVERIFY(timingWindow()->isVisible());
        QFile::remove(f->iniPath());
        QVERIFY(QDir().mkpath(f->iniPath()));

        WarningCapture capture("Settings not saved");
        if (signalNumber == 0) {
            window->close();
        } else {
            QTimer::singleShot(0, this, [signalNumber] { ::kill(::getpid(), signalNumber); });
            QCOMPARE(runMainLoop(), 0);
        }
        QVERIFY(!window->isVisible());
        QVERIFY(!timingWindow()->isVisible());
        const QString warning = QStringLiteral("Settings not saved: %1 cannot be written (a folder has taken its place)");
        QCOMPARE(capture.warnings, QStringList{warning.arg(f->iniPath())});
    }
};

QTEST_MAIN(TestSignalClose)
#include "tst_signalclose.moc"
