#ifndef INITIALPASSWORDS_H
#define INITIALPASSWORDS_H

#include <QString>
#include <QStringList>

// The four passwords that the accounts get when database.db is created are a
// setting of the installation, never part of the program. They live in the
// file "initial-passwords" in the application directory: appPath (set at
// start-up; tests point it at a temporary directory), or the executable's
// directory while appPath is still empty. One password per line, in the order
// of the accounts: 4, 5, 6 and 5 decimal digits, all different. The install
// step writes it with scripts/make-initial-passwords.sh, readable by the owner
// only. The file stays in place: the login compares with its third password.

QString initialPasswordsPath();

// The four passwords, or an empty list when the file is missing or not of the
// form above (the reason, never a password, goes to the debug output).
QStringList readInitialPasswords();

// A hash (passwordhash.h) of the third password, that of the user-level
// account; empty, matching nothing, when the file cannot be used.
QString userLevelPasswordHash();

// Whether the typed text is the user-level account's initial password. Read
// when a login is tried and compared in constant time: nothing is derived at
// start-up, and a changed file counts from the next login.
bool isUserLevelPassword(const QString &typed);

#endif // INITIALPASSWORDS_H
