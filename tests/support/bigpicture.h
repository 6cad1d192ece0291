#ifndef BIGPICTURE_H
#define BIGPICTURE_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

// Pictures far larger than their files, to show what is refused by its
// header alone, and the process's peak memory to show what was decoded.

// A picture's bytes as a file of their own, whole.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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

// A valid PNG of width x height black pixels that stays a few megabytes
// however large the picture: every row is zeros, so the image data is one
// fixed-code deflate block of back-references 258 bytes long, 13 bits each.
// With excessZeros, the image data goes on past the last row by that many
// zero bytes: a small file whose decoding costs far more than its header says.
// Of 8 or 16 bits a channel, grey (colour type 0), RGB (2) or RGBA (6).
// The 13 bytes of a PNG's header chunk.
inline QByteArray pngHeaderData(quint32 width, quint32 height, int depth, int colourType, int interlace = 0,
                                int compression = 0, int filter = 0)
{
    QByteArray header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header += char(depth);
    header += char(colourType);
    header += char(compression);
    header += char(filter);
    header += char(interlace);
    return header;
}

inline QByteArray blackPng(quint32 width, quint32 height, int bitDepth, int colourType,
                           quint64 excessZeros = 0)
{
    const int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 1;
    const quint64 rowBytes = 1 + quint64(width) * channels * bitDepth / 8; // a filter byte, then pixels
    const quint64 rows = quint64(height) * rowBytes;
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

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", pngHeaderData(width, height, bitDepth, colourType));
    appendChunk(png, "IDAT", stream);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

inline QByteArray blackRgbPng(quint32 width, quint32 height, quint64 excessZeros = 0)
{
    return blackPng(width, height, 8, 2, excessZeros);
}

inline void appendLittleEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A GIF of one red pixel: what the other readers would show, were it
// decoded.
inline QByteArray redPixelGif()
{
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                      35);
}

// An icon file whose one icon is the PNG given, as icon files of today hold
// their large icons.
inline QByteArray iconWrapping(const QByteArray &png)
{
    QByteArray icon("\x00\x00\x01\x00\x01\x00", 6); // an icon file of one icon
    icon.append("\x00\x00\x00\x00\x01\x00\x20\x00", 8); // 256 x 256, 32 bits
    appendLittleEndian(icon, quint32(png.size()), 4);
    appendLittleEndian(icon, 22, 4); // the PNG follows this entry
    return icon + png;
}

// The headers of a 24-bit BMP of width x height, without its rows: a
// negative height stores the picture top row first. With oldHeader, the
// 12-byte header whose sides are 16 bits.
inline QByteArray bmpHeaders(qint32 width, qint32 height, bool oldHeader = false)
{
    QByteArray info;
    if (oldHeader) {
        appendLittleEndian(info, 12, 4);
        appendLittleEndian(info, quint32(width), 2);
        appendLittleEndian(info, quint32(height), 2);
        appendLittleEndian(info, 1, 2);  // planes
        appendLittleEndian(info, 24, 2); // bits a pixel
    } else {
        appendLittleEndian(info, 40, 4);
        appendLittleEndian(info, quint32(width), 4);
        appendLittleEndian(info, quint32(height), 4);
        appendLittleEndian(info, 1, 2);
        appendLittleEndian(info, 24, 2);
        info.append(QByteArray(24, '\0')); // no compression, sizes and colours left out
    }
    QByteArray bmp("BM", 2);
    appendLittleEndian(bmp, quint32(14 + info.size()), 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, quint32(14 + info.size()), 4); // the rows would start here
    return bmp + info;
}

// A BMP of width x height black pixels in a few bytes: its rows are
// run-length coded, and end at once, which leaves every pixel at colour 0.
inline QByteArray blackRunLengthBmp(qint32 width, qint32 height)
{
    QByteArray info;
    appendLittleEndian(info, 40, 4);
    appendLittleEndian(info, quint32(width), 4);
    appendLittleEndian(info, quint32(height), 4);
    appendLittleEndian(info, 1, 2);
    appendLittleEndian(info, 8, 2); // bits a pixel
    appendLittleEndian(info, 1, 4); // run-length coded, 8 bits
    appendLittleEndian(info, 2, 4); // the data's size
    info.append(QByteArray(8, '\0'));
    appendLittleEndian(info, 2, 4); // colours
    appendLittleEndian(info, 0, 4);
    info.append(QByteArray(8, '\0')); // black, black
    QByteArray bmp("BM", 2);
    appendLittleEndian(bmp, quint32(14 + info.size() + 2), 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, quint32(14 + info.size()), 4);
    return bmp + info + QByteArray("\x00\x01", 2); // the end of the picture
}

// Bits into bytes, most significant first, as JPEG's entropy-coded data
// takes them: the last byte padded with ones, each 0xFF followed by a zero.
class JpegBits
{
public:
    void put(quint32 value, int length)
    {
        for (int bit = length - 1; bit >= 0; --bit) {
            current = quint8(current << 1 | ((value >> bit) & 1));
            if (++count == 8)
                flush();
        }
    }
    QByteArray finish()
    {
        while (count != 0)
            put(1, 1);
        return bytes;
    }

private:
    void flush()
    {
        bytes.append(char(current));
        if (current == 0xFF)
            bytes.append('\0');
        current = 0;
        count = 0;
    }
    QByteArray bytes;
    quint8 current = 0;
    int count = 0;
};

inline void appendJpegSegment(QByteArray &jpeg, quint8 marker, const QByteArray &body)
{
    jpeg.append(char(0xFF));
    jpeg.append(char(marker));
    const int length = body.size() + 2; // it counts itself
    jpeg.append(char(length >> 8));
    jpeg.append(char(length & 0xFF));
    jpeg.append(body);
}

// A valid progressive JPEG of width x height mid-grey pixels in the given
// number of scans (two at least): one scan of the DC coefficients, one bit a
// block, then scans of the others, each skipping every block in a few
// bytes. The decoder goes over the whole picture at every scan, so a file of
// kilobytes can cost minutes of decoding.
inline QByteArray greyProgressiveJpeg(quint16 width, quint16 height, int scans)
{
    QByteArray jpeg("\xFF\xD8", 2);
    appendJpegSegment(jpeg, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01')); // quantisation: all ones
    QByteArray frame(1, '\x08'); // 8 bits, then height, width and one component
    frame.append(char(height >> 8)).append(char(height & 0xFF)).append(char(width >> 8)).append(char(width & 0xFF));
    frame.append("\x01\x01\x11\x00", 4);
    appendJpegSegment(jpeg, 0xC2, frame);
    // One code each, a single bit long: a DC difference of 0, and a run of
    // 16384 or more blocks without AC coefficients, its length in 14 bits.
    appendJpegSegment(jpeg, 0xC4, QByteArray("\x00\x01", 2) + QByteArray(15, '\0') + QByteArray(1, '\x00'));
    appendJpegSegment(jpeg, 0xC4, QByteArray("\x10\x01", 2) + QByteArray(15, '\0') + QByteArray(1, '\xE0'));
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);

    appendJpegSegment(jpeg, 0xDA, QByteArray("\x01\x01\x00\x00\x00\x00", 6)); // DC, first pass
    JpegBits dc;
    for (qint64 block = 0; block < blocks; ++block)
        dc.put(0, 1);
    jpeg.append(dc.finish());

    JpegBits ac;
    for (qint64 block = 0; block < blocks; block += 32767)
        ac.put(0x3FFF, 15); // the code 0, then 14 ones: a run of 32767 blocks
    const QByteArray skipAll = ac.finish();
    for (int scan = 1; scan < scans; ++scan) {
        appendJpegSegment(jpeg, 0xDA, QByteArray("\x01\x01\x00\x01\x3F\x00", 6)); // AC 1 to 63
        jpeg.append(skipAll);
    }
    jpeg.append("\xFF\xD9", 2);
    return jpeg;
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

// A count of the process's input and output so far, its every thread
// included, from /proc/self/io ("rchar:", "syscr:"); -1 where there is none.
inline qint64 processIoCount(const char *field)
{
    QFile io("/proc/self/io");
    io.open(QIODevice::ReadOnly);
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().toLongLong();
    return -1;
}

// The bytes the process has read from files and pipes so far: what a
// picture's decoding pulled from its file.
inline qint64 bytesReadSoFar()
{
    return processIoCount("rchar:");
}

// The read calls the process has made so far: what walking a file through a
// block saves over a call for each small chunk.
inline qint64 readCallsSoFar()
{
    return processIoCount("syscr:");
}

// Lets the peak fall back to what the process holds now, so that a later
// peakMegabytes() tells what came after (Linux 4.0 and later).
inline bool restartPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

#endif // BIGPICTURE_H
