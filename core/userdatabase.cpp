#include "userdatabase.h"

#include "initialpasswords.h"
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

// The whole start waits at most this long for a locked file: init gives up
// at its first failing statement.
constexpr int busyTimeoutMs = 1000;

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

// What a row's password column holds.
enum class StoredPassword { Empty, Hash, DamagedHash, Plain };

StoredPassword kindOf(const QVariant &stored)
{
    const QString text = stored.toString();
    if (stored.isNull() || text.isEmpty())
        return StoredPassword::Empty;
    if (looksLikePasswordHash(text))
        return isPasswordHash(text) ? StoredPassword::Hash : StoredPassword::DamagedHash;
    return StoredPassword::Plain;
}

// A stored hash, or a plain password that a failed conversion left in an
// older database (storage that cannot be written): such a row still logs in,
// and init converts it on a later start. An empty or NULL row, a damaged hash
// and an empty typed text match nothing.
bool storedPasswordMatches(const QVariant &stored, const QString &typed)
{
    if (typed.isEmpty())
        return false;
    switch (kindOf(stored)) {
    case StoredPassword::Empty:
        return false;
    case StoredPassword::Hash:
    case StoredPassword::DamagedHash:
        return passwordMatches(stored.toString(), typed);
    case StoredPassword::Plain:
        break;
    }
    return equalInConstantTime(stored.toString().toUtf8(), typed.toUtf8());
}

// SQLite's own words for a failed statement, and a plain word for a file that
// another program holds locked.
QString reasonOf(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (code == QLatin1String("5") || code == QLatin1String("6"))
        return text + QStringLiteral(": another program is using it");
    return text;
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
        // A file that another program holds locked fails each statement after
        // this wait instead of SQLite's five seconds, all on the GUI thread.
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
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

// What init changes in the file, worked out before anything is written.
struct UserDatabase::Changes
{
    // An account's new password: the row, what it holds now, the hash it gets.
    struct NewPassword
    {
        int accountId;
        QString stored;
        QString hash;
    };

    bool makeTypeTable = false;
    QStringList newTypes;
    bool makeAccountTable = false;
    // The levels of the accounts added, with their hashes.
    QList<QPair<int, QString>> newAccounts;
    QList<NewPassword> initialForEmpty;
    QList<NewPassword> converted;

    bool isEmpty() const
    {
        return !makeTypeTable && newTypes.isEmpty() && !makeAccountTable && newAccounts.isEmpty()
               && initialForEmpty.isEmpty() && converted.isEmpty();
    }
};

namespace {

// An account row as init reads it; level -1 for a mode that is NULL or not
// one of the four levels.
struct StoredAccount
{
    int id = 0;
    int level = -1;
    QVariant password;
};

struct StoredAccounts
{
    bool typeTable = false;
    bool accountTable = false;
    QStringList types;
    QList<StoredAccount> accounts;
};

// Everything init judges, read before anything is decided; the error of the
// first statement that fails, an invalid one when all could be read. After a
// failure no other statement runs: each could wait for a lock again.
QSqlError readStoredAccounts(QSqlDatabase &database, StoredAccounts *out)
{
    QSqlQuery query(database);
    // Reads every page, so a damaged file shows here, before anything is
    // written into it.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return query.lastError();
    if (query.next() && query.value(0).toString() != QLatin1String("ok"))
        return QSqlError(QString(), query.value(0).toString(), QSqlError::StatementError);
    query.finish();
    if (!query.exec(QStringLiteral("select name from sqlite_master where type = 'table'")))
        return query.lastError();
    while (query.next()) {
        const QString table = query.value(0).toString();
        out->typeTable = out->typeTable || table == QLatin1String("usertype");
        out->accountTable = out->accountTable || table == QLatin1String("userinfo");
    }
    if (out->typeTable) {
        if (!query.exec(QStringLiteral("select type from usertype")))
            return query.lastError();
        while (query.next())
            out->types << query.value(0).toString();
    }
    if (out->accountTable) {
        if (!query.exec(QStringLiteral("select u_id, case when mode in (0, 1, 2, 3) then mode end, password "
                                       "from userinfo order by u_id")))
            return query.lastError();
        while (query.next())
            out->accounts.append({query.value(0).toInt(), query.value(1).isNull() ? -1 : query.value(1).toInt(),
                                  query.value(2)});
    }
    return QSqlError();
}

// What the accounts read lack or hold in a form a login cannot use.
struct AccountsWanting
{
    QStringList missingTypes;
    QList<int> missingLevels;
    // For a level whose every account has an empty password, the first of them.
    QList<StoredAccount> withoutPassword;
    QList<StoredAccount> damagedHashes;
    QList<StoredAccount> plain;
};

AccountsWanting judge(const StoredAccounts &stored)
{
    AccountsWanting wanting;
    for (const QString &type : {userTypeName, administratorTypeName}) {
        if (!stored.types.contains(type))
            wanting.missingTypes << type;
    }
    for (int level = 0; level < initialAccountCount; ++level) {
        QList<StoredAccount> ofLevel;
        bool usable = false;
        for (const StoredAccount &account : stored.accounts) {
            if (account.level == level) {
                ofLevel << account;
                usable = usable || kindOf(account.password) != StoredPassword::Empty;
            }
        }
        if (ofLevel.isEmpty())
            wanting.missingLevels << level;
        else if (!usable)
            wanting.withoutPassword << ofLevel.first();
    }
    for (const StoredAccount &account : stored.accounts) {
        const StoredPassword kind = kindOf(account.password);
        if (kind == StoredPassword::DamagedHash)
            wanting.damagedHashes << account;
        else if (kind == StoredPassword::Plain)
            wanting.plain << account;
    }
    return wanting;
}

QString accountName(const StoredAccount &account)
{
    return account.level < 0 ? QStringLiteral("account %1 without a level").arg(account.id)
                             : QStringLiteral("level %1").arg(account.level);
}

QString accountNames(const QList<StoredAccount> &accounts)
{
    QStringList names;
    for (const StoredAccount &account : accounts)
        names << accountName(account);
    return names.join(QStringLiteral(", "));
}

// The file itself is unusable, so nobody may be able to log in: this goes to
// the terminal, with SQLite's reason.
void warnOfUnreadableFile(const QString &what, const QSqlError &error)
{
    qWarning().noquote() << QStringLiteral("%1 %2 (%3): no operator account is added or converted at this start")
                                .arg(QDir::current().absoluteFilePath(QString::fromLatin1(databaseFileName)), what,
                                     reasonOf(error));
}

} // namespace

void UserDatabase::init()
{
    if (!open()) {
        warnOfUnreadableFile(QStringLiteral("cannot be opened"), database.lastError());
        return;
    }
    QSqlQuery(database).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    StoredAccounts stored;
    const QSqlError failure = readStoredAccounts(database, &stored);
    if (failure.isValid()) {
        // Neither written nor repaired: a locked file stays with the program
        // that holds it, a damaged one with whoever can mend it.
        warnOfUnreadableFile(QStringLiteral("cannot be read"), failure);
        close();
        return;
    }
    const AccountsWanting wanting = judge(stored);
    // The file is read only when something is missing, as on the first start.
    const QStringList passwords =
        wanting.missingTypes.isEmpty() && wanting.missingLevels.isEmpty() && wanting.withoutPassword.isEmpty()
            ? QStringList()
            : readInitialPasswords();

    // Deriving is slow, so it is done before the transaction, which then holds
    // the file's write lock only for the writes. Without the initial passwords
    // only a missing type table is made (with its two types), so the accounts
    // follow at a start that has them.
    Changes changes;
    changes.makeTypeTable = !stored.typeTable;
    if (changes.makeTypeTable || !passwords.isEmpty())
        changes.newTypes = wanting.missingTypes;
    if (!passwords.isEmpty()) {
        changes.makeAccountTable = !stored.accountTable;
        for (const int level : wanting.missingLevels)
            changes.newAccounts.append({level, hashPassword(passwords.at(level))});
        for (const StoredAccount &account : wanting.withoutPassword)
            changes.initialForEmpty.append(
                {account.id, account.password.toString(), hashPassword(passwords.at(account.level))});
    }
    for (const StoredAccount &account : wanting.plain) {
        const QString plain = account.password.toString();
        changes.converted.append({account.id, plain, hashPassword(plain)});
    }
    const bool written = changes.isEmpty() || writeChanges(changes);

    if (passwords.isEmpty()) {
        const int typesLeft = written && !changes.newTypes.isEmpty() ? 0 : wanting.missingTypes.size();
        warnOfMissingAccounts(typesLeft, wanting.missingLevels.size());
    }
    if (!wanting.withoutPassword.isEmpty()) {
        if (written && !passwords.isEmpty())
            qWarning().noquote() << QStringLiteral("operator accounts that had an empty password now have their "
                                                   "initial password: %1")
                                        .arg(accountNames(wanting.withoutPassword));
        else
            qWarning().noquote() << QStringLiteral("operator accounts with an empty password, which matches "
                                                   "nothing: %1; they get their initial password at a start that "
                                                   "can read %2 and write %3")
                                        .arg(accountNames(wanting.withoutPassword), initialPasswordsPath(),
                                             QString::fromLatin1(databaseFileName));
    }
    if (!wanting.damagedHashes.isEmpty())
        qWarning().noquote() << QStringLiteral("operator accounts whose stored password cannot be read (a damaged "
                                               "hash, kept as it is, which matches nothing): %1")
                                    .arg(accountNames(wanting.damagedHashes));
    close();
}

// What is still missing when the initial passwords cannot be read. Nobody may
// be able to log in, so this goes to the terminal.
void UserDatabase::warnOfMissingAccounts(int types, int accounts)
{
    if (types == 0 && accounts == 0)
        return;
    qWarning().noquote() << QStringLiteral("operator accounts incomplete (%1 of 2 types, %2 of 4 accounts missing): "
                                           "they are added at a start that can read %3")
                                .arg(types)
                                .arg(accounts)
                                .arg(initialPasswordsPath());
}

// All the changes in one transaction: a start cut short leaves the file as it
// found it, and the next start makes them again. A row is changed only while
// it holds what was read, so a row another console changed meanwhile stays.
bool UserDatabase::writeChanges(const Changes &changes)
{
    const auto giveUp = [this](const QString &reason) {
        qDebug() << "accounts not written, tried again at the next start:" << reason;
        database.rollback();
        return false;
    };
    if (!database.transaction())
        return giveUp(database.lastError().text());
    if (changes.makeTypeTable) {
        if (!createTable(QString::fromLatin1(userTypeTableStatement)))
            return giveUp(QStringLiteral("table usertype not made"));
        qDebug() << "创建成功,插入初始数据";
    }
    QSqlQuery insertType(database);
    insertType.prepare(QStringLiteral("insert into usertype(type) values(?)"));
    for (const QString &type : changes.newTypes) {
        insertType.addBindValue(type);
        if (!insertType.exec())
            return giveUp(insertType.lastError().text());
    }
    if (changes.makeAccountTable) {
        if (!createTable(QString::fromLatin1(userInfoTableStatement)))
            return giveUp(QStringLiteral("table userinfo not made"));
        qDebug() << "创建成功,插入初始数据";
    }
    if (!changes.newAccounts.isEmpty()) {
        const int userType = typeId(userTypeName);
        const int administratorType = typeId(administratorTypeName);
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("insert into userinfo(t_id, mode, username, password) values(?, ?, ?, ?)"));
        for (const auto &account : changes.newAccounts) {
            insert.addBindValue(account.first == userLevelMode ? userType : administratorType);
            insert.addBindValue(account.first);
            insert.addBindValue(QStringLiteral("admin"));
            insert.addBindValue(account.second);
            if (!insert.exec())
                return giveUp(insert.lastError().text());
        }
    }
    QSqlQuery update(database);
    update.prepare(QStringLiteral("update userinfo set password = ? where u_id = ? and ifnull(password, '') = ?"));
    for (const QList<Changes::NewPassword> *rows : {&changes.initialForEmpty, &changes.converted}) {
        for (const Changes::NewPassword &row : *rows) {
            update.addBindValue(row.hash);
            update.addBindValue(row.accountId);
            // An empty text, not NULL, which would match no row.
            update.addBindValue(row.stored.isNull() ? QStringLiteral("") : row.stored);
            if (!update.exec())
                return giveUp(update.lastError().text());
        }
    }
    update.finish();
    if (!database.commit())
        return giveUp(database.lastError().text());
    if (!changes.converted.isEmpty())
        qDebug() << "plain passwords converted to hashes:" << changes.converted.size();
    return true;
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

QHash<QString, QString> UserDatabase::accountByPassword(const QString &password, bool *readable)
{
    QSqlQuery query(database);
    const bool ran = query.exec(QStringLiteral("select userinfo.u_id, userinfo.mode, userinfo.password, usertype.type "
                                               "from userinfo, usertype where userinfo.t_id = usertype.t_id "
                                               "order by userinfo.u_id asc"));
    if (readable)
        *readable = ran;
    if (!ran) {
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
    // A damaged page met halfway through the rows.
    if (query.lastError().isValid()) {
        qDebug() << "查数据:" << query.lastError().text();
        if (readable)
            *readable = false;
        return {};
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
