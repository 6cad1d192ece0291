#include "consoleinstallation.h"
#include "receivers.h"
#include "userdatabase.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include <sys/inotify.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
// A start that does not get this far within it has failed; the machine may be busy.
constexpr int startTimeoutMs = 60000;

// The tables and row counts in database.db, read through a connection of
// the test's own (which also rolls back what a killed start left half done):
// "userinfo 4 usertype 2", or "" for a file without tables.
QString tablesAndRows(const Installation &installation)
{
    QStringList found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-reader"));
        db.setDatabaseName(installation.database());
        if (!db.open())
            found << QStringLiteral("<cannot open>");
        QStringList tables = db.tables();
        tables.sort();
        for (const QString &table : qAsConst(tables)) {
            QSqlQuery count(db);
            count.exec(QStringLiteral("select count(*) from %1").arg(table));
            count.next();
            if (table != QStringLiteral("sqlite_sequence"))
                found << table << count.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-reader"));
    return found.join(' ');
}

// An inotify descriptor watching a directory for files made in it.
class Creations
{
public:
    explicit Creations(const QString &directory) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd >= 0 && inotify_add_watch(fd, QFile::encodeName(directory).constData(), IN_CREATE) < 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~Creations()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int descriptor() const { return fd; }
    // The names of the files made since the last call.
    QList<QByteArray> names() const
    {
        QList<QByteArray> made;
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(fd, buffer, sizeof buffer)) > 0) {
            for (const char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len > 0)
                    made << QByteArray(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return made;
    }

private:
    int fd;
};

// Starts the console and kills it (SIGKILL, as a crash or a power loss ends
// it) the given time after a file of that name is made in its working
// directory: database.db as it begins with the accounts, database.db-journal
// as it begins to write them. A file gone again by then is seen all the same.
// True once it has been killed so.
bool killFirstStart(const Installation &installation, const QByteArray &madeFile, int delayMs)
{
    const Creations creations(installation.path());
    if (creations.descriptor() < 0)
        return false;
    QSocketNotifier notifier(creations.descriptor(), QSocketNotifier::Read);
    QProcess process;
    process.setProcessEnvironment(headlessEnvironment());
    process.setWorkingDirectory(installation.path());
    QEventLoop loop;
    QTimer killer;
    killer.setSingleShot(true);
    killer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&killer, &QTimer::timeout, [&] { process.kill(); });
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        if (creations.names().contains(madeFile) && !killer.isActive()) {
            notifier.setEnabled(false);
            killer.start(delayMs);
        }
    });
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(startTimeoutMs, &loop, &QEventLoop::quit);
    process.start(installation.executable(), QStringList());
    loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::CrashExit;
}

// A whole start: the window stands once it has opened its link, and SIGTERM
// then ends it as the operator's close does.
bool normalStart(const Installation &installation)
{
    TcpReceiver receiver;
    installation.autoOpenOverTcp(receiver.port());
    QProcess process;
    process.setProcessEnvironment(headlessEnvironment());
    process.setWorkingDirectory(installation.path());
    process.start(installation.executable(), QStringList());
    const bool shown = process.waitForStarted(startTimeoutMs) && receiver.waitForPeer(startTimeoutMs);
    if (shown)
        ::kill(pid_t(process.processId()), SIGTERM);
    else
        process.kill();
    process.waitForFinished(startTimeoutMs);
    return shown && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The mode of the account each initial password logs in to, through the
// login's own lookup on the installation's database.db.
QStringList modesLoggedInTo(const Installation &installation)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(installation.path());
    QStringList modes;
    UserDatabase database;
    if (database.open()) {
        for (const QString &password : installedInitialPasswords())
            modes << database.accountByPassword(password).value(QStringLiteral("mode"), QStringLiteral("none"));
    }
    database.close();
    QDir::setCurrent(previous);
    return modes;
}
} // namespace

class TestFirstStartInterrupted : public QObject
{
    Q_OBJECT
private slots:
    // Kills from the moment the file is made, through the slow derivations of
    // the passwords and the writes (some milliseconds on a local disk), to
    // after the accounts are complete, on a loaded machine too.
    void killedFirstStartLeavesNoHalfAccounts_data()
    {
        QTest::addColumn<QByteArray>("madeFile");
        QTest::addColumn<int>("delayMs");
        for (const int delay : {0, 30})
            QTest::addRow("%d ms after the file is made", delay) << QByteArray("database.db") << delay;
        for (const int delay : {0, 2, 5, 10, 20, 60})
            QTest::addRow("%d ms into the writes", delay) << QByteArray("database.db-journal") << delay;
    }
    void killedFirstStartLeavesNoHalfAccounts()
    {
        QFETCH(QByteArray, madeFile);
        QFETCH(int, delayMs);
        Installation installation;
        QVERIFY(installation.isValid());

        QVERIFY(killFirstStart(installation, madeFile, delayMs));
        // All the accounts or none: the next start makes what is not there.
        const QString left = tablesAndRows(installation);
        QVERIFY2(left.isEmpty() || left == "userinfo 4 usertype 2", qPrintable(left));

        QVERIFY(normalStart(installation));
        QCOMPARE(tablesAndRows(installation), QString("userinfo 4 usertype 2"));
        QCOMPARE(modesLoggedInTo(installation), (QStringList{"0", "1", "2", "3"}));
    }
};

QTEST_GUILESS_MAIN(TestFirstStartInterrupted)
#include "tst_firststartinterrupted.moc"
