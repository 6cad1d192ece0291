#include "pngdatacheck.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <cstring>

namespace {

// The rows may be followed by a little more (some encoders pad); anything
// past that margin is refused.
qint64 imageDataBound(qint64 rowBytes)
{
    return rowBytes + rowBytes / 8 + 64 * 1024;
}

// The compressed texts and colour profile of one picture, inflated together.
constexpr qint64 metadataBound = 16 * 1024 * 1024;

constexpr qint64 readBlock = 64 * 1024;

// What the image data of this header inflates to: every row of every pass
// is a filter byte and the row's pixels.
qint64 rowBytes(quint32 width, quint32 height, int bitsPerPixel, bool interlaced)
{
    const auto passBytes = [bitsPerPixel](qint64 columns, qint64 rows) -> qint64 {
        return columns == 0 ? 0 : rows * (1 + (columns * bitsPerPixel + 7) / 8);
    };
    if (!interlaced)
        return passBytes(width, height);
    // The seven passes: first column and row, then their steps.
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 total = 0;
    for (const auto &pass : passes)
        total += passBytes((qint64(width) + pass[2] - 1 - pass[0]) / pass[2],
                           (qint64(height) + pass[3] - 1 - pass[1]) / pass[3]);
    return total;
}

int channelsOf(int colourType)
{
    switch (colourType) {
    case 0: // grey
    case 3: // palette
        return 1;
    case 4: // grey and alpha
        return 2;
    case 2: // RGB
        return 3;
    case 6: // RGBA
        return 4;
    default:
        return 0;
    }
}

// One zlib stream inflated into a scratch buffer, counting what it yields.
class InflatedCount
{
public:
    InflatedCount() { usable = inflateInit(&stream) == Z_OK; }
    ~InflatedCount() { inflateEnd(&stream); }
    InflatedCount(const InflatedCount &) = delete;
    InflatedCount &operator=(const InflatedCount &) = delete;

    // False once the count is past the limit. A stream that ends or is
    // damaged takes no more input: the decoder stops there too.
    bool feed(const char *data, qint64 size, qint64 limit)
    {
        if (!usable)
            return true;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        stream.avail_in = uInt(size);
        do {
            stream.next_out = scratch;
            stream.avail_out = sizeof scratch;
            const int result = inflate(&stream, Z_NO_FLUSH);
            count += qint64(sizeof scratch - stream.avail_out);
            if (count > limit)
                return false;
            if (result == Z_STREAM_END || (result != Z_OK && result != Z_BUF_ERROR)) {
                usable = false;
                return true;
            }
            if (result == Z_BUF_ERROR)
                return true; // wants more input
        } while (stream.avail_in > 0 || stream.avail_out == 0);
        return true;
    }

    bool done() const { return !usable; }
    qint64 inflated() const { return count; }

private:
    z_stream stream = {};
    Bytef scratch[16 * 1024];
    bool usable = false;
    qint64 count = 0;
};

// Hands the chunk's data to take in blocks, then passes its check value;
// false when take refuses a block.
template<typename Take>
bool readChunkData(QIODevice *device, quint32 length, Take take)
{
    QByteArray block;
    for (qint64 left = length; left > 0;) {
        block = device->read(qMin(left, readBlock));
        if (block.isEmpty())
            return true;
        left -= block.size();
        if (!take(block.constData(), qint64(block.size())))
            return false;
    }
    device->read(4);
    return true;
}

// A compressed text or colour profile: its zlib data begins after the
// keyword and the method byte (and, for an international text, the flag,
// language and translated keyword), that is after this many zero bytes.
int zerosBeforeCompressedData(const char *type)
{
    if (!std::memcmp(type, "zTXt", 4) || !std::memcmp(type, "iCCP", 4))
        return 2;
    if (!std::memcmp(type, "iTXt", 4))
        return 4;
    return 0;
}

bool walkChunks(QIODevice *device)
{
    char signature[8];
    if (device->read(signature, 8) != 8 || std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0)
        return true;
    qint64 imageBound = -1;
    InflatedCount imageData;
    qint64 metadataLeft = metadataBound;
    char head[8];
    while (device->read(head, 8) == 8) {
        const quint32 length = qFromBigEndian<quint32>(head);
        const char *type = head + 4;
        const int zeros = zerosBeforeCompressedData(type);
        if (!std::memcmp(type, "IEND", 4)) {
            return true;
        } else if (!std::memcmp(type, "IHDR", 4) && length == 13 && imageBound < 0) {
            const QByteArray header = device->read(17);
            if (header.size() < 13)
                return true;
            const quint32 width = qFromBigEndian<quint32>(header.constData());
            const quint32 height = qFromBigEndian<quint32>(header.constData() + 4);
            const int bitsPerPixel = quint8(header.at(8)) * channelsOf(quint8(header.at(9)));
            imageBound = imageDataBound(rowBytes(width, height, bitsPerPixel, header.at(12) != 0));
        } else if (!std::memcmp(type, "IDAT", 4) && imageBound >= 0 && !imageData.done()) {
            const bool fits = readChunkData(device, length, [&](const char *data, qint64 size) {
                return imageData.feed(data, size, imageBound);
            });
            if (!fits)
                return false;
        } else if (zeros > 0) {
            InflatedCount text;
            int zerosLeft = zeros;
            const bool fits = readChunkData(device, length, [&](const char *data, qint64 size) {
                for (; zerosLeft > 0 && size > 0; ++data, --size)
                    zerosLeft -= *data == 0;
                return size == 0 || text.feed(data, size, metadataLeft);
            });
            if (!fits)
                return false;
            metadataLeft -= text.inflated();
        } else if (!device->seek(device->pos() + qint64(length) + 4)) {
            return true;
        }
    }
    return true;
}

} // namespace

bool pngDataFitsHeader(QIODevice *device)
{
    const qint64 start = device->pos();
    if (!device->seek(0))
        return true;
    const bool fits = walkChunks(device);
    device->seek(start);
    return fits;
}
