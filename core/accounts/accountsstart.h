#ifndef ACCOUNTSSTART_H
#define ACCOUNTSSTART_H

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// What a start does with the operator accounts (UserDatabase::init), on the
// open connection: reads everything first, then in one transaction makes the
// missing tables, types and accounts, gives the initial password to a level
// without one, and converts plain passwords into hashes. What it found and
// what it could not do goes to the terminal, since nobody may be able to log
// in after it; a warning about the file itself names it with SQLite's reason.
void completeAccounts(QSqlDatabase &database);

// The warning of a start whose account file cannot be opened at all.
void warnOfUnopenableAccounts(const QString &fileName, const QSqlError &error);

#endif // ACCOUNTSSTART_H
