/*
 * Converts between hex text and frame bytes for the frame builders. hexToBytes decodes pairs
 * leniently: it skips blanks, drops a lone last digit and never rejects a character. checksumText,
 * hexByteText and bytesToHexText turn bytes and numbers back into upper-case hex text.
 * hexDigitValue is the single digit rule that the decoders share.
 */
#include "hexcodec.h"

namespace HexCodec {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray hexToBytes(const QString &hex)
{
    QByteArray bytes;
    const int n = hex.size();
    int i = 0;
    while (i < n) {
        // A character beyond Latin-1 reads as character 0, an invalid digit.
        const char high = hex.at(i).toLatin1();
        if (high == ' ') {
            ++i;
            continue;
        }
        // A lone digit left at the end, as in "A1 B", is dropped rather than padded.
        if (i + 1 >= n)
            break;
        const char low = hex.at(i + 1).toLatin1();
        // No pair is refused. For example, "4Z" gives 16*4 + (-1) = 63, stored as 0x3F, and "G1"
        // gives -15, which the mask below stores as 0xF1.
        const int value = 16 * hexDigitValue(high) + hexDigitValue(low);
        bytes.append(static_cast<char>(value & 0xFF));
        i += 2;
    }
    return bytes;
}

QList<QByteArray> hexListToBytes(const QStringList &hexTexts)
{
    QList<QByteArray> frames;
    frames.reserve(hexTexts.size());
    for (const QString &text : hexTexts)
        frames.append(hexToBytes(text));
    return frames;
}

QList<QByteArray> asciiListToBytes(const QStringList &texts)
{
    QList<QByteArray> frames;
    frames.reserve(texts.size());
    for (const QString &text : texts)
        frames.append(text.toLatin1());
    return frames;
}

QString hexByteText(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString checksumText(const QString &hex, int mode, int mask)
{
    int value = 0;
    // Any mode other than 0 or 1 leaves value at 0, so the text is "00" whatever the mask is.
    if (mode == 0 || mode == 1) {
        for (const char byte : hexToBytes(hex)) {
            const int b = static_cast<unsigned char>(byte);
            value = mode == 0 ? (value + b) & 0xFF : value ^ b;
        }
        // The mask applies to the final sum or xor, not to each byte. Bytes F0 and 20 in mode 0
        // sum to 0x110, which is kept as 0x10, and mask 0x0F then gives "00".
        value &= mask;
    }
    // The final & 0xFF keeps a mask wider than a byte from producing three digits.
    return hexByteText(value & 0xFF);
}

int matrixTypeCode(const QString &type)
{
    static const char *const types[] = {"DVI", "HDMI", "VGA", "VIDEO", "VIDEO2", "SDI"};
    for (int code = 0; code < int(sizeof types / sizeof *types); ++code) {
        if (type == QLatin1String(types[code]))
            return code;
    }
    return 6;
}

QString bytesToHexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace HexCodec
