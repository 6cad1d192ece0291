#include "pictureformat.h"

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>
#include <QList>

PictureFormat pictureFormatOf(QIODevice *device)
{
    if (!device->seek(0))
        return PictureFormat::Other;
    const QByteArray start = device->peek(8);
    if (start.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return PictureFormat::Png;
    // The start of image alone: the decoder passes over stray bytes between
    // it and the first marker, as it does between any two.
    if (start.startsWith("\xFF\xD8"))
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
    const QByteArray format = QImageReader::imageFormat(device).toLower();
    device->seek(0);
    // Content the console reads would not be called foreign: whatever let
    // a reader claim it, the console cannot tell what it is.
    static const QList<QByteArray> readHere = {"png", "jpeg", "jpg", "bmp", "dib"};
    if (format.isEmpty() || readHere.contains(format))
        return QStringLiteral("an unknown format");
    return QString::fromLatin1(format.toUpper());
}
