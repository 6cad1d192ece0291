#include "picturefile.h"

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

QImage PictureFile::refuse(const QString &why)
{
    reason = why;
    return QImage();
}

QImage PictureFile::read(const QSize &size)
{
    if (!file.isOpen())
        return QImage();
    // A PNG is read by its own reader: nothing else reads it before its check.
    if (startsAsPng(file.peek(8)))
        return readPngPicture(&file, size, &reason);
    // The header gives the size; a few kilobytes of PNG can describe a
    // picture of gigabytes. A header that gives no size is left to the
    // decoder, which refuses what it cannot read.
    QImageReader reader(&file);
    const QSize stored = reader.size();
    if (stored.isValid() && qint64(stored.width()) * stored.height() > maximumPicturePixels)
        return refuse(QStringLiteral("its picture is over %1 megapixels").arg(maximumPicturePixels / 1000000));
    // A JPEG is then decoded at a fraction of its size, and any picture is
    // scaled smoothly to the size asked, as QImage::scaled does.
    if (size.isValid())
        reader.setScaledSize(size);
    const QImage image = reader.read();
    if (image.isNull())
        return refuse(QStringLiteral("it does not decode as a picture (%1)").arg(reader.errorString()));
    return image;
}
