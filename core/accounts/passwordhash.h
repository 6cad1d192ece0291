#ifndef PASSWORDHASH_H
#define PASSWORDHASH_H

#include <QByteArray>
#include <QString>

// Account passwords are kept only as salted PBKDF2-HMAC-SHA256 hashes in a
// text that carries its own parameters, so the count of iterations can grow
// later without making the stored hashes unreadable:
//   "pbkdf2-sha256$<iterations>$<salt, 32 hex digits>$<hash, 64 hex digits>"
// (lower-case hex; a salt of 4 to 64 bytes is read as well)
// The password enters the derivation as UTF-8, exactly as typed.

// Iterations given to every new hash. Each login derives one hash per account,
// so this is kept at a level where a login stays well under half a second.
constexpr int passwordHashIterations = 30000;

// A new hash of the password with a fresh random salt.
QString hashPassword(const QString &password);

// Whether the text is a stored hash in the form above.
bool isPasswordHash(const QString &stored);

// Whether the text begins with the scheme's name, in any case and after any
// white space, or holds the scheme's name followed by "$" anywhere: such a
// text is a hash, perhaps a damaged one, and never a plain password from an
// older database.
bool looksLikePasswordHash(const QString &stored);

// Whether the typed text is the password behind the stored hash. The hashes
// are compared in constant time; a text that is not a hash matches nothing.
bool passwordMatches(const QString &stored, const QString &typed);

// Whether the two texts are equal, looking at every byte whatever the first
// difference, so the time taken says nothing about how much of a guess was right.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b);

#endif // PASSWORDHASH_H
