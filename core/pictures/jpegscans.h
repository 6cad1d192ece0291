#ifndef JPEGSCANS_H
#define JPEGSCANS_H

#include <QtGlobal>

class QIODevice;

// The most of a JPEG's comments, EXIF, XMP and colour profile that is
// decoded: a phone's photograph, its depth map included, holds a few
// megabytes at most. Comments cost the decoder several times what the other
// segments do, and real ones are a line or two, so they have a bound of their
// own. Either bound reached costs a logo's start well under half again.
constexpr qint64 maximumJpegKeptBytes = qint64(12) * 1024 * 1024;
constexpr qint64 maximumJpegCommentBytes = qint64(1) * 1024 * 1024;

// What a JPEG's markers say, read without decoding any of it.
struct JpegMarkers
{
    bool framed = false; // a frame header was found
    quint32 width = 0;   // from the first frame header, as the decoder takes it
    quint32 height = 0;
    int scans = 0; // counted up to one past the limit asked
    bool damaged = false; // a frame header too short to hold its sides
    // The bodies of the comments and of the APP1 (EXIF, XMP) and APP2 (colour
    // profile) segments, wherever they stand: the decoder keeps each of them
    // in memory and copies those before the first scan, a comment as text
    // several times over. Counted up to past the limit asked.
    qint64 keptBytes = 0;
    qint64 commentBytes = 0; // of those, the comments'
};

// Walks the markers of the JPEG on the device from its start, the way the
// decoder follows them: segments by their lengths, entropy-coded data and
// stray bytes up to the next marker. Stops at the end of the picture, at the
// end of the data, at a damaged frame header, once more than scanLimit
// scans are counted, or once the segments the decoder keeps are over
// keptLimit bytes or its comments over commentLimit. A progressive JPEG is decoded scan after scan over the
// whole picture, so a file of a few kilobytes can hold minutes of work.
// Leaves the device at its start.
JpegMarkers walkJpegMarkers(QIODevice *device, int scanLimit, qint64 keptLimit, qint64 commentLimit);

#endif // JPEGSCANS_H
