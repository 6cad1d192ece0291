#include "userdatabase.h"

#include "accountrow.h"
#include "accountsstart.h"
#include "passwordhash.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString connectionName = QStringLiteral("my_sqlite");
const char *const databaseFileName = "database.db";

// How long a statement waits for a file that another program holds locked.
// The start waits little, and gives up at its first failing statement; an
// operator's own login or change waits as long as SQLite would, since another
// console holds the file only for its own short writes.
constexpr int startWaitMs = 1000;
constexpr int operatorWaitMs = 5000;

// The file holds the hashes of short numeric passwords: only its owner may
// read it. A missing file is created empty with that mode before SQLite sees
// it (SQLite takes an empty file as an empty database, and gives its journal
// the same mode); an existing one readable by others is narrowed. Storage that
// refuses the change keeps the file as it is.
void restrictDatabaseFile()
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(QString::fromLatin1(databaseFileName));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST)
        return;
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)
        && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        (void)::chmod(name.constData(), status.st_mode & (S_IRUSR | S_IWUSR));
#endif
}

// Whether something other than a regular file is at the name, its links
// followed; a folder only when asked.
bool isOtherThanRegularFile(const char *name, bool directoryToo)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    return ::stat(name, &status) == 0 && !S_ISREG(status.st_mode) && (directoryToo || !S_ISDIR(status.st_mode));
#else
    Q_UNUSED(name)
    Q_UNUSED(directoryToo)
    return false;
#endif
}

// Why database.db, as it stands, is no file for SQLite to open: a FIFO would
// hold up its first read, a device would swallow the accounts written.
// Empty for a regular file, and where SQLite itself says why it cannot open
// the name (nothing there yet, a folder, a link that leads nowhere). SQLite
// opens a journal it finds beside the file to see whether it must roll it
// back, and a FIFO there would hold that up the same way, so a journal is a
// regular file or nothing.
QString whyNoAccountFile()
{
    const QByteArray name = QFile::encodeName(QString::fromLatin1(databaseFileName));
    if (isOtherThanRegularFile(name.constData(), false))
        return QStringLiteral("it is not a regular file");
    if (isOtherThanRegularFile((name + "-journal").constData(), true))
        return QStringLiteral("its journal %1-journal is not a regular file")
            .arg(QString::fromLatin1(databaseFileName));
    return QString();
}

} // namespace

const QString userTypeName = QStringLiteral("用户");

bool UserDatabase::open()
{
    if (QSqlDatabase::contains(connectionName))
        database = QSqlDatabase::database(connectionName, false);
    else {
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(QString::fromLatin1(databaseFileName));
        // A file that another program holds locked fails a statement after
        // this wait, all on the GUI thread; the start waits less (init).
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(operatorWaitMs));
    }
    return ensureOpen();
}

bool UserDatabase::ensureOpen()
{
    if (database.isOpen())
        return true;
    const QString noFile = whyNoAccountFile();
    if (!noFile.isEmpty()) {
        qDebug() << "database.db:" << noFile;
        return false;
    }
    restrictDatabaseFile();
    if (database.open())
        return true;
    qDebug() << database.lastError().text();
    return false;
}

void UserDatabase::close()
{
    database.close();
}

bool UserDatabase::createTable(const QString &statement)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    qDebug() << "创建表:" << query.lastError().text();
    return false;
}

void UserDatabase::init()
{
    if (!open()) {
        const QString noFile = whyNoAccountFile();
        warnOfUnopenableAccounts(QString::fromLatin1(databaseFileName),
                                 noFile.isEmpty() ? database.lastError()
                                                  : QSqlError(QString(), noFile, QSqlError::ConnectionError));
        return;
    }
    QSqlQuery(database).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(startWaitMs));
    QSqlQuery(database).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    completeAccounts(database);
    close();
}

namespace {

// Whether the file lacks a table of the accounts, as it does before the
// first start that had the initial passwords: then no account exists.
bool lacksAccountTables(QSqlDatabase &database)
{
    QSqlQuery query(database);
    return query.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table' "
                                     "and lower(name) in ('usertype', 'userinfo')"))
           && query.next() && query.value(0).toInt() < 2;
}

// The account's stored password, NULL when there is no such account, and
// its stamp (passwordStamp) when asked for; false when the file cannot be read.
bool readStoredPassword(QSqlDatabase &database, int accountId, QVariant *stored, const char *debugPrefix,
                        QString *stamp = nullptr)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("select password, %1 from userinfo where u_id = ?").arg(QLatin1String(passwordStamp)));
    query.addBindValue(accountId);
    if (!query.exec()) {
        qDebug() << debugPrefix << query.lastError().text();
        return false;
    }
    const bool found = query.next();
    *stored = found ? query.value(0) : QVariant();
    if (stamp)
        *stamp = found ? query.value(1).toString() : QString();
    return !query.lastError().isValid();
}

} // namespace

QHash<QString, QString> UserDatabase::accountByPassword(const QString &password, bool *readable)
{
    if (readable)
        *readable = true;
    QSqlQuery query(database);
    const bool ran = query.exec(QStringLiteral("select userinfo.u_id, %1, userinfo.password, usertype.type "
                                               "from userinfo, usertype where userinfo.t_id = usertype.t_id "
                                               "order by userinfo.u_id asc")
                                    .arg(QLatin1String(levelOfMode)));
    if (!ran) {
        qDebug() << "查数据:" << query.lastError().text();
        // Only a missing table is asked about: a locked file would make the
        // question wait once more.
        const bool noSuchTable = query.lastError().nativeErrorCode() == QLatin1String("1");
        query.finish();
        if (readable && !(noSuchTable && lacksAccountTables(database)))
            *readable = false;
        return {};
    }
    // Every row is checked, so the time a login takes does not tell which
    // account the password belongs to; the first match is the one kept.
    QHash<QString, QString> account;
    while (query.next()) {
        const bool matches = storedPasswordMatches(query.value(2), password) && !query.value(1).isNull();
        if (matches && account.isEmpty()) {
            account.insert(QStringLiteral("u_id"), query.value(0).toString());
            account.insert(QStringLiteral("mode"), query.value(1).toString());
            account.insert(QStringLiteral("type"), query.value(3).toString());
        }
    }
    // A damaged page met halfway through the rows.
    if (query.lastError().isValid()) {
        qDebug() << "查数据:" << query.lastError().text();
        if (readable)
            *readable = false;
        return {};
    }
    return account;
}

bool UserDatabase::passwordExists(int accountId, const QString &password, bool *readable)
{
    if (readable)
        *readable = true;
    if (password.isEmpty())
        return false;
    QVariant stored;
    if (!readStoredPassword(database, accountId, &stored, "查数据:")) {
        if (readable)
            *readable = false;
        return false;
    }
    return storedPasswordMatches(stored, password);
}

bool UserDatabase::changePassword(int accountId, const QString &oldPassword, const QString &newPassword,
                                  bool *usable)
{
    if (usable)
        *usable = true;
    QVariant stored;
    QString stamp;
    if (!readStoredPassword(database, accountId, &stored, "修改数据:", &stamp)) {
        if (usable)
            *usable = false;
        return false;
    }
    if (!storedPasswordMatches(stored, oldPassword))
        return false;

    // What the row held in the condition leaves alone a row that another
    // console working in the same directory changed since it was read.
    QSqlQuery update(database);
    update.prepare(QStringLiteral("update userinfo set password = ? where u_id = ? and %1 = ?")
                       .arg(QLatin1String(passwordStamp)));
    update.addBindValue(hashPassword(newPassword));
    update.addBindValue(accountId);
    update.addBindValue(stamp);
    if (!update.exec()) {
        qDebug() << "修改数据:" << update.lastError().text();
        if (usable)
            *usable = false;
        return false;
    }
    return update.numRowsAffected() == 1;
}
