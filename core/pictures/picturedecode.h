#ifndef PICTUREDECODE_H
#define PICTUREDECODE_H

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Whether a picture of these sides, as its header gives them, is small
// enough to decode; the refusal in words if not.
bool fitsPictureBound(quint32 width, quint32 height, QString *refusal);

// The refusal of a picture its decoder could not make, with the decoder's
// own reason.
QString undecodedReason(const QString &why);

// What the decoder decodes into: a picture of its own making, or one whose
// every pixel is 0 (index 0, or transparent black) until the data gives it,
// for a reader that leaves the pixels the data skips unwritten.
enum class PictureCanvas { DecodersOwn, Zeroed };

// The picture on the device decoded from its start by the reader of the
// given format alone ("jpeg", "bmp", "png"), at the size asked (aspect ratio
// ignored; whole for an invalid size), or a null image and the refusal.
QImage decodePictureAs(QIODevice *device, const char *format, const QSize &size, QString *refusal,
                       PictureCanvas canvas = PictureCanvas::DecodersOwn);

#endif // PICTUREDECODE_H
