#include "receivers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/types.h>
#include <unistd.h>

namespace {
// A start that does not show within this has failed; the machine may be busy.
constexpr int startTimeoutMs = 60000;

// An installation of the console as the run command makes one: the executable
// with its initial passwords and config.ini beside it, and the working
// directory there too, so database.db lies beside them. The executable finds
// its directory through its own path, so it is a hard link (or a copy), never
// a symbolic link.
class Installation
{
public:
    Installation()
    {
        const QString built = QStringLiteral(CONSOLE_EXECUTABLE);
        if (::link(QFile::encodeName(built).constData(), QFile::encodeName(executable()).constData()) != 0
            && !QFile::copy(built, executable()))
            return;
        QFile passwords(dir.filePath(QStringLiteral("initial-passwords")));
        if (!passwords.open(QIODevice::WriteOnly) || passwords.write("2468\n13579\n864200\n97531\n") <= 0)
            return;
        passwords.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        valid = true;
    }
    bool isValid() const { return valid; }
    QString executable() const { return dir.filePath(QStringLiteral("tilemind")); }
    QString iniPath() const { return dir.filePath(QStringLiteral("config.ini")); }
    QString path() const { return dir.path(); }

    // Opens the processor's TCP link at start, to the receiver's port.
    void autoOpenOverTcp(quint16 port) const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue("PortConfig/ConMethod", 1);
        ini.setValue("PortConfig/Addr", "127.0.0.1");
        ini.setValue("PortConfig/Port", QString::number(port));
        ini.setValue("PortConfig/AutoOpen", 1);
    }
    QStringList groups() const { return QSettings(iniPath(), QSettings::IniFormat).childGroups(); }

private:
    QTemporaryDir dir;
    bool valid = false;
};

// The console run in its installation, headless; its output is kept apart.
class Console
{
public:
    Console(const Installation &installation, const QString &loggingRules = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        // Without it Qt warns at every start, which shows that warnings still print.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!loggingRules.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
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

    QProcess process;
};

// The link opened at start means the window has been built and shown.
bool shownWithItsLink(Console &console, TcpReceiver &receiver)
{
    return console.process.waitForStarted(startTimeoutMs) && receiver.waitForPeer(startTimeoutMs);
}
} // namespace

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

    // The processor's port is missing: the prompt runs its loop before the
    // main loop has begun, and the signal comes to that loop. It ends the
    // console all the same.
    void signalDuringTheStartPromptEndsTheConsole()
    {
        Installation installation;
        QVERIFY(installation.isValid());
        {
            QSettings ini(installation.iniPath(), QSettings::IniFormat);
            ini.beginGroup("PortConfig");
            ini.setValue("ConMethod", 0);
            ini.setValue("LPort", 0);
            ini.setValue("AutoOpen", 1);
            ini.beginWriteArray("ComList");
            ini.setArrayIndex(0);
            ini.setValue("Com", installation.path() + "/no-such-adapter");
            ini.endArray();
        }

        Console console(installation);
        QVERIFY(console.process.waitForStarted(startTimeoutMs));
        // Caught from the window's construction on; the prompt's loop is the
        // first to run after it.
        QVERIFY(QTest::qWaitFor([&] { return console.catches(SIGTERM); }, startTimeoutMs));
        QVERIFY(console.signal(SIGTERM));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));
        checkTheMainSettingsWereWritten(installation);
    }

    // Two signals at once: the second ends the console before it has closed.
    void secondSignalEndsAtOnce()
    {
        Installation installation;
        QVERIFY(installation.isValid());
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());

        Console console(installation);
        QVERIFY(shownWithItsLink(console, receiver));
        // Stopped, both wait for it; they are handled as soon as it goes on.
        QVERIFY(console.signal(SIGSTOP));
        QVERIFY(console.signal(SIGTERM));
        QVERIFY(console.signal(SIGINT));
        QVERIFY(console.signal(SIGCONT));
        QVERIFY(console.ended());
        QVERIFY2(console.exitedWith(128 + SIGTERM) || console.exitedWith(128 + SIGINT), qPrintable(console.describe()));
        QVERIFY(!installation.groups().contains("MainSetting"));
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
        // The first start makes database.db; every later one finds its tables there.
        for (int start = 0; start < 2; ++start) {
            Console console(installation, rules);
            QVERIFY(shownWithItsLink(console, receiver));
            receiver.peer = nullptr; // the next start connects anew
            QVERIFY(console.signal(SIGTERM));
            QVERIFY(console.ended());
            QVERIFY2(console.exitedWith(0), qPrintable(console.describe()));
            if (start == 0)
                continue;
            const QByteArray errors = console.process.readAllStandardError();
            QCOMPARE(errors.contains("table usertype already exists"), shown);
            QVERIFY2(errors.contains("XDG_RUNTIME_DIR not set"), errors.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestConsoleProcess)
#include "tst_consoleprocess.moc"
