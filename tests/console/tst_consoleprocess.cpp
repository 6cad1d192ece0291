#include "consoleinstallation.h"
#include "filenodes.h"
#include "receivers.h"
#include "unprivileged.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
// A start that does not show within this has failed; the machine may be busy.
constexpr int startTimeoutMs = 60000;

// The console run in its installation, headless; its output is kept apart.
// Run as an unprivileged user, the installation is given to that user first,
// as an operator's own installation belongs to the operator.
class Console
{
public:
    Console(const Installation &installation, const QString &loggingRules = QString(),
            std::optional<UnprivilegedUser> user = std::nullopt)
    {
        QProcessEnvironment environment = headlessEnvironment();
        // Without it Qt warns at every start, which shows that warnings still print.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!loggingRules.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        if (user) {
            environment.insert(QStringLiteral("HOME"), installation.path());
            if (!giveToUser(installation.path(), *user))
                return;
        }
        process.user = user;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(installation.path());
        process.start(installation.executable(), QStringList());
    }
    ~Console()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    bool signal(int number) { return ::kill(pid_t(process.processId()), number) == 0; }
    // Whether the console has a handler of its own for the signal now.
    bool catches(int number) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
        return false;
    }
    // Whether the console has mapped a shared object whose path holds the
    // text: the platform plugin, for one, while the application object is made.
    bool hasMapped(const char *name) const
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
    }
    bool ended() { return process.waitForFinished(startTimeoutMs); }
    // Ended by itself, with its exit status.
    bool exitedWith(int status) const
    {
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == status;
    }
    QString describe() const
    {
        return QStringLiteral("exit status %1 (%2)")
            .arg(process.exitCode())
            .arg(process.exitStatus() == QProcess::NormalExit ? "exited" : "killed");
    }

    ProcessAsUser process;
};

// The link opened at start means the window has been built and shown.
bool shownWithItsLink(Console &console, TcpReceiver &receiver)
{
    return console.process.waitForStarted(startTimeoutMs) && receiver.waitForPeer(startTimeoutMs);
}

// Polled without running events, closely enough to catch a moment of the
// start that lasts a few milliseconds.
bool pollUntil(const std::function<bool()> &reached)
{
    QElapsedTimer clock;
    clock.start();
    while (!reached()) {
        if (clock.hasExpired(startTimeoutMs))
            return false;
        ::usleep(200);
    }
    return true;
}

// Whether the console connected at all. Once it has ended, a connection it
// made waits in the listener's queue if no event has taken it yet.
bool everConnected(TcpReceiver &receiver)
{
    return receiver.peer != nullptr || receiver.server.waitForNewConnection(0);
}

// Read by the test, written by the console: a FIFO reports a hang-up once a
// writer has come and gone, and keeps reporting it.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &path)
    {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
            fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    }
    ~FifoWatch()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool isValid() const { return fd >= 0; }
    bool openedAndClosed() const
    {
        pollfd watch{fd, POLLIN, 0};
        return ::poll(&watch, 1, 0) == 1 && (watch.revents & POLLHUP);
    }

private:
    int fd = -1;
};

// The warnings about unsaved settings a console printed.
QStringList unsavedSettingsWarnings(Console &console)
{
    QStringList said;
    for (const QByteArray &line : console.process.readAllStandardError().split('\n'))
        if (line.startsWith("Settings not saved"))
            said << QString::fromLocal8Bit(line);
    return said;
}

// Where config.ini may lead, other than to a regular file.
enum class NoFile { FifoInItsPlace, LinkToAFifo, LinkToADevice };

} // namespace
Q_DECLARE_METATYPE(NoFile)

class TestConsoleProcess : public QObject
{
    Q_OBJECT
private:
    void addSignalRows()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    // What the main window's close writes into a config.ini that had no such group.
    void checkTheMainSettingsWereWritten(const Installation &installation)
    {
        QVERIFY2(installation.groups().contains("MainSetting"), qPrintable(installation.groups().join(' ')));
        QSettings ini(installation.iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("MainSetting/Language").toInt(), 2);
        QCOMPARE(ini.value("MainSetting/Skin").toInt(), 0);
        QCOMPARE(ini.beginReadArray("MainSetting/SceneList"), 16);
        ini.endArray();
    }

private slots:
    void signalEndsTheConsoleLikeItsClose_data() { addSignalRows(); }
    void signalEndsTheConsoleLikeItsClose()
    {
        QFETCH(int, signalNumber);
        Installation installation;
        QVERIFY(installation.isValid());
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());
        QVERIFY(!installation.groups().contains("MainSetting"));

        Console console(installation);
        QVERIFY(shownWithItsLink(console, receiver));
        QVERIFY(console.signal(signalNumber));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));
        checkTheMainSettingsWereWritten(installation);
        QVERIFY(receiver.all().isEmpty());
    }

    // The processor's port is no serial line (a FIFO): the console opens it,
    // cannot set it up, closes it and prompts. The prompt runs its loop before
    // the main loop has begun, and the signal comes to that loop. It ends the
    // console all the same.
    void signalDuringTheStartPromptEndsTheConsole()
    {
        Installation installation;
        QVERIFY(installation.isValid());
        const QString port = installation.path() + "/not-a-serial-line";
        FifoWatch fifo(port);
        QVERIFY(fifo.isValid());
        {
            QSettings ini(installation.iniPath(), QSettings::IniFormat);
            ini.beginGroup("PortConfig");
            ini.setValue("ConMethod", 0);
            ini.setValue("LPort", 0);
            ini.setValue("AutoOpen", 1);
            ini.beginWriteArray("ComList");
            ini.setArrayIndex(0);
            ini.setValue("Com", port);
            ini.endArray();
        }

        Console console(installation);
        QVERIFY(console.process.waitForStarted(startTimeoutMs));
        // The port was tried, so the window stands; the prompt's loop is the
        // first to run after it.
        QVERIFY(pollUntil([&] { return fifo.openedAndClosed(); }));
        QVERIFY(console.signal(SIGTERM));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));
        checkTheMainSettingsWereWritten(installation);
    }

    // A signal at any moment of a start ends it with status 0. One that comes
    // before the window stands ends the start there: no window, no link, no
    // prompt, nothing written. Whether a later one still found the window
    // unbuilt shows in config.ini, which only the window's close writes.
    void signalDuringTheStartEndsItInOrder_data()
    {
        QTest::addColumn<QByteArray>("moment");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("beforeTheWindow");
        const QByteArray caught = "caught";
        const QByteArray application = "application";
        // main() catches the signals before it makes the application object.
        QTest::newRow("SIGTERM as soon as it is caught") << caught << 0 << int(SIGTERM) << true;
        QTest::newRow("SIGINT as soon as it is caught") << caught << 0 << int(SIGINT) << true;
        QTest::newRow("SIGHUP as soon as it is caught") << caught << 0 << int(SIGHUP) << true;
        QTest::newRow("SIGTERM as the application is made") << application << 0 << int(SIGTERM) << true;
        QTest::newRow("SIGINT as the application is made") << application << 0 << int(SIGINT) << true;
        // Then the window is built, in a few hundred milliseconds on a quiet machine.
        for (const int delayMs : {30, 80, 150, 250, 400, 700})
            QTest::newRow(qPrintable(QStringLiteral("SIGTERM %1 ms after").arg(delayMs)))
                << application << delayMs << int(SIGTERM) << false;
    }
    void signalDuringTheStartEndsItInOrder()
    {
        QFETCH(QByteArray, moment);
        QFETCH(int, delayMs);
        QFETCH(int, signalNumber);
        QFETCH(bool, beforeTheWindow);
        Installation installation;
        QVERIFY(installation.isValid());
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());
        const QByteArray iniBefore = installation.iniBytes();

        Console console(installation);
        QVERIFY(console.process.waitForStarted(startTimeoutMs));
        QVERIFY(pollUntil([&] {
            return moment == "caught" ? console.catches(signalNumber) : console.hasMapped("libqoffscreen");
        }));
        QThread::msleep(ulong(delayMs));
        QVERIFY(console.signal(signalNumber));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));

        const bool stood = installation.groups().contains("MainSetting");
        if (beforeTheWindow)
            QVERIFY(!stood);
        if (!stood) {
            QCOMPARE(installation.iniBytes(), iniBefore);
            QVERIFY(!everConnected(receiver));
        }
    }

    // Started with SIGHUP ignored (nohup): it stays ignored from the first
    // moment on, and SIGTERM still ends the console.
    void signalIgnoredAtStartStaysIgnored()
    {
        Installation installation;
        QVERIFY(installation.isValid());
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());

        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        struct sigaction before {};
        QCOMPARE(sigaction(SIGHUP, &ignore, &before), 0);
        Console console(installation);
        const bool started = console.process.waitForStarted(startTimeoutMs);
        sigaction(SIGHUP, &before, nullptr);
        QVERIFY(started);

        QVERIFY(pollUntil([&] { return console.catches(SIGTERM); }));
        QVERIFY(!console.catches(SIGHUP));
        QVERIFY(console.signal(SIGHUP));
        QVERIFY(receiver.waitForPeer(startTimeoutMs));
        QVERIFY(console.signal(SIGTERM));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));
        checkTheMainSettingsWereWritten(installation);
    }

    // Two signals at once: the second ends the console before it has closed,
    // or before the start it interrupts has ended.
    void secondSignalEndsAtOnce_data()
    {
        QTest::addColumn<bool>("windowStands");
        QTest::newRow("once the window stands") << true;
        QTest::newRow("as soon as they are caught") << false;
    }
    void secondSignalEndsAtOnce()
    {
        QFETCH(bool, windowStands);
        Installation installation;
        QVERIFY(installation.isValid());
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());

        Console console(installation);
        if (windowStands)
            QVERIFY(shownWithItsLink(console, receiver));
        else
            QVERIFY(console.process.waitForStarted(startTimeoutMs)
                    && pollUntil([&] { return console.catches(SIGINT); }));
        // Stopped, both wait for it; they are handled as soon as it goes on.
        QVERIFY(console.signal(SIGSTOP));
        QVERIFY(console.signal(SIGTERM));
        QVERIFY(console.signal(SIGINT));
        QVERIFY(console.signal(SIGCONT));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(128 + SIGTERM) || console.exitedWith(128 + SIGINT), qPrintable(console.describe()));
        QVERIFY(!installation.groups().contains("MainSetting"));
    }

    // config.ini can no longer be written when the signal comes: the console
    // says so once, naming the file and why, and still ends with status 0.
    // A folder in its place stops root too; permission bits do not, so as
    // root the console runs as an unprivileged user for them.
    void unsavedSettingsAreSaidOnSignal_data()
    {
        QTest::addColumn<bool>("becomesAFolder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("config.ini became a folder") << true << "a folder has taken its place";
        QTest::newRow("config.ini became read-only") << false << "the file is read-only";
    }
    void unsavedSettingsAreSaidOnSignal()
    {
        QFETCH(bool, becomesAFolder);
        QFETCH(QString, reason);
        Installation installation;
        QVERIFY(installation.isValid());
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());
        const std::optional<UnprivilegedUser> user = becomesAFolder ? std::nullopt : unprivilegedUserForRoot();

        Console console(installation, QString(), user);
        QVERIFY(shownWithItsLink(console, receiver));
        if (becomesAFolder) {
            QVERIFY(QFile::remove(installation.iniPath()));
            QVERIFY(QDir().mkpath(installation.iniPath()));
        } else {
            QVERIFY(QFile::setPermissions(installation.iniPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            QFile ini(installation.iniPath());
            if (!user && ini.open(QIODevice::ReadWrite))
                QSKIP("permission bits do not stop this user's writes, and there is no unprivileged user");
        }
        QVERIFY(console.signal(SIGTERM));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));
        QCOMPARE(unsavedSettingsWarnings(console),
                 QStringList{QStringLiteral("Settings not saved: %1 cannot be written (%2)")
                                 .arg(installation.iniPath(), reason)});
    }

    // config.ini leads to a FIFO or a device when the signal comes (as after
    // `ln -s /dev/null config.ini`): the close neither waits on the FIFO nor
    // puts a file in the node's place. It says once that the settings were
    // not saved and ends with status 0. Until then config.ini was a link to
    // a regular file, whose settings the start took.
    void closeLeavesANodeThatIsNoFile_data()
    {
        QTest::addColumn<NoFile>("noFile");
        QTest::newRow("a FIFO in its place") << NoFile::FifoInItsPlace;
        QTest::newRow("a link to a FIFO") << NoFile::LinkToAFifo;
        QTest::newRow("a link to a device") << NoFile::LinkToADevice;
    }
    void closeLeavesANodeThatIsNoFile()
    {
        QFETCH(NoFile, noFile);
        Installation installation;
        QVERIFY(installation.isValid());
        const QString kept = installation.path() + "/kept.ini";
        const QString node = installation.path() + "/node";
        if (noFile == NoFile::LinkToADevice && !makeNullDevice(node))
            QSKIP("the system refuses to make a device node here");
        if (noFile == NoFile::LinkToAFifo)
            QVERIFY(makeFifo(node));
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());
        QVERIFY(QFile::rename(installation.iniPath(), kept));
        QVERIFY(QFile::link("kept.ini", installation.iniPath()));

        Console console(installation);
        QVERIFY(shownWithItsLink(console, receiver));
        QVERIFY(QFile::remove(installation.iniPath()));
        if (noFile == NoFile::FifoInItsPlace)
            QVERIFY(makeFifo(installation.iniPath()));
        else
            QVERIFY(QFile::link("node", installation.iniPath()));
        const auto itself = nodeIdentity(installation.iniPath(), false);
        const auto target = nodeIdentity(installation.iniPath(), true);

        QVERIFY(console.signal(SIGTERM));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));
        QVERIFY(nodeIdentity(installation.iniPath(), false) == itself);
        QVERIFY(nodeIdentity(installation.iniPath(), true) == target);
        QCOMPARE(unsavedSettingsWarnings(console),
                 QStringList{QStringLiteral("Settings not saved: %1 cannot be written (it is not a regular file)")
                                 .arg(installation.iniPath())});
        QVERIFY(!QFile::exists(installation.iniPath() + ".lock"));
    }

    // The terminal shows warnings, and debug lines only when the developer asks for them.
    void debugOutputShowsOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("shown");
        QTest::newRow("by default") << QString() << false;
        QTest::newRow("default.debug=true") << "default.debug=true" << true;
    }
    void debugOutputShowsOnlyWhenAskedFor()
    {
        QFETCH(QString, rules);
        QFETCH(bool, shown);
        Installation installation;
        QVERIFY(installation.isValid());
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());
        // The first start makes database.db, with a debug line for each
        // table; a later one finds its tables in the schema, without a failing
        // statement, so it has no debug line of its own.
        for (int start = 0; start < 2; ++start) {
            Console console(installation, rules);
            QVERIFY(shownWithItsLink(console, receiver));
            receiver.peer = nullptr; // the next start connects anew
            QVERIFY(console.signal(SIGTERM));
            QVERIFY(console.ended());
            QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));
            const QByteArray errors = console.process.readAllStandardError();
            if (start == 0)
                QCOMPARE(errors.contains("创建成功,插入初始数据"), shown);
            else
                QVERIFY2(!errors.contains("already exists"), errors.constData());
            QVERIFY2(errors.contains("XDG_RUNTIME_DIR not set"), errors.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestConsoleProcess)
#include "tst_consoleprocess.moc"
