#ifndef BMPHEADER_H
#define BMPHEADER_H

#include <QtGlobal>

class QIODevice;

// What a BMP's headers say, as the decoder takes it: a negative height is a
// picture stored top row first, as tall as its magnitude.
struct BmpHeader
{
    bool read = false; // the header was long enough to hold the sides
    quint32 width = 0;
    quint32 height = 0;
    quint32 headerBytes = 0;
    quint32 dataOffset = 0; // where the file says its pixel data starts
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
};

// Reads the headers of the BMP on the device, from its start, and leaves the
// device there.
BmpHeader bmpHeaderOf(QIODevice *device);

// The bytes the decoder reads for the rows of a picture stored as plain rows
// (each padded to 4 bytes), or -1 for one whose rows are coded (run-length)
// or of a layout the decoder does not take, whose length the header cannot
// tell.
qint64 bmpPlainRowsBytes(const BmpHeader &header);

// Where the decoder reads the rows from: where the file says, but never
// inside the headers themselves, which it reads first.
qint64 bmpRowsStart(const BmpHeader &header);

#endif // BMPHEADER_H
