#include "bmpheader.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr int fileHeaderBytes = 14;
// The oldest header (OS/2 and Windows 2) gives its sides in 16 bits, every
// later one in 32.
constexpr quint32 coreHeaderBytes = 12;

quint32 magnitude(qint64 side)
{
    return quint32(side < 0 ? -side : side);
}

} // namespace

BmpSides bmpSidesOf(QIODevice *device)
{
    BmpSides sides;
    if (!device->seek(0))
        return sides;
    const QByteArray header = device->read(fileHeaderBytes + 12);
    device->seek(0);
    if (header.size() < fileHeaderBytes + 8)
        return sides;
    const char *info = header.constData() + fileHeaderBytes;
    if (qFromLittleEndian<quint32>(info) == coreHeaderBytes) {
        sides.width = magnitude(qFromLittleEndian<qint16>(info + 4));
        sides.height = magnitude(qFromLittleEndian<qint16>(info + 6));
    } else if (header.size() >= fileHeaderBytes + 12) {
        sides.width = magnitude(qFromLittleEndian<qint32>(info + 4));
        sides.height = magnitude(qFromLittleEndian<qint32>(info + 8));
    } else {
        return sides;
    }
    sides.read = true;
    return sides;
}
