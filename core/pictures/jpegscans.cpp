#include "jpegscans.h"

#include "bufferedreader.h"

#include <QIODevice>

namespace {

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

constexpr quint8 comment = 0xFE;

// The segments the decoder saves whole: comments, APP1 and APP2. The other
// application segments it skips unread.
bool keptByTheDecoder(quint8 marker)
{
    return marker == comment || marker == 0xE1 || marker == 0xE2;
}

constexpr quint8 startOfScan = 0xDA;
constexpr quint8 endOfImage = 0xD9;

} // namespace

JpegMarkers walkJpegMarkers(QIODevice *device, int scanLimit, qint64 keptLimit, qint64 commentLimit)
{
    JpegMarkers found;
    if (!device->seek(0))
        return found;
    BufferedReader bytes(device);
    bytes.moveTo(2); // past the start of image
    while (bytes.skipPast(char(0xFF))) {
        // Any number of 0xFF may fill the space before a marker; the end of
        // the file leaves it at 0xFF, and the walk ends.
        char byte = char(0xFF);
        while (quint8(byte) == 0xFF && bytes.read(&byte, 1) == 1) {
        }
        const quint8 marker = quint8(byte);
        if (marker == 0xFF || standsAlone(marker))
            continue;
        if (marker == endOfImage)
            break;
        char length[2];
        if (bytes.read(length, 2) < 2)
            break;
        // The length counts its own two bytes; a smaller one skips nothing,
        // as the decoder reads it.
        const int body = qMax(0, (quint8(length[0]) << 8 | quint8(length[1])) - 2);
        if (isFrameHeader(marker) && !found.framed) {
            // Precision, then height and width, each two bytes.
            char sides[5];
            found.framed = true;
            if (body < 5 || bytes.read(sides, 5) < 5) {
                found.damaged = true;
                break;
            }
            found.height = quint32(quint8(sides[1]) << 8 | quint8(sides[2]));
            found.width = quint32(quint8(sides[3]) << 8 | quint8(sides[4]));
            bytes.moveTo(bytes.pos() + body - 5);
            continue;
        }
        if (marker == startOfScan && ++found.scans > scanLimit)
            break;
        if (keptByTheDecoder(marker) && (found.keptBytes += body) > keptLimit)
            break;
        if (marker == comment && (found.commentBytes += body) > commentLimit)
            break;
        bytes.moveTo(bytes.pos() + body);
    }
    device->seek(0);
    return found;
}
