#include "userdatabase.h"

#include "initialpasswords.h"
#include "passwordhash.h"

#include <QDebug>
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

const char *const userTypeTableStatement = "create table usertype(t_id integer primary key autoincrement,"
                                           "                    type varchar(10))";
const char *const userInfoTableStatement = "create table userinfo(u_id integer primary key autoincrement,"
                                           "                    t_id integer not null,"
                                           "                    mode integer not null,"
                                           "                    username varchar(10),"
                                           "                    password varchar(10),"
                                           "                    foreign key(t_id) references usertype(t_id))";

const QString connectionName = QStringLiteral("my_sqlite");
const char *const databaseFileName = "database.db";
const QString administratorTypeName = QStringLiteral("管理员");

// The accounts a new database starts with are those of modes 0 to 3; an
// account's mode is also its line in the initial passwords. The mode 2 account
// is the user-level one, the others are administrators'.
constexpr int initialAccountCount = 4;
constexpr int userLevelMode = 2;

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

// A stored hash, or a plain password that a failed conversion left in an
// older database (storage that cannot be written): such a row still logs in,
// and init converts it on a later start. An empty or NULL row matches nothing.
bool storedPasswordMatches(const QVariant &stored, const QString &typed)
{
    const QString text = stored.toString();
    if (isPasswordHash(text))
        return passwordMatches(text, typed);
    if (stored.isNull() || text.isEmpty() || typed.isEmpty())
        return false;
    return equalInConstantTime(text.toUtf8(), typed.toUtf8());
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
    }
    return ensureOpen();
}

bool UserDatabase::ensureOpen()
{
    if (database.isOpen())
        return true;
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
    if (!open())
        return;
    QSqlQuery(database).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    const QStringList missingTypes = missingTypeNames();
    const QList<int> missingModes = missingAccountModes();
    // The file is read only when something is missing, as on the first start.
    const QStringList passwords =
        missingTypes.isEmpty() && missingModes.isEmpty() ? QStringList() : readInitialPasswords();
    // Deriving is slow, so it is done before the transaction, which then holds
    // the file's write lock only for the writes.
    QHash<int, QString> hashes;
    if (!passwords.isEmpty()) {
        for (const int mode : missingModes)
            hashes.insert(mode, hashPassword(passwords.at(mode)));
    }
    addMissingRows(passwords, hashes);
    if (passwords.isEmpty() && (!missingTypes.isEmpty() || !missingModes.isEmpty()))
        warnOfMissingAccounts();
    if (database.tables().contains(QStringLiteral("userinfo")))
        convertPlainPasswords();
    close();
}

// What is still missing when the initial passwords cannot be read. Nobody may
// be able to log in, so this goes to the terminal.
void UserDatabase::warnOfMissingAccounts()
{
    const int types = missingTypeNames().size();
    const int accounts = missingAccountModes().size();
    if (types == 0 && accounts == 0)
        return;
    qWarning().noquote() << QStringLiteral("operator accounts incomplete (%1 of 2 types, %2 of 4 accounts missing): "
                                           "they are added at a start that can read %3")
                                .arg(types)
                                .arg(accounts)
                                .arg(initialPasswordsPath());
}

// The names of the two initial types that "usertype" lacks; both when the
// table is missing.
QStringList UserDatabase::missingTypeNames()
{
    QStringList missing = {userTypeName, administratorTypeName};
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("select type from usertype"))) {
        while (query.next())
            missing.removeAll(query.value(0).toString());
    }
    return missing;
}

// The modes of the initial accounts that "userinfo" lacks, in the order of
// the initial passwords; all of them when the table is missing.
QList<int> UserDatabase::missingAccountModes()
{
    QList<int> missing;
    for (int mode = 0; mode < initialAccountCount; ++mode)
        missing.append(mode);
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("select distinct mode from userinfo"))) {
        while (query.next())
            missing.removeAll(query.value(0).toInt());
    }
    return missing;
}

// The tables and the initial rows that are missing, all in one transaction:
// a start cut short leaves the file as it found it, and the next start makes
// them again. Without the initial passwords only a missing type table is made
// (with its two types), so the accounts follow at a start that has them; what
// the file holds already is never changed.
void UserDatabase::addMissingRows(const QStringList &passwords, QHash<int, QString> hashes)
{
    if (!database.transaction()) {
        qDebug() << "accounts not created:" << database.lastError().text();
        return;
    }
    const auto giveUp = [this](const QString &reason) {
        qDebug() << "accounts not created, tried again at the next start:" << reason;
        database.rollback();
    };
    // The create fails with its debug line when the table is there already.
    const bool newTypeTable = createTable(QString::fromLatin1(userTypeTableStatement));
    if (newTypeTable)
        qDebug() << "创建成功,插入初始数据";
    if (newTypeTable || !passwords.isEmpty()) {
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("insert into usertype(type) values(?)"));
        for (const QString &type : missingTypeNames()) {
            insert.addBindValue(type);
            if (!insert.exec()) {
                giveUp(insert.lastError().text());
                return;
            }
        }
    }
    if (!passwords.isEmpty()) {
        if (!database.tables().contains(QStringLiteral("userinfo"))) {
            if (!createTable(QString::fromLatin1(userInfoTableStatement))) {
                giveUp(QStringLiteral("table userinfo not made"));
                return;
            }
            qDebug() << "创建成功,插入初始数据";
        }
        const int userType = typeId(userTypeName);
        const int administratorType = typeId(administratorTypeName);
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("insert into userinfo(t_id, mode, username, password) values(?, ?, ?, ?)"));
        for (const int mode : missingAccountModes()) {
            if (!hashes.contains(mode))
                hashes.insert(mode, hashPassword(passwords.at(mode)));
            insert.addBindValue(mode == userLevelMode ? userType : administratorType);
            insert.addBindValue(mode);
            insert.addBindValue(QStringLiteral("admin"));
            insert.addBindValue(hashes.value(mode));
            if (!insert.exec()) {
                giveUp(insert.lastError().text());
                return;
            }
        }
    }
    if (!database.commit())
        giveUp(database.lastError().text());
}

// The lowest id of the type with this name, or -1 when there is none.
int UserDatabase::typeId(const QString &name)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("select min(t_id) from usertype where type = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next() || query.value(0).isNull())
        return -1;
    return query.value(0).toInt();
}

// A database written before passwords were hashed: every account keeps its
// password, now as a hash. All rows change together or none does.
void UserDatabase::convertPlainPasswords()
{
    QSqlQuery rows(database);
    if (!rows.exec(QStringLiteral("select u_id, password from userinfo"))) {
        qDebug() << "查数据:" << rows.lastError().text();
        return;
    }
    QList<QPair<int, QString>> plain;
    while (rows.next()) {
        const QVariant password = rows.value(1);
        if (!password.isNull() && !isPasswordHash(password.toString()))
            plain.append({rows.value(0).toInt(), password.toString()});
    }
    rows.finish();
    if (plain.isEmpty())
        return;

    // Storage that cannot be written (read-only, locked) leaves the rows as
    // they are: the login still compares them, and the next start tries again.
    const auto keepPlain = [this](const QString &reason) {
        qDebug() << "plain passwords not converted, retried at the next start:" << reason;
        database.rollback();
    };
    if (!database.transaction()) {
        keepPlain(database.lastError().text());
        return;
    }
    QSqlQuery update(database);
    update.prepare(QStringLiteral("update userinfo set password = ? where u_id = ? and password = ?"));
    for (const auto &row : qAsConst(plain)) {
        update.addBindValue(hashPassword(row.second));
        update.addBindValue(row.first);
        update.addBindValue(row.second);
        if (!update.exec()) {
            keepPlain(update.lastError().text());
            return;
        }
    }
    update.finish();
    if (!database.commit()) {
        keepPlain(database.lastError().text());
        return;
    }
    qDebug() << "plain passwords converted to hashes:" << plain.size();
}

QHash<QString, QString> UserDatabase::accountByPassword(const QString &password)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("select userinfo.u_id, userinfo.mode, userinfo.password, usertype.type "
                                   "from userinfo, usertype where userinfo.t_id = usertype.t_id "
                                   "order by userinfo.u_id asc"))) {
        qDebug() << "查数据:" << query.lastError().text();
        return {};
    }
    // Every row is checked, so the time a login takes does not tell which
    // account the password belongs to; the first match is the one kept.
    QHash<QString, QString> account;
    while (query.next()) {
        const bool matches = storedPasswordMatches(query.value(2), password);
        if (matches && account.isEmpty()) {
            account.insert(QStringLiteral("u_id"), query.value(0).toString());
            account.insert(QStringLiteral("mode"), query.value(1).toString());
            account.insert(QStringLiteral("type"), query.value(3).toString());
        }
    }
    return account;
}

bool UserDatabase::passwordExists(int accountId, const QString &password)
{
    if (password.isEmpty())
        return false;
    QSqlQuery query(database);
    query.prepare(QStringLiteral("select password from userinfo where u_id = ?"));
    query.addBindValue(accountId);
    if (!query.exec() || !query.next())
        return false;
    return storedPasswordMatches(query.value(0), password);
}

bool UserDatabase::changePassword(int accountId, const QString &oldPassword, const QString &newPassword)
{
    QSqlQuery current(database);
    current.prepare(QStringLiteral("select password from userinfo where u_id = ?"));
    current.addBindValue(accountId);
    if (!current.exec()) {
        qDebug() << "修改数据:" << current.lastError().text();
        return false;
    }
    if (!current.next())
        return false;
    const QVariant stored = current.value(0);
    const QString storedHash = stored.toString();
    current.finish();
    if (!storedPasswordMatches(stored, oldPassword))
        return false;

    // The stored hash in the condition leaves alone a row that another console
    // working in the same directory changed since it was read.
    QSqlQuery update(database);
    update.prepare(QStringLiteral("update userinfo set password = ? where u_id = ? and password = ?"));
    update.addBindValue(hashPassword(newPassword));
    update.addBindValue(accountId);
    update.addBindValue(storedHash);
    if (!update.exec()) {
        qDebug() << "修改数据:" << update.lastError().text();
        return false;
    }
    return update.numRowsAffected() == 1;
}
