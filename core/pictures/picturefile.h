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

// The most memory a decoded picture may take: every picture the pixel bound
// allows at 8 bits a channel fits, one of 16 bits a channel only up to half.
constexpr qint64 maximumPictureBytes = qint64(256) * 1024 * 1024;

// What tells one state of a file from another: a file written anew under
// the same name differs in its change time even where its modification time
// was kept or restored (a FAT stick's two-second stamps, a copy keeping times).
struct PictureStamp
{
    qint64 bytes = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const PictureStamp &other) const
    {
        return bytes == other.bytes && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
};

// A picture file opened for reading, if it may be read at all: the path names
// a regular file (a FIFO or a device would hold the console up for ever) of
// at most maximumPictureFileBytes, or a compiled-in resource.
class PictureFile
{
public:
    explicit PictureFile(const QString &path);

    bool isOpen() const { return file.isOpen(); }
    // The file as it was opened (all zero for a compiled-in resource).
    PictureStamp stamp() const { return fileStamp; }

    // The picture decoded at the given size, aspect ratio ignored (or whole
    // for an invalid size), or a null image: the file is not open, its
    // content is not PNG, JPEG or BMP (whatever its name), the picture its
    // header describes is over maximumPicturePixels, a PNG is over
    // maximumPictureBytes once decoded, has more chunks than a real one or
    // data that inflates far past its last row, a JPEG has more scans or
    // metadata than any real one, a BMP's file ends before its plain rows do,
    // or it does not decode.
    QImage read(const QSize &size = QSize());

    // Why no picture came, in a few words for a warning ("it is not a
    // regular file"); empty while none failed.
    QString refusal() const { return reason; }

private:
    QImage refuse(const QString &why);

    QFile file;
    PictureStamp fileStamp;
    QString reason;
};

#endif // PICTUREFILE_H
