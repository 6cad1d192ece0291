#ifndef BIGPICTURE_H
#define BIGPICTURE_H

#include <QByteArray>
#include <QFile>

// Pictures far larger than their files, to show what is refused by its
// header alone, and the process's peak memory to show what was decoded.

inline quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline void appendBigEndian(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

inline void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    appendBigEndian(png, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    png.append(typed);
    appendBigEndian(png, crc32Of(typed));
}

// A valid PNG of width x height black RGB pixels that stays a few megabytes
// however large the picture: every row is zeros, so the image data is one
// fixed-code deflate block of back-references 258 bytes long, 13 bits each.
// With excessZeros, the image data goes on past the last row by that many
// zero bytes: a small file whose decoding costs far more than its header says.
inline QByteArray blackRgbPng(quint32 width, quint32 height, quint64 excessZeros = 0)
{
    const quint64 rows = quint64(height) * (1 + 3 * quint64(width)); // a filter byte, then RGB
    const quint64 raw = rows + excessZeros;
    QByteArray stream("\x78\x01", 2);
    quint64 bits = 0;
    int count = 0;
    const auto put = [&](quint32 value, int length) { // least significant bit first
        bits |= quint64(value) << count;
        count += length;
        for (; count >= 8; count -= 8, bits >>= 8)
            stream.append(char(bits & 0xFF));
    };
    // Fixed codes go most significant bit first: stored here reversed.
    const quint32 literalZero = 0x0C; // 00110000
    const quint32 length258 = 0xA3;   // 11000101, code 285
    put(1, 1);                        // the final block
    put(1, 2);                        // fixed codes
    put(literalZero, 8);
    quint64 left = raw - 1;
    for (; left >= 258; left -= 258) {
        put(length258, 8);
        put(0, 5); // distance 1
    }
    for (; left > 0; --left)
        put(literalZero, 8);
    put(0, 7); // end of block
    if (count > 0)
        put(0, 8 - count);
    appendBigEndian(stream, quint32((raw % 65521) << 16 | 1)); // Adler-32 of zeros

    QByteArray header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", stream);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// The most memory the process has held, in megabytes.
inline qint64 peakMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

// The bytes the process has read from files and pipes so far, its every
// thread included: what a picture's decoding pulled from its file.
inline qint64 bytesReadSoFar()
{
    QFile io("/proc/self/io");
    io.open(QIODevice::ReadOnly);
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Lets the peak fall back to what the process holds now, so that a later
// peakMegabytes() tells what came after (Linux 4.0 and later).
inline bool restartPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

#endif // BIGPICTURE_H
