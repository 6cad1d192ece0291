#include "jpegscans.h"

#include <QByteArray>
#include <QIODevice>

#include <cstring>

namespace {

// The device read in blocks, so that the many small segments and the
// entropy-coded data cost no read each.
class BlockReader
{
public:
    explicit BlockReader(QIODevice *device) : device(device) {}

    bool next(quint8 *byte)
    {
        if (!fill())
            return false;
        *byte = quint8(block.at(at++));
        return true;
    }

    // Up to count bytes into out; how many there were.
    int take(char *out, int count)
    {
        int taken = 0;
        for (; taken < count && fill(); ++taken)
            out[taken] = block.at(at++);
        return taken;
    }

    bool skip(qint64 count)
    {
        while (count > 0) {
            if (!fill())
                return false;
            const int step = int(qMin<qint64>(count, block.size() - at));
            at += step;
            count -= step;
        }
        return true;
    }

    // Past the next 0xFF byte; false at the end of the data.
    bool skipPastMarkerByte()
    {
        while (fill()) {
            const char *from = block.constData() + at;
            const void *found = std::memchr(from, 0xFF, size_t(block.size() - at));
            if (found) {
                at += int(static_cast<const char *>(found) - from) + 1;
                return true;
            }
            at = block.size();
        }
        return false;
    }

private:
    bool fill()
    {
        if (at < block.size())
            return true;
        block = device->read(64 * 1024);
        at = 0;
        return !block.isEmpty();
    }

    QIODevice *device;
    QByteArray block;
    int at = 0;
};

bool isFrameHeader(quint8 marker)
{
    // SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM, the restarts RST0 to
// RST7 within scan data, and the start of image. A zero after 0xFF is a
// 0xFF byte of scan data.
bool standsAlone(quint8 marker)
{
    return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

constexpr quint8 startOfScan = 0xDA;
constexpr quint8 endOfImage = 0xD9;

} // namespace

JpegMarkers walkJpegMarkers(QIODevice *device, int scanLimit)
{
    JpegMarkers found;
    if (!device->seek(0))
        return found;
    BlockReader bytes(device);
    bytes.skip(2); // the start of image
    quint8 marker = 0;
    while (bytes.skipPastMarkerByte()) {
        // Any number of 0xFF may fill the space before a marker.
        do {
            if (!bytes.next(&marker))
                break;
        } while (marker == 0xFF);
        if (marker == 0xFF || standsAlone(marker))
            continue;
        if (marker == endOfImage)
            break;
        char length[2];
        if (bytes.take(length, 2) < 2)
            break;
        // The length counts its own two bytes; a smaller one skips nothing,
        // as the decoder reads it.
        const int body = qMax(0, (quint8(length[0]) << 8 | quint8(length[1])) - 2);
        if (isFrameHeader(marker) && !found.framed) {
            // Precision, then height and width, each two bytes.
            char sides[5];
            found.framed = true;
            if (body < 5 || bytes.take(sides, 5) < 5) {
                found.damaged = true;
                break;
            }
            found.height = quint32(quint8(sides[1]) << 8 | quint8(sides[2]));
            found.width = quint32(quint8(sides[3]) << 8 | quint8(sides[4]));
            bytes.skip(body - 5);
            continue;
        }
        if (marker == startOfScan && ++found.scans > scanLimit)
            break;
        bytes.skip(body);
    }
    device->seek(0);
    return found;
}
