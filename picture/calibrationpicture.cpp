#include "calibrationpicture.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QImage readCalibrationPicture(const QString &path)
{
    // Opened without waiting, so that a FIFO without a writer cannot block
    // the open itself; whether it is a regular file is then asked of what was
    // opened, not of the name, which may have changed in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QImage();
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maximumPictureFileBytes) {
        ::close(fd);
        return QImage();
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QImage();
    }
    // The header gives the size; a few kilobytes of PNG can describe a
    // picture of gigabytes. A header that gives no size is left to the
    // decoder, which refuses what it cannot read.
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maximumPicturePixels)
        return QImage();
    return reader.read();
}
