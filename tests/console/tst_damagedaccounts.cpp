#include "consoleinstallation.h"
#include "filenodes.h"
#include "globalobject.h"
#include "receivers.h"
#include "userdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>

#include <unistd.h>

namespace {
// A start that does not get this far within it has failed; the machine may be busy.
constexpr int startTimeoutMs = 60000;

// The installation's database.db with its four accounts, as a first start
// leaves it, made by the console's own code in the installation's directory.
bool makeAccounts(const Installation &installation)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(installation.path());
    appPath = installation.path();
    UserDatabase().init();
    QSqlDatabase::database(QStringLiteral("my_sqlite"), false).close();
    appPath.clear();
    QDir::setCurrent(previous);
    return QFile::exists(installation.database());
}

// Another program that holds database.db locked while it lives, as an
// open "begin exclusive" does (or, with "begin immediate", one about to write).
class LockHolder
{
public:
    explicit LockHolder(const QString &path, const char *begin = "begin exclusive")
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock-holder"));
        db.setDatabaseName(path);
        locked = db.open() && QSqlQuery(db).exec(QString::fromLatin1(begin))
                 && QSqlQuery(db).exec(QStringLiteral("select count(*) from userinfo"));
    }
    ~LockHolder()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("lock-holder"), false);
            QSqlQuery(db).exec(QStringLiteral("rollback"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lock-holder"));
    }
    bool locked = false;
};

// The installation's console started headless in its own directory.
void startConsole(QProcess &console, const Installation &installation)
{
    QProcessEnvironment environment = headlessEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    console.setProcessEnvironment(environment);
    console.setWorkingDirectory(installation.path());
    console.start(installation.executable(), QStringList());
}

// Whether the process has the file open: the accounts are being read.
bool holdsOpen(qint64 pid, const QString &path)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        if (QFile::symLinkTarget(fds.filePath(fd)) == path)
            return true;
    }
    return false;
}

QStringList linesBeginningWith(const QByteArray &output, const QString &beginning)
{
    QStringList lines;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(beginning.toLocal8Bit()))
            lines << QString::fromLocal8Bit(line);
    }
    return lines;
}
} // namespace

// The console's start on a database.db it cannot use, run as the operator runs it.
class TestDamagedAccounts : public QObject
{
    Q_OBJECT
private slots:
    // Each shows the window all the same, with one warning naming the file
    // and SQLite's reason, and leaves the file as it was.
    void unusableDatabaseIsNamedOnce_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a text file") << "text" << "cannot be read (file is not a database)";
        QTest::newRow("truncated") << "truncated" << "cannot be read (database disk image is malformed)";
        QTest::newRow("a directory") << "directory" << "cannot be opened (unable to open database file)";
        QTest::newRow("a FIFO as its journal")
            << "fifo journal" << "cannot be opened (its journal database.db-journal is not a regular file)";
        QTest::newRow("locked by another program")
            << "locked" << "cannot be read (database is locked: another program is using it)";
        QTest::newRow("another program about to write")
            << "reserved" << "cannot be written (database is locked: another program is using it)";
    }
    void unusableDatabaseIsNamedOnce()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        Installation installation;
        QVERIFY(installation.isValid());
        QVERIFY(makeAccounts(installation));
        QFile file(installation.database());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        if (damage == "text" || damage == "truncated") {
            bytes = damage == "text" ? QByteArray("not the accounts\n") : bytes.left(2 * 4096);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            file.close();
        } else if (damage == "directory") {
            QVERIFY(file.remove());
            QVERIFY(QDir().mkdir(installation.database()));
        } else if (damage == "fifo journal") {
            QVERIFY(makeFifo(installation.database() + "-journal"));
        }
        QScopedPointer<LockHolder> lock;
        if (damage == "locked" || damage == "reserved") {
            if (damage == "reserved") {
                // An account to add: the start must write.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("remover"));
                db.setDatabaseName(installation.database());
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("delete from userinfo where mode = 3")));
                db.close();
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("remover"));
                QVERIFY(file.open(QIODevice::ReadOnly));
                bytes = file.readAll();
                file.close();
            }
            lock.reset(new LockHolder(installation.database(),
                                      damage == "locked" ? "begin exclusive" : "begin immediate"));
            QVERIFY(lock->locked);
        }
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());

        QProcess console;
        startConsole(console, installation);
        QVERIFY(console.waitForStarted(startTimeoutMs));
        // The link opened at start means the window has been built and shown.
        QVERIFY(receiver.waitForPeer(startTimeoutMs));
        QVERIFY(::kill(pid_t(console.processId()), SIGTERM) == 0);
        QVERIFY(console.waitForFinished(startTimeoutMs));
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), 0);

        const QString name = QFileInfo(installation.database()).absoluteFilePath();
        const QString undone = damage == "reserved" ? QStringLiteral("accounts not added: level 3")
                                                    : QStringLiteral("no operator account is added or converted at "
                                                                     "this start");
        QCOMPARE(linesBeginningWith(console.readAllStandardError(), name),
                 QStringList{name + " " + reason + ": " + undone});
        lock.reset();
        if (damage != "directory") {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
        if (damage == "fifo journal")
            QVERIFY(S_ISFIFO(nodeIdentity(installation.database() + "-journal", false).mode));
        else
            QVERIFY(!QFile::exists(installation.database() + "-journal"));
    }

    // A signal while the start waits for the locked file ends it once that
    // short wait is over, before the window shows.
    void signalDuringTheWaitForALockEndsTheStart()
    {
        Installation installation;
        QVERIFY(installation.isValid());
        QVERIFY(makeAccounts(installation));
        LockHolder lock(installation.database());
        QVERIFY(lock.locked);
        TcpReceiver receiver;
        installation.autoOpenOverTcp(receiver.port());

        QProcess console;
        startConsole(console, installation);
        QVERIFY(console.waitForStarted(startTimeoutMs));
        const QString path = QFileInfo(installation.database()).canonicalFilePath();
        QElapsedTimer waiting;
        waiting.start();
        while (!holdsOpen(console.processId(), path) && console.state() == QProcess::Running
               && !waiting.hasExpired(startTimeoutMs))
            ::usleep(200);
        QVERIFY(holdsOpen(console.processId(), path));
        QVERIFY(::kill(pid_t(console.processId()), SIGTERM) == 0);
        QElapsedTimer ending;
        ending.start();
        QVERIFY(console.waitForFinished(startTimeoutMs));
        // Only a guard against the old freeze, whose statements each waited
        // five seconds, thirty in all.
        QVERIFY2(ending.elapsed() < 15000, qPrintable(QString::number(ending.elapsed())));
        QCOMPARE(console.exitStatus(), QProcess::NormalExit);
        QCOMPARE(console.exitCode(), 0);
        QVERIFY(receiver.peer == nullptr && !receiver.server.waitForNewConnection(0));
        QCOMPARE(linesBeginningWith(console.readAllStandardError(), QFileInfo(installation.database()).absoluteFilePath())
                     .size(),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestDamagedAccounts)
#include "tst_damagedaccounts.moc"
