#ifndef BUFFEREDREADER_H
#define BUFFEREDREADER_H

#include <QtGlobal>

#include <vector>

class QIODevice;

// Reads a device from its start through a block of its own, so that the many
// small pieces of a picture file (a PNG's chunks, a JPEG's segments) cost no
// call each; only a move far past the block seeks.
class BufferedReader
{
public:
    explicit BufferedReader(QIODevice *device);

    qint64 pos() const { return position; }
    void moveTo(qint64 offset) { position = offset; }

    // Up to size bytes from the position; fewer only where the file ends.
    qint64 read(char *out, qint64 size);

    // Moves past the next byte of that value; false at the end of the file.
    bool skipPast(char byte);

private:
    // Brings the block to the position: a short way on by reading straight on.
    bool fill();

    QIODevice *device;
    std::vector<char> block;
    bool usable = false;
    qint64 blockStart = 0;
    qint64 blockBytes = 0;
    qint64 deviceAt = 0;
    qint64 position = 0;
};

#endif // BUFFEREDREADER_H
