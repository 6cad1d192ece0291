#ifndef ACCOUNTROW_H
#define ACCOUNTROW_H

#include <QString>
#include <QVariant>

// How a row of the accounts is read, alike at the start and at a login.

// What a row's password column holds.
enum class StoredPassword { Empty, Hash, DamagedHash, Plain };

StoredPassword kindOf(const QVariant &stored);

// A stored hash, or a plain password that a failed conversion left in an
// older database (storage that cannot be written): such a row still logs in,
// and the start converts it on a later start. An empty or NULL row, a damaged
// hash and an empty typed text match nothing.
bool storedPasswordMatches(const QVariant &stored, const QString &typed);

// The column expression of an account's level: its mode only where that is
// one of the four levels; a mode that is NULL, a text, a fraction or out of
// range gives NULL, and such a row gives no rights at all: it matches no
// password.
extern const char *const levelOfMode;

// The column expression of what a row's password holds, its storage class
// and its bytes as SQLite keeps them. A password is written only where the
// row still holds what was read; comparing the value itself would miss a
// BLOB, and a text with a leading byte-order mark, which SQLite drops from a
// bound text.
extern const char *const passwordStamp;

#endif // ACCOUNTROW_H
