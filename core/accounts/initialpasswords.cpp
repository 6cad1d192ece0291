/*
 * Reads the initial passwords from a file in the application directory and returns them only if
 * there are exactly four lines of 4, 5, 6 and 5 distinct decimal digits; otherwise it returns an
 * empty list. Both userLevelPasswordHash and isUserLevelPassword read the file again on each call
 * and nothing is cached. Both of them use only the third line (index 2).
 */
#include "initialpasswords.h"

#include "globalobject.h"
#include "passwordhash.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {

const int passwordLengths[] = {4, 5, 6, 5};
constexpr int passwordCount = int(sizeof passwordLengths / sizeof passwordLengths[0]);

bool isDecimalDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Why the lines cannot serve as the initial passwords; empty when they can.
QString problemWith(const QStringList &lines)
{
    if (lines.size() != passwordCount)
        return QStringLiteral("%1 lines instead of %2").arg(lines.size()).arg(passwordCount);
    for (int i = 0; i < passwordCount; ++i) {
        if (lines.at(i).size() != passwordLengths[i] || !isDecimalDigits(lines.at(i)))
            return QStringLiteral("line %1 is not %2 decimal digits").arg(i + 1).arg(passwordLengths[i]);
        if (lines.indexOf(lines.at(i)) != i)
            return QStringLiteral("line %1 repeats an earlier line").arg(i + 1);
    }
    return QString();
}

} // namespace

QString initialPasswordsPath()
{
    const QString dir = appPath.isEmpty() ? QCoreApplication::applicationDirPath() : appPath;
    return dir + QStringLiteral("/initial-passwords");
}

QStringList readInitialPasswords()
{
    const QString path = initialPasswordsPath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "initial passwords unavailable:" << path << file.errorString();
        return {};
    }
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    // A file that ends in a newline splits into one extra empty element, which would otherwise
    // count as a fifth line.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        // Lines saved with CRLF endings keep a trailing '\r' after the split, and that would fail
        // the digit check.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    const QString problem = problemWith(lines);
    if (!problem.isEmpty()) {
        qDebug() << "initial passwords unavailable:" << path << problem;
        return {};
    }
    return lines;
}

QString userLevelPasswordHash()
{
    const QStringList passwords = readInitialPasswords();
    // hashPassword uses a fresh salt, so each call returns a different text for the same password.
    return passwords.isEmpty() ? QString() : hashPassword(passwords.at(2));
}

bool isUserLevelPassword(const QString &typed)
{
    const QStringList passwords = readInitialPasswords();
    if (passwords.isEmpty() || typed.isEmpty())
        return false;
    // Every byte is looked at whatever the first difference.
    const QByteArray expected = passwords.at(2).toUtf8();
    const QByteArray given = typed.toUtf8();
    if (expected.size() != given.size())
        return false;
    volatile unsigned char difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected.at(i) ^ given.at(i));
    return difference == 0;
}
