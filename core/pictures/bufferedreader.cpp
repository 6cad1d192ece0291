/*
 * Serves reads and byte searches from one 64 KiB block. position is where the caller stands,
 * blockStart and blockBytes say what the block holds, and deviceAt is where the device stands. Any
 * access outside the block calls fill, which reads straight on for a short move forward and seeks
 * only for a move backwards or a block or more ahead. For example, with deviceAt at 65536, a
 * position of 70000 costs one plain read.
 */
#include "bufferedreader.h"

#include <QIODevice>

#include <cstring>

namespace {
constexpr qint64 readBlock = 64 * 1024;
}

BufferedReader::BufferedReader(QIODevice *device) : device(device), block(readBlock)
{
    // A device that cannot seek to its start is never read.
    usable = device->seek(0);
}

qint64 BufferedReader::read(char *out, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        if ((position < blockStart || position >= blockStart + blockBytes) && !fill())
            break;
        const qint64 at = position - blockStart;
        const qint64 count = qMin(size - done, blockBytes - at);
        std::memcpy(out + done, block.data() + at, size_t(count));
        position += count;
        done += count;
    }
    return done;
}

bool BufferedReader::skipPast(char byte)
{
    for (;;) {
        if ((position < blockStart || position >= blockStart + blockBytes) && !fill())
            return false;
        const char *from = block.data() + (position - blockStart);
        const qint64 left = blockStart + blockBytes - position;
        if (const void *found = std::memchr(from, byte, size_t(left))) {
            position += static_cast<const char *>(found) - from + 1;
            return true;
        }
        position += left;
    }
}

bool BufferedReader::fill()
{
    if (!usable || position >= device->size())
        return false;
    if (position < deviceAt || position - deviceAt >= readBlock) {
        if (!device->seek(position))
            return false;
        deviceAt = position;
    }
    do {
        const qint64 got = device->read(block.data(), readBlock);
        if (got <= 0)
            return false;
        blockStart = deviceAt;
        blockBytes = got;
        deviceAt += got;
    } while (position >= blockStart + blockBytes);
    return true;
}
