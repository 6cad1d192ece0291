#include "pictureformat.h"

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>

PictureFormat pictureFormatOf(QIODevice *device)
{
    if (!device->seek(0))
        return PictureFormat::Other;
    const QByteArray start = device->peek(8);
    if (start.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return PictureFormat::Png;
    if (start.startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (start.startsWith("BM"))
        return PictureFormat::Bmp;
    return PictureFormat::Other;
}

QString otherFormatName(QIODevice *device)
{
    if (!device->seek(0))
        return QStringLiteral("an unknown format");
    // Each reader only looks at the first bytes to say whether it could read them.
    const QByteArray format = QImageReader::imageFormat(device);
    device->seek(0);
    if (format.isEmpty())
        return QStringLiteral("an unknown format");
    return QString::fromLatin1(format.toUpper());
}
