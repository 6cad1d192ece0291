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

QImage decodePictureAs(QIODevice *device, const char *format, const QSize &size, QString *refusal)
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
    const QImage image = reader.read();
    if (image.isNull())
        *refusal = undecodedReason(reader.errorString());
    return image;
}
