/*
 * Classifies what a row's password column holds and checks a typed password against it, comparing
 * hashes or plain text by kind; the two SQL fragments are shared by the queries that read account
 * rows.
 */
#include "accountrow.h"

#include "passwordhash.h"

StoredPassword kindOf(const QVariant &stored)
{
    const QString text = stored.toString();
    if (stored.isNull() || text.isEmpty())
        return StoredPassword::Empty;
    // Text shaped like a hash that fails isPasswordHash becomes DamagedHash, so it is never
    // compared as plain text.
    if (looksLikePasswordHash(text))
        return isPasswordHash(text) ? StoredPassword::Hash : StoredPassword::DamagedHash;
    return StoredPassword::Plain;
}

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

const char *const levelOfMode = "case when mode in (0, 1, 2, 3) then mode end";

const char *const passwordStamp = "typeof(password) || ':' || hex(password)";
