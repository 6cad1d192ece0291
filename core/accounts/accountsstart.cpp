#include "accountsstart.h"

#include "accountrow.h"
#include "initialpasswords.h"
#include "passwordhash.h"
#include "userdatabase.h"

#include <QDebug>
#include <QDir>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const char *const userTypeTableStatement = "create table usertype(t_id integer primary key autoincrement,"
                                           "                    type varchar(10))";
const char *const userInfoTableStatement = "create table userinfo(u_id integer primary key autoincrement,"
                                           "                    t_id integer not null,"
                                           "                    mode integer not null,"
                                           "                    username varchar(10),"
                                           "                    password varchar(10),"
                                           "                    foreign key(t_id) references usertype(t_id))";

const QString administratorTypeName = QStringLiteral("管理员");

// The accounts a new database starts with are those of modes 0 to 3; an
// account's mode is also its line in the initial passwords. The mode 2 account
// is the user-level one, the others are administrators'.
constexpr int initialAccountCount = 4;
constexpr int userLevelMode = 2;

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

QString filePath(const QString &fileName)
{
    return QDir::current().absoluteFilePath(fileName);
}

// An account row as the start reads it; level -1 for a mode that is no level.
struct StoredAccount
{
    int id = 0;
    int level = -1;
    QVariant password;
    // What the row held, to write it only while it still does (passwordStamp).
    QString stamp;
    // Whether its t_id names a type: the login sees only such rows.
    bool typed = true;
};

struct StoredAccounts
{
    bool typeTable = false;
    bool accountTable = false;
    QStringList types;
    QList<StoredAccount> accounts;
};

// Everything the start judges, read before anything is decided; the error of the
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
    // SQLite's names are alike in any case of their ASCII letters, the only
    // ones its lower() changes: "UserInfo" is the account table.
    if (!query.exec(QStringLiteral("select lower(name) from sqlite_master where type = 'table'")))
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
        // A row's type is looked up as the login's join does; a type table
        // that the start makes gives its two types the ids 1 and 2.
        const QString typed =
            out->typeTable ? QStringLiteral("exists (select 1 from usertype where usertype.t_id = userinfo.t_id)")
                           : QStringLiteral("userinfo.t_id in (1, 2)");
        if (!query.exec(QStringLiteral("select u_id, %1, password, %2, %3 from userinfo order by u_id")
                            .arg(QLatin1String(levelOfMode), QLatin1String(passwordStamp), typed)))
            return query.lastError();
        while (query.next())
            out->accounts.append({query.value(0).toInt(), query.value(1).isNull() ? -1 : query.value(1).toInt(),
                                  query.value(2), query.value(3).toString(), query.value(4).toBool()});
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
    QList<StoredAccount> withoutType;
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
        // A row the login cannot see is no account of its level.
        for (const StoredAccount &account : stored.accounts) {
            if (account.level == level && account.typed) {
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
        if (!account.typed)
            wanting.withoutType << account;
    }
    return wanting;
}

// What the start changes in the file, worked out before anything is written.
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

// A write that ran and changed nothing (the row was changed meanwhile, or a
// trigger of the file's own ignored it), said as a failed write.
QSqlError unchanged(const QString &what)
{
    return QSqlError(QString(), what, QSqlError::StatementError);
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
        if (insert.numRowsAffected() != 1)
            return unchanged(QStringLiteral("no type was added to usertype"));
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
        if (insert.numRowsAffected() != 1)
            return unchanged(QStringLiteral("no account was added to userinfo"));
    }
    return QSqlError();
}

// A row is changed only while it holds what was read, so a row another
// console changed meanwhile stays; and a write that changed no row failed.
QSqlError setPasswords(QSqlDatabase &database, const Changes &changes)
{
    if (changes.initialForEmpty.isEmpty() && changes.converted.isEmpty())
        return QSqlError();
    QSqlQuery update(database);
    if (!update.prepare(QStringLiteral("update userinfo set password = ? where u_id = ? and %1 = ?")
                            .arg(QLatin1String(passwordStamp))))
        return update.lastError();
    for (const QList<Changes::NewPassword> *rows : {&changes.initialForEmpty, &changes.converted}) {
        for (const Changes::NewPassword &row : *rows) {
            update.addBindValue(row.hash);
            update.addBindValue(row.account.id);
            update.addBindValue(row.account.stamp);
            if (!update.exec())
                return update.lastError();
            // More than one only where a hand-made table repeats an id.
            if (update.numRowsAffected() < 1)
                return unchanged(QStringLiteral("account %1 was not changed").arg(row.account.id));
        }
    }
    return QSqlError();
}

// The transaction's own statements, run as such: their errors keep SQLite's
// code, which tells a lock from other failures.
QSqlError run(QSqlDatabase &database, const char *statement)
{
    QSqlQuery query(database);
    return query.exec(QString::fromLatin1(statement)) ? QSqlError() : query.lastError();
}

// All the changes in one transaction: a start cut short, or a write that
// fails, leaves the file as it found it, and the next start makes them again.
// The error of the first statement that failed; an invalid one when all ran.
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

QString accountIds(const QList<StoredAccount> &accounts)
{
    QStringList ids;
    for (const StoredAccount &account : accounts)
        ids << QStringLiteral("account %1").arg(account.id);
    return ids.join(QStringLiteral(", "));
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
void warnOfTheStart(const QString &fileName, const StartOutcome &outcome)
{
    if (!outcome.unusable.isEmpty()) {
        // Neither written nor repaired: a locked file stays with the program
        // that holds it, a damaged one with whoever can mend it.
        qWarning().noquote() << QStringLiteral("%1 %2 (%3): no operator account is added or converted at this start")
                                    .arg(filePath(fileName), outcome.unusable, reasonOf(outcome.readFailure));
        return;
    }
    const AccountsWanting &wanting = outcome.wanting;
    const Changes &changes = outcome.changes;
    const bool written = !outcome.writeFailure.isValid();
    if (!written)
        qWarning().noquote() << QStringLiteral("%1 cannot be written (%2): %3")
                                    .arg(filePath(fileName), reasonOf(outcome.writeFailure), undone(changes));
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
                                             fileName);
    } else if (written && !wanting.withoutPassword.isEmpty()) {
        qWarning().noquote() << QStringLiteral("operator accounts that had an empty password now have their "
                                               "initial password: %1")
                                    .arg(accountNames(wanting.withoutPassword));
    }
    if (!wanting.damagedHashes.isEmpty())
        qWarning().noquote() << QStringLiteral("operator accounts whose stored password cannot be read (a damaged "
                                               "hash, kept as it is, which matches nothing): %1")
                                    .arg(accountNames(wanting.damagedHashes));
    if (!wanting.withoutLevel.isEmpty())
        qWarning().noquote() << QStringLiteral("operator accounts whose mode is not a level from 0 to 3 (kept as "
                                               "they are, which match no password): %1")
                                    .arg(accountIds(wanting.withoutLevel));
    if (!wanting.withoutType.isEmpty())
        qWarning().noquote() << QStringLiteral("operator accounts whose t_id names no type in usertype (kept as "
                                               "they are, which match no password): %1")
                                    .arg(accountIds(wanting.withoutType));
}

} // namespace

void completeAccounts(QSqlDatabase &database)
{
    StartOutcome outcome;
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
    warnOfTheStart(database.databaseName(), outcome);
}

void warnOfUnopenableAccounts(const QString &fileName, const QSqlError &error)
{
    StartOutcome outcome;
    outcome.unusable = QStringLiteral("cannot be opened");
    outcome.readFailure = error;
    warnOfTheStart(fileName, outcome);
}
