#ifndef BMPHEADER_H
#define BMPHEADER_H

#include <QtGlobal>

class QIODevice;

// The sides a BMP's header gives, as the decoder takes them: a negative
// height is a picture stored top row first, as tall as its magnitude.
struct BmpSides
{
    bool read = false; // the header was long enough to hold them
    quint32 width = 0;
    quint32 height = 0;
};

// Reads the header of the BMP on the device, from its start, and leaves the
// device there.
BmpSides bmpSidesOf(QIODevice *device);

#endif // BMPHEADER_H
