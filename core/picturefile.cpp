#include "picturefile.h"

#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PictureFile::PictureFile(const QString &path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        file.setFileName(path);
        file.open(QIODevice::ReadOnly);
        return;
    }
    // Opened without waiting, so that a FIFO without a writer cannot block
    // the open itself; whether it is a regular file is then asked of what was
    // opened, not of the name, which may have changed in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maximumPictureFileBytes
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

QImage PictureFile::read(const QSize &size)
{
    if (!file.isOpen())
        return QImage();
    // The header gives the size; a few kilobytes of PNG can describe a
    // picture of gigabytes. A header that gives no size is left to the
    // decoder, which refuses what it cannot read.
    QImageReader reader(&file);
    const QSize stored = reader.size();
    if (stored.isValid() && qint64(stored.width()) * stored.height() > maximumPicturePixels)
        return QImage();
    // A JPEG is then decoded at a fraction of its size, and any picture is
    // scaled smoothly to the size asked, as QImage::scaled does.
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}
