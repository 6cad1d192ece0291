#ifndef HEXCODEC_H
#define HEXCODEC_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Widget-free encoders shared by every frame builder. The digit rule is the
// devices' own: a character that is no hex digit counts as -1, so a bad first
// digit gives a high nibble of F and a bad second digit makes the byte one less.
namespace HexCodec {

int hexDigitValue(char c);
QByteArray hexToBytes(const QString &hex);
QList<QByteArray> hexListToBytes(const QStringList &hexTexts);
QList<QByteArray> asciiListToBytes(const QStringList &texts);

// A number as upper-case hex digits, zero-padded to at least two ("0C", "FF", "12C").
QString hexByteText(int value);

// Two upper-case hex digits: mode 0 sums the bytes, mode 1 xors them, then the mask applies.
QString checksumText(const QString &hex, int mode, int mask);

// "DVI" 0, "HDMI" 1, "VGA" 2, "VIDEO" 3, "VIDEO2" 4, "SDI" 5, anything else 6.
int matrixTypeCode(const QString &type);

// A frame as upper-case hex digits without separators, for frames that have no text of their own.
QString bytesToHexText(const QByteArray &bytes);

} // namespace HexCodec

#endif // HEXCODEC_H
