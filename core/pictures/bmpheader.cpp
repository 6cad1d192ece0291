#include "bmpheader.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace {

constexpr int fileHeaderBytes = 14;
constexpr int dataOffsetAt = 10;
// The oldest header (OS/2 and Windows 2) gives its sides and bits in 16 bits
// and has no compression; every later one gives them in 32, and the
// compression after the bits.
constexpr quint32 coreHeaderBytes = 12;
constexpr int infoBytesRead = 20;

// The compressions whose rows are stored plain: none, and colour masks with
// or without alpha.
constexpr quint32 uncompressed = 0;
constexpr quint32 bitFields = 3;
constexpr quint32 alphaBitFields = 6;

quint32 magnitude(qint64 side)
{
    return quint32(side < 0 ? -side : side);
}

} // namespace

BmpHeader bmpHeaderOf(QIODevice *device)
{
    BmpHeader header;
    if (!device->seek(0))
        return header;
    const QByteArray bytes = device->read(fileHeaderBytes + infoBytesRead);
    device->seek(0);
    const qint64 infoBytes = bytes.size() - fileHeaderBytes;
    if (infoBytes < 8)
        return header;
    header.dataOffset = qFromLittleEndian<quint32>(bytes.constData() + dataOffsetAt);
    const char *info = bytes.constData() + fileHeaderBytes;
    header.headerBytes = qFromLittleEndian<quint32>(info);
    // Bits a pixel the header is too short to give stay 0, which the decoder
    // never takes: such rows are not judged.
    if (header.headerBytes == coreHeaderBytes) {
        header.width = magnitude(qFromLittleEndian<qint16>(info + 4));
        header.height = magnitude(qFromLittleEndian<qint16>(info + 6));
        if (infoBytes >= 12)
            header.bitsPerPixel = qFromLittleEndian<quint16>(info + 10);
    } else if (infoBytes >= 12) {
        header.width = magnitude(qFromLittleEndian<qint32>(info + 4));
        header.height = magnitude(qFromLittleEndian<qint32>(info + 8));
        if (infoBytes >= 20) {
            header.bitsPerPixel = qFromLittleEndian<quint16>(info + 14);
            header.compression = qFromLittleEndian<quint32>(info + 16);
        }
    } else {
        return header;
    }
    header.read = true;
    return header;
}

qint64 bmpPlainRowsBytes(const BmpHeader &header)
{
    if (!header.read)
        return -1;
    if (header.compression != uncompressed && header.compression != bitFields && header.compression != alphaBitFields)
        return -1;
    switch (header.bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32:
        break;
    default:
        return -1;
    }
    const qint64 rowBytes = (qint64(header.width) * header.bitsPerPixel + 31) / 32 * 4;
    if (rowBytes != 0 && header.height > std::numeric_limits<qint64>::max() / rowBytes)
        return std::numeric_limits<qint64>::max();
    return rowBytes * header.height;
}

qint64 bmpRowsStart(const BmpHeader &header)
{
    return qMax(qint64(header.dataOffset), qint64(fileHeaderBytes) + header.headerBytes);
}
