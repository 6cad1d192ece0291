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

// Why database.db, as it stands, is no file for SQLite to open: a FIFO would
// hold up its first read, a device would swallow the accounts written.
// Empty for a regular file, and where SQLite itself says why it cannot open
// the name (nothing there yet, a folder, a link that leads nowhere).
QString whyNoAccountFile()
{
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(QString::fromLatin1(databaseFileName)).constData(), &status) == 0
        && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return QStringLiteral("it is not a regular file");
#endif
    return QString();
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

// An account's level is its mode only where that is one of the four levels;
// a mode that is NULL, a text, a fraction or out of range gives NULL, and such
// a row gives no rights at all: it matches no password.
const char *const levelOfMode = "case when mode in (0, 1, 2, 3) then mode end";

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

QString databasePath()
{
    return QDir::current().absoluteFilePath(QString::fromLatin1(databaseFileName));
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

namespace {

// An account row as init reads it; level -1 for a mode that is no level.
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
        if (!query.exec(QStringLiteral("select u_id, %1, password from userinfo order by u_id")
                            .arg(QLatin1String(levelOfMode))))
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
    // For a level where no account has a password, the first of its
    // accounts (the lowest id): the one that gets the initial password.
    QList<StoredAccount> withoutPassword;
    QList<StoredAccount> damagedHashes;
    QList<StoredAccount> withoutLevel;
    QList<StoredAccount> plain;

    // Only these need the initial passwords, as the first start does.
    bool needsInitialPasswords() const
    {
        return !missingTypes.isEmpty() || !missingLevels.isEmpty() || !withoutPassword.isEmpty();
    }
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
        if (account.level < 0)
            wanting.withoutLevel << account;
    }
    return wanting;
}

// What init changes in the file, worked out before anything is written.
struct Changes
{
    // An account's new password: the row as read, and the hash it gets.
    struct NewPassword
    {
        StoredAccount account;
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

// Deriving is slow, so it is done here, before the transaction, which then
// holds the file's write lock only for the writes. Without the initial
// passwords only a missing type table is made (with its two types), so the
// accounts follow at a start that has them.
Changes plan(const StoredAccounts &stored, const AccountsWanting &wanting, const QStringList &passwords)
{
    Changes changes;
    changes.makeTypeTable = !stored.typeTable;
    if (changes.makeTypeTable || !passwords.isEmpty())
        changes.newTypes = wanting.missingTypes;
    if (!passwords.isEmpty()) {
        changes.makeAccountTable = !stored.accountTable;
        for (const int level : wanting.missingLevels)
            changes.newAccounts.append({level, hashPassword(passwords.at(level))});
        for (const StoredAccount &account : wanting.withoutPassword)
            changes.initialForEmpty.append({account, hashPassword(passwords.at(account.level))});
    }
    for (const StoredAccount &account : wanting.plain)
        changes.converted.append({account, hashPassword(account.password.toString())});
    return changes;
}

QSqlError makeTables(QSqlDatabase &database, const Changes &changes)
{
    const QList<QPair<bool, const char *>> tables = {{changes.makeTypeTable, userTypeTableStatement},
                                                     {changes.makeAccountTable, userInfoTableStatement}};
    for (const auto &table : tables) {
        if (!table.first)
            continue;
        QSqlQuery create(database);
        if (!create.exec(QString::fromLatin1(table.second)))
            return create.lastError();
        qDebug() << "创建成功,插入初始数据";
    }
    return QSqlError();
}

QSqlError addTypes(QSqlDatabase &database, const Changes &changes)
{
    QSqlQuery insert(database);
    if (changes.newTypes.isEmpty())
        return QSqlError();
    if (!insert.prepare(QStringLiteral("insert into usertype(type) values(?)")))
        return insert.lastError();
    for (const QString &type : changes.newTypes) {
        insert.addBindValue(type);
        if (!insert.exec())
            return insert.lastError();
    }
    return QSqlError();
}

// The lowest id of the type with this name, or -1 when there is none.
int typeId(QSqlDatabase &database, const QString &name)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("select min(t_id) from usertype where type = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next() || query.value(0).isNull())
        return -1;
    return query.value(0).toInt();
}

QSqlError addAccounts(QSqlDatabase &database, const Changes &changes)
{
    if (changes.newAccounts.isEmpty())
        return QSqlError();
    const int userType = typeId(database, userTypeName);
    const int administratorType = typeId(database, administratorTypeName);
    QSqlQuery insert(database);
    if (!insert.prepare(QStringLiteral("insert into userinfo(t_id, mode, username, password) values(?, ?, ?, ?)")))
        return insert.lastError();
    for (const auto &account : changes.newAccounts) {
        insert.addBindValue(account.first == userLevelMode ? userType : administratorType);
        insert.addBindValue(account.first);
        insert.addBindValue(QStringLiteral("admin"));
        insert.addBindValue(account.second);
        if (!insert.exec())
            return insert.lastError();
    }
    return QSqlError();
}

// A row is changed only while it holds what was read, so a row another
// console changed meanwhile stays.
QSqlError setPasswords(QSqlDatabase &database, const Changes &changes)
{
    if (changes.initialForEmpty.isEmpty() && changes.converted.isEmpty())
        return QSqlError();
    QSqlQuery update(database);
    if (!update.prepare(
            QStringLiteral("update userinfo set password = ? where u_id = ? and ifnull(password, '') = ?")))
        return update.lastError();
    for (const QList<Changes::NewPassword> *rows : {&changes.initialForEmpty, &changes.converted}) {
        for (const Changes::NewPassword &row : *rows) {
            update.addBindValue(row.hash);
            update.addBindValue(row.account.id);
            // An empty text, not NULL, which would match no row.
            const QString stored = row.account.password.toString();
            update.addBindValue(stored.isNull() ? QStringLiteral("") : stored);
            if (!update.exec())
                return update.lastError();
        }
    }
    return QSqlError();
}

// All the changes in one transaction: a start cut short, or a write that
// fails, leaves the file as it found it, and the next start makes them again.
// The error of the first statement that failed; an invalid one when all ran.
// The transaction's own statements, whose errors keep SQLite's code, which
// tells a lock from other failures.
QSqlError run(QSqlDatabase &database, const char *statement)
{
    QSqlQuery query(database);
    return query.exec(QString::fromLatin1(statement)) ? QSqlError() : query.lastError();
}

QSqlError writeChanges(QSqlDatabase &database, const Changes &changes)
{
    QSqlError failure = run(database, "begin");
    if (failure.isValid())
        return failure;
    for (const auto step : {&makeTables, &addTypes, &addAccounts, &setPasswords}) {
        failure = step(database, changes);
        if (failure.isValid())
            break;
    }
    if (!failure.isValid())
        failure = run(database, "commit");
    if (failure.isValid()) {
        run(database, "rollback");
        return failure;
    }
    if (!changes.converted.isEmpty())
        qDebug() << "plain passwords converted to hashes:" << changes.converted.size();
    return QSqlError();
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

QString accountNames(const QList<Changes::NewPassword> &rows)
{
    QList<StoredAccount> accounts;
    for (const Changes::NewPassword &row : rows)
        accounts << row.account;
    return accountNames(accounts);
}

// What a failed write left undone, in the order it would have been done.
QString undone(const Changes &changes)
{
    QStringList tables;
    if (changes.makeTypeTable)
        tables << QStringLiteral("usertype");
    if (changes.makeAccountTable)
        tables << QStringLiteral("userinfo");
    QStringList levels;
    for (const auto &account : changes.newAccounts)
        levels << QStringLiteral("level %1").arg(account.first);
    QStringList parts;
    if (!tables.isEmpty())
        parts << QStringLiteral("tables not made: ") + tables.join(QStringLiteral(", "));
    if (!changes.newTypes.isEmpty())
        parts << QStringLiteral("types not added: ") + changes.newTypes.join(QStringLiteral(", "));
    if (!levels.isEmpty())
        parts << QStringLiteral("accounts not added: ") + levels.join(QStringLiteral(", "));
    if (!changes.initialForEmpty.isEmpty())
        parts << QStringLiteral("initial passwords not given: ") + accountNames(changes.initialForEmpty);
    if (!changes.converted.isEmpty())
        parts << QStringLiteral("plain passwords not converted: ") + accountNames(changes.converted);
    return parts.join(QStringLiteral("; "));
}

// Everything a start found and did, for what it says at its end.
struct StartOutcome
{
    // "cannot be opened" or "cannot be read" with its error, when the
    // accounts could not be read at all.
    QString unusable;
    QSqlError readFailure;
    AccountsWanting wanting;
    bool hadInitialPasswords = false;
    Changes changes;
    QSqlError writeFailure;
};

// What a start says, all of it here. Nobody may be able to log in after a
// start that warns, so this goes to the terminal, and a warning about the
// file itself names it with SQLite's reason.
void warnOfTheStart(const StartOutcome &outcome)
{
    if (!outcome.unusable.isEmpty()) {
        // Neither written nor repaired: a locked file stays with the program
        // that holds it, a damaged one with whoever can mend it.
        qWarning().noquote() << QStringLiteral("%1 %2 (%3): no operator account is added or converted at this start")
                                    .arg(databasePath(), outcome.unusable, reasonOf(outcome.readFailure));
        return;
    }
    const AccountsWanting &wanting = outcome.wanting;
    const Changes &changes = outcome.changes;
    const bool written = !outcome.writeFailure.isValid();
    if (!written)
        qWarning().noquote() << QStringLiteral("%1 cannot be written (%2): %3")
                                    .arg(databasePath(), reasonOf(outcome.writeFailure), undone(changes));
    if (!outcome.hadInitialPasswords) {
        const int typesLeft = written && !changes.newTypes.isEmpty() ? 0 : wanting.missingTypes.size();
        if (typesLeft > 0 || !wanting.missingLevels.isEmpty())
            qWarning().noquote() << QStringLiteral("operator accounts incomplete (%1 of 2 types, %2 of 4 accounts "
                                                   "missing): they are added at a start that can read %3")
                                        .arg(typesLeft)
                                        .arg(wanting.missingLevels.size())
                                        .arg(initialPasswordsPath());
        if (!wanting.withoutPassword.isEmpty())
            qWarning().noquote() << QStringLiteral("operator accounts with an empty password, which matches "
                                                   "nothing: %1; they get their initial password at a start that "
                                                   "can read %2 and write %3")
                                        .arg(accountNames(wanting.withoutPassword), initialPasswordsPath(),
                                             QString::fromLatin1(databaseFileName));
    } else if (written && !wanting.withoutPassword.isEmpty()) {
        qWarning().noquote() << QStringLiteral("operator accounts that had an empty password now have their "
                                               "initial password: %1")
                                    .arg(accountNames(wanting.withoutPassword));
    }
    if (!wanting.damagedHashes.isEmpty())
        qWarning().noquote() << QStringLiteral("operator accounts whose stored password cannot be read (a damaged "
                                               "hash, kept as it is, which matches nothing): %1")
                                    .arg(accountNames(wanting.damagedHashes));
    if (!wanting.withoutLevel.isEmpty()) {
        QStringList ids;
        for (const StoredAccount &account : wanting.withoutLevel)
            ids << QStringLiteral("account %1").arg(account.id);
        qWarning().noquote() << QStringLiteral("operator accounts whose mode is not a level from 0 to 3 (kept as "
                                               "they are, which match no password): %1")
                                    .arg(ids.join(QStringLiteral(", ")));
    }
}

} // namespace

void UserDatabase::init()
{
    StartOutcome outcome;
    if (!open()) {
        const QString noFile = whyNoAccountFile();
        outcome.unusable = QStringLiteral("cannot be opened");
        outcome.readFailure = noFile.isEmpty() ? database.lastError()
                                               : QSqlError(QString(), noFile, QSqlError::ConnectionError);
        warnOfTheStart(outcome);
        return;
    }
    QSqlQuery(database).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(startWaitMs));
    QSqlQuery(database).exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    StoredAccounts stored;
    outcome.readFailure = readStoredAccounts(database, &stored);
    if (outcome.readFailure.isValid()) {
        outcome.unusable = QStringLiteral("cannot be read");
    } else {
        outcome.wanting = judge(stored);
        // The file is read only when something is missing, as on the first start.
        const QStringList passwords =
            outcome.wanting.needsInitialPasswords() ? readInitialPasswords() : QStringList();
        outcome.hadInitialPasswords = !passwords.isEmpty();
        outcome.changes = plan(stored, outcome.wanting, passwords);
        if (!outcome.changes.isEmpty())
            outcome.writeFailure = writeChanges(database, outcome.changes);
    }
    close();
    warnOfTheStart(outcome);
}

namespace {

// Whether the file lacks a table of the accounts, as it does before the
// first start that had the initial passwords: then no account exists.
bool lacksAccountTables(QSqlDatabase &database)
{
    QSqlQuery query(database);
    return query.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table' "
                                     "and name in ('usertype', 'userinfo')"))
           && query.next() && query.value(0).toInt() < 2;
}

// The account's stored password, NULL when there is no such account; false
// when the file cannot be read.
bool readStoredPassword(QSqlDatabase &database, int accountId, QVariant *stored, const char *debugPrefix)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("select password from userinfo where u_id = ?"));
    query.addBindValue(accountId);
    if (!query.exec()) {
        qDebug() << debugPrefix << query.lastError().text();
        return false;
    }
    *stored = query.next() ? query.value(0) : QVariant();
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
    if (!readStoredPassword(database, accountId, &stored, "修改数据:")) {
        if (usable)
            *usable = false;
        return false;
    }
    if (!storedPasswordMatches(stored, oldPassword))
        return false;

    // The stored hash in the condition leaves alone a row that another console
    // working in the same directory changed since it was read.
    QSqlQuery update(database);
    update.prepare(QStringLiteral("update userinfo set password = ? where u_id = ? and password = ?"));
    update.addBindValue(hashPassword(newPassword));
    update.addBindValue(accountId);
    update.addBindValue(stored.toString());
    if (!update.exec()) {
        qDebug() << "修改数据:" << update.lastError().text();
        if (usable)
            *usable = false;
        return false;
    }
    return update.numRowsAffected() == 1;
}
