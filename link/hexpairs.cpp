#include "hexpairs.h"

#include "hexcodec.h"

bool parseHexPairs(const QString &text, QByteArray *bytes)
{
    bytes->clear();
    QByteArray decoded;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        if (text.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        // A pair is two digits side by side; a blank or the end of the line
        // after the first digit leaves it half.
        if (i + 1 >= n)
            return false;
        const QChar highChar = text.at(i);
        const QChar lowChar = text.at(i + 1);
        // toLatin1 maps anything beyond Latin-1 to 0, which is no digit.
        const int high = HexCodec::hexDigitValue(highChar.toLatin1());
        const int low = HexCodec::hexDigitValue(lowChar.toLatin1());
        if (high < 0 || low < 0)
            return false;
        decoded.append(static_cast<char>(16 * high + low));
        i += 2;
    }
    if (decoded.isEmpty())
        return false;
    *bytes = decoded;
    return true;
}
