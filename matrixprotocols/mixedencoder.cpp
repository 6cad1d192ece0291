/*
 * Turns each text into one frame: a byte from its first two characters as hex digits, its middle
 * characters as Latin-1, and a byte from its last two characters as hex digits.
 */
#include "mixedencoder.h"

#include "hexcodec.h"

namespace {

int digitAt(const QString &pair, int position)
{
    // A position past the end, or a character wider than one byte, gives -1 instead of a digit
    // value.
    if (position >= pair.size() || pair.at(position).unicode() > 0xFF)
        return -1;
    return HexCodec::hexDigitValue(char(pair.at(position).unicode()));
}

char pairByte(const QString &pair)
{
    // With both digits missing this gives 16 × -1 + -1 = -17, masked to 0xEF.
    return char((16 * digitAt(pair, 0) + digitAt(pair, 1)) & 0xFF);
}

} // namespace

QList<QByteArray> mixedTextsToBytes(const QList<QString> &texts)
{
    QList<QByteArray> frames;
    frames.reserve(texts.size());
    for (const QString &text : texts) {
        const int n = text.size();
        // For a two-character text the middle is empty and both bytes come from the same pair.
        const QString head = n < 2 ? text : text.left(2);
        const QString tail = n < 2 ? text : text.right(2);
        // For three characters the middle is the third one, overlapping the tail.
        const QString middle = text.mid(2, n - 4);
        QByteArray frame;
        frame.append(pairByte(head));
        frame.append(middle.toLatin1());
        frame.append(pairByte(tail));
        frames.append(frame);
    }
    return frames;
}
