#include "picturefile.h"

#include "bmpheader.h"
#include "jpegscans.h"
#include "picturedecode.h"
#include "pictureformat.h"
#include "pngpicture.h"

#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

PictureFile::PictureFile(const QString &path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            reason = QStringLiteral("there is no such built-in picture");
        return;
    }
    // Opened without waiting, so that a FIFO without a writer cannot block
    // the open itself; whether it is a regular file is then asked of what was
    // opened, not of the name, which may have changed in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(status.st_mode))
        reason = QStringLiteral("it is not a regular file");
    else if (status.st_size > maximumPictureFileBytes)
        reason = QStringLiteral("the file is over %1 MB").arg(maximumPictureFileBytes / (1024 * 1024));
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        reason = file.errorString();
    if (!reason.isEmpty()) {
        ::close(fd);
        return;
    }
    fileStamp = {qint64(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

// Every scan of a progressive JPEG is decoded over the whole picture. Real
// ones have a dozen or so.
constexpr int maximumJpegScans = 256;

static QImage readJpeg(QIODevice *device, const QSize &size, QString *refusal)
{
    const JpegMarkers markers =
        walkJpegMarkers(device, maximumJpegScans, maximumJpegKeptBytes, maximumJpegCommentBytes);
    if (markers.scans > maximumJpegScans) {
        *refusal = QStringLiteral("it is a JPEG of more than %1 scans").arg(maximumJpegScans);
        return QImage();
    }
    if (markers.keptBytes > maximumJpegKeptBytes) {
        *refusal = QStringLiteral("its metadata is over %1 MB").arg(maximumJpegKeptBytes / (1024 * 1024));
        return QImage();
    }
    if (markers.commentBytes > maximumJpegCommentBytes) {
        *refusal = QStringLiteral("its comments are over %1 MB").arg(maximumJpegCommentBytes / (1024 * 1024));
        return QImage();
    }
    // Without its sides the decoder could not make a picture of it either.
    if (!markers.framed || markers.damaged) {
        *refusal = undecodedReason(QStringLiteral("its JPEG data gives no size"));
        return QImage();
    }
    if (!fitsPictureBound(markers.width, markers.height, refusal))
        return QImage();
    // A file that ends early is left to the decoder, which shows what it has.
    return decodePictureAs(device, "jpeg", size, refusal);
}

static QImage readBmp(QIODevice *device, const QSize &size, QString *refusal)
{
    const BmpHeader header = bmpHeaderOf(device);
    if (header.read && !fitsPictureBound(header.width, header.height, refusal))
        return QImage();
    // The decoder makes the whole picture the header describes before it
    // reads a row, and leaves the rows the file lacks unwritten.
    const qint64 rowsBytes = bmpPlainRowsBytes(header);
    if (rowsBytes > 0 && rowsBytes > device->size() - bmpRowsStart(header)) {
        *refusal = QStringLiteral("the file ends too soon");
        return QImage();
    }
    // Run-length rows may skip pixels by design, by a jump or by ending
    // before the last row: those are left 0.
    return decodePictureAs(device, "bmp", size, refusal, PictureCanvas::Zeroed);
}

QImage PictureFile::refuse(const QString &why)
{
    reason = why;
    return QImage();
}

QImage PictureFile::read(const QSize &size)
{
    if (!file.isOpen())
        return QImage();
    QString why;
    QImage image;
    switch (pictureFormatOf(&file)) {
    case PictureFormat::Png:
        // Read by its own reader, which checks it before anything decodes it.
        image = readPngPicture(&file, size, &why);
        break;
    case PictureFormat::Jpeg:
        image = readJpeg(&file, size, &why);
        break;
    case PictureFormat::Bmp:
        image = readBmp(&file, size, &why);
        break;
    case PictureFormat::Other:
        // Nothing else is decoded: an icon or a GIF may wrap data whose
        // decoding costs minutes, whatever its name.
        return refuse(QStringLiteral("its content is %1, not PNG, JPEG or BMP").arg(otherFormatName(&file)));
    }
    if (image.isNull())
        return refuse(why);
    return image;
}
