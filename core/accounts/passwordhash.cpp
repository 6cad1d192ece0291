#include "passwordhash.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int saltBytes = 16;
// Hashes made elsewhere with the same derivation may carry other salt sizes.
constexpr int minimumSaltBytes = 4;
constexpr int maximumSaltBytes = 64;
constexpr int hashBytes = 32;
// A crafted row must not be able to freeze the login for minutes.
constexpr int maximumIterations = 1000000;

struct StoredHash
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool isHexText(const QString &text)
{
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

bool parseStoredHash(const QString &stored, StoredHash *out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != scheme)
        return false;
    bool isNumber = false;
    const int iterations = parts.at(1).toInt(&isNumber);
    if (!isNumber || iterations < 1 || iterations > maximumIterations
        || parts.at(1) != QString::number(iterations))
        return false;
    const int saltDigits = parts.at(2).size();
    if (saltDigits % 2 != 0 || saltDigits < 2 * minimumSaltBytes || saltDigits > 2 * maximumSaltBytes
        || parts.at(3).size() != 2 * hashBytes
        || !isHexText(parts.at(2)) || !isHexText(parts.at(3)))
        return false;
    if (out) {
        out->iterations = iterations;
        out->salt = QByteArray::fromHex(parts.at(2).toLatin1());
        out->hash = QByteArray::fromHex(parts.at(3).toLatin1());
    }
    return true;
}

// libcrypto's PBKDF2 is several times faster than Qt's, so a login that
// checks every account stays short; the derivation itself is the same.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(hashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), secret.size(), reinterpret_cast<const unsigned char *>(salt.constData()),
                          salt.size(), iterations, EVP_sha256(), key.size(),
                          reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        return QByteArray(); // matches no stored hash, which has hashBytes bytes
    return key;
}

} // namespace

// Looks at every byte whatever the first difference, so the time taken says
// nothing about how much of a guess was right.
bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    volatile unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

QString hashPassword(const QString &password)
{
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), saltBytes / 4);
    const QByteArray hash = derive(password, salt, passwordHashIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(scheme)
        .arg(passwordHashIterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

bool isPasswordHash(const QString &stored)
{
    return parseStoredHash(stored, nullptr);
}

// A hash that a hand or a tool upper-cased, that gained blanks in front, or
// that an export wrapped in quotes or put behind an invisible character (a
// byte-order mark, a zero-width space) is still a hash: converting it as a
// plain password would lose the real one.
bool looksLikePasswordHash(const QString &stored)
{
    int start = 0;
    while (start < stored.size() && stored.at(start).isSpace())
        ++start;
    return stored.midRef(start).startsWith(scheme, Qt::CaseInsensitive)
           || stored.contains(scheme + QLatin1Char('$'), Qt::CaseInsensitive);
}

bool passwordMatches(const QString &stored, const QString &typed)
{
    StoredHash parsed;
    if (!parseStoredHash(stored, &parsed))
        return false;
    return equalInConstantTime(derive(typed, parsed.salt, parsed.iterations), parsed.hash);
}
