#ifndef USERDATABASE_H
#define USERDATABASE_H

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The operator accounts in "database.db", opened by that relative name in the
// working directory through the one connection "my_sqlite". The password alone
// picks an account; the column "password" holds only hashes (passwordhash.h),
// and a database from before that, with plain passwords, is converted by init.
// Operator input reaches SQLite only as bound values; the debug output never
// carries a password. init opens and closes the connection itself; for the
// other operations the caller opens it (ensureOpen) and closes it afterwards.
class UserDatabase
{
public:
    // Attaches to the connection "my_sqlite", creating it on first use, and opens it.
    bool open();
    bool ensureOpen();
    void close();
    bool createTable(const QString &statement);

    // Creates the missing tables with their initial rows (the two types and the
    // four accounts with the installation's initial passwords,
    // initialpasswords.h), adds an initial type or account (by its mode, 0 to
    // 3) that an existing file lacks, gives its initial password to the first
    // account of a level where no account has a password, and converts plain
    // passwords into hashes. Other rows are kept as they are, damaged hashes
    // and rows whose mode is no level or whose t_id names no type too; such
    // a row is no account of its level. A file that cannot be opened, read
    // or written, damaged or locked by another program, is left as it is,
    // with one warning naming it, SQLite's reason and what was not done. Runs
    // once at start-up, before any other use.
    void init();

    // The account whose password the text is, the lowest u_id first:
    // "mode", "type" and "u_id" as texts; empty when none matches (a row
    // whose mode is not one of the four levels never does), and also when
    // the accounts cannot be read, which sets *readable to false. A file
    // where no account was ever added is readable and has none.
    QHash<QString, QString> accountByPassword(const QString &password, bool *readable = nullptr);
    // *readable is set to false when the file cannot be read.
    bool passwordExists(int accountId, const QString &password, bool *readable = nullptr);
    // True only when the old password was right and the row now holds the
    // new one; *usable is set to false when the file cannot be read or written.
    bool changePassword(int accountId, const QString &oldPassword, const QString &newPassword,
                        bool *usable = nullptr);

private:
    QSqlDatabase database;
};

// The type name of the user-level accounts ("用户"); every other type is an
// administrator's.
extern const QString userTypeName;

#endif // USERDATABASE_H
