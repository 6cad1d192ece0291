#ifndef PICTUREFILE_H
#define PICTUREFILE_H

#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

// The largest picture that is decoded (8000 x 8000, a 256 MB image once
// decoded whole), and the largest file that is read at all. A camera's
// photograph of the wall or a logo stays far below both.
constexpr qint64 maximumPicturePixels = 64000000;
constexpr qint64 maximumPictureFileBytes = qint64(256) * 1024 * 1024;

// A picture file opened for reading, if it may be read at all: the path names
// a regular file (a FIFO or a device would hold the console up for ever) of
// at most maximumPictureFileBytes, or a compiled-in resource.
class PictureFile
{
public:
    explicit PictureFile(const QString &path);

    bool isOpen() const { return file.isOpen(); }
    // When the file was last written, in nanoseconds since the epoch (0 for a
    // compiled-in resource): a picture replaced under the same name differs.
    qint64 modified() const { return modifiedNs; }

    // The picture decoded at the given size, aspect ratio ignored (or whole
    // for an invalid size), or a null image: the file is not open, the
    // picture its header describes is over maximumPicturePixels, or it does
    // not decode.
    QImage read(const QSize &size = QSize());

private:
    QFile file;
    qint64 modifiedNs = 0;
};

#endif // PICTUREFILE_H
