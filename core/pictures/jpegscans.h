#ifndef JPEGSCANS_H
#define JPEGSCANS_H

#include <QtGlobal>

class QIODevice;

// What a JPEG's markers say, read without decoding any of it.
struct JpegMarkers
{
    bool framed = false; // a frame header was found
    quint32 width = 0;   // from the first frame header, as the decoder takes it
    quint32 height = 0;
    int scans = 0; // counted up to one past the limit asked
    bool damaged = false; // a frame header too short to hold its sides
};

// Walks the markers of the JPEG on the device from its start, the way the
// decoder follows them: segments by their lengths, entropy-coded data and
// stray bytes up to the next marker. Stops at the end of the picture, at the
// end of the data, at a damaged frame header, or once more than scanLimit
// scans are counted. A progressive JPEG is decoded scan after scan over the
// whole picture, so a file of a few kilobytes can hold minutes of work.
// Leaves the device at its start.
JpegMarkers walkJpegMarkers(QIODevice *device, int scanLimit);

#endif // JPEGSCANS_H
