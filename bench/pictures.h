#ifndef BENCH_PICTURES_H
#define BENCH_PICTURES_H

#include "bigpicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>

#include <functional>
#include <initializer_list>
#include <utility>

// Files of some kilobytes or megabytes, each saved as a logo under a .png
// name, whose decoding would cost seconds and hundreds of megabytes.
struct HostilePicture
{
    const char *name;
    const char *file;
    std::function<QByteArray()> make;
};

namespace hostile {

// A 4 x 4 PNG with compressed texts before its image data, each inflating to
// 8 MB: the decoder inflates every one of them to read the header.
inline QByteArray textsBeforeTheData(int texts)
{
    QByteArray png = blackRgbPng(4, 4);
    const QByteArray text = QByteArray("Comment", 8) + char(0) + qCompress(QByteArray(8 * 1024 * 1024, ' ')).mid(4);
    QByteArray chunks;
    for (int i = 0; i < texts; ++i)
        appendChunk(chunks, "zTXt", text);
    png.insert(8 + 25, chunks); // after the signature and the header chunk
    return png;
}

// A 4 x 4 PNG with this many empty private chunks before its image data.
inline QByteArray chunkFlood(int chunks)
{
    QByteArray png = blackRgbPng(4, 4);
    QByteArray empty;
    appendChunk(empty, "prVt", QByteArray());
    png.insert(8 + 25, empty.repeated(chunks));
    return png;
}

// Codes of a GIF's LZW data, least significant bit first.
class LzwBits
{
public:
    void put(quint32 code, int width)
    {
        bits |= quint64(code) << count;
        count += width;
        for (; count >= 8; count -= 8, bits >>= 8)
            bytes.append(char(bits & 0xFF));
    }
    QByteArray finish()
    {
        if (count > 0)
            bytes.append(char(bits & 0xFF));
        return bytes;
    }

private:
    QByteArray bytes;
    quint64 bits = 0;
    int count = 0;
};

// A GIF of 8000 x 8000 whose LZW data goes on far past its pixels: each
// code after the first names the longest run of zeros the table holds, and
// once the table is full the longest one again and again.
inline QByteArray longLzwGif(int kilobytes)
{
    QByteArray gif("GIF89a", 6);
    const auto little = [&gif](quint32 value) { appendLittleEndian(gif, value, 2); };
    little(8000);
    little(8000);
    gif.append("\x80\x00\x00", 3);             // a table of two colours
    gif.append("\x00\x00\x00\xFF\xFF\xFF", 6); // black, white
    gif.append(',');
    little(0);
    little(0);
    little(8000);
    little(8000);
    gif.append('\0');
    gif.append('\x02'); // two-bit colours: clear is 4, end 5
    LzwBits codes;
    codes.put(4, 3);
    codes.put(0, 3);
    int width = 3;
    quint32 next = 6;
    for (qint64 bits = 6; bits / 8 < qint64(kilobytes) * 1024;) {
        if (next < 4096) {
            codes.put(next, width); // the run just made, one longer
            bits += width;
            ++next;
            if (next == (1u << width) && width < 12)
                ++width;
        } else {
            codes.put(4095, 12);
            bits += 12;
        }
    }
    codes.put(5, width);
    const QByteArray data = codes.finish();
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append('\0');
    gif.append(';');
    return gif;
}

// A 16 x 16 JPEG with runs of segments after its start of image, each run
// so many segments of that marker, of 64 KB each: the decoder keeps every
// comment, APP1 and APP2 segment in memory, and copies them.
inline QByteArray jpegWithSegments(std::initializer_list<std::pair<quint8, int>> runs)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    QByteArray segments;
    for (const auto &run : runs) {
        QByteArray segment;
        appendJpegSegment(segment, run.first, QByteArray(65533, 'x'));
        segments += segment.repeated(run.second);
    }
    return jpeg.insert(2, segments);
}

} // namespace hostile

inline QList<HostilePicture> hostilePictures()
{
    return {
        {"4 x 4 PNG, 10 texts of 8 MB", "texts.png", [] { return hostile::textsBeforeTheData(10); }},
        {"PNG of 2000000 x 32", "wide.png", [] { return blackRgbPng(2000000, 32); }},
        {"PNG of 1000000 empty chunks", "chunks.png", [] { return hostile::chunkFlood(1000000); }},
        {"8000 x 8000 16-bit RGBA PNG", "deep.png", [] { return blackPng(8000, 8000, 16, 6); }},
        {"GIF of 8000 x 8000, long data", "gif.png", [] { return hostile::longLzwGif(1536); }},
        {"icon of an 8000 x 8000 PNG", "icon.png", [] { return iconWrapping(blackRgbPng(8000, 8000)); }},
        {"JPEG of 8000 x 8000, 1000 scans", "scans.png", [] { return greyProgressiveJpeg(8000, 8000, 1000); }},
        {"JPEG, 1600 comments of 64 KB", "comments.png", [] { return hostile::jpegWithSegments({{0xFE, 1600}}); }},
        {"JPEG, 3000 comments of 64 KB", "morecomments.png", [] { return hostile::jpegWithSegments({{0xFE, 3000}}); }},
        {"JPEG, 1600 APP1 of 64 KB", "app1.png", [] { return hostile::jpegWithSegments({{0xE1, 1600}}); }},
        // Shown: as much metadata as the bounds let through.
        {"JPEG, 1 MB comments, 11 MB APP1", "fullcomments.png",
         [] { return hostile::jpegWithSegments({{0xFE, 16}, {0xE1, 176}}); }},
        {"JPEG, 12 MB APP1", "fullapp1.png", [] { return hostile::jpegWithSegments({{0xE1, 192}}); }},
    };
}

#endif // BENCH_PICTURES_H
