#include "picturedecode.h"

#include "picturefile.h"

#include <QIODevice>
#include <QImageReader>

bool fitsPictureBound(quint32 width, quint32 height, QString *refusal)
{
    if (quint64(width) * height <= quint64(maximumPicturePixels))
        return true;
    *refusal = QStringLiteral("its picture is over %1 megapixels").arg(maximumPicturePixels / 1000000);
    return false;
}

QString undecodedReason(const QString &why)
{
    return QStringLiteral("it does not decode as a picture (%1)").arg(why);
}

QImage decodePictureAs(QIODevice *device, const char *format, const QSize &size, QString *refusal,
                       PictureCanvas canvas)
{
    if (!device->seek(0)) {
        *refusal = undecodedReason(device->errorString());
        return QImage();
    }
    // The format was told from the content and its header checked for it:
    // no other reader may take the file over.
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    // A JPEG is then decoded at a fraction of its size, and any picture is
    // scaled smoothly to the size asked, as QImage::scaled does.
    if (size.isValid())
        reader.setScaledSize(size);
    QImage image;
    if (canvas == PictureCanvas::Zeroed) {
        // The reader decodes into the picture handed to it where that has
        // the size and format of the header's, and leaves the pixels the
        // data skips as they were: 0, not whatever the heap held. A height
        // below zero is a picture stored top row first.
        const qint64 width = reader.size().width();
        const qint64 height = qAbs(qint64(reader.size().height()));
        const QImage::Format decoded = reader.imageFormat();
        if (width > 0 && height > 0 && width * height <= maximumPicturePixels && decoded != QImage::Format_Invalid) {
            image = QImage(int(width), int(height), decoded);
            image.fill(0);
        }
    }
    if (!reader.read(&image)) {
        *refusal = undecodedReason(reader.errorString());
        return QImage();
    }
    return image;
}
