#ifndef PICTUREFORMAT_H
#define PICTUREFORMAT_H

#include <QString>

class QIODevice;

// The kinds of picture the console decodes, told by their first bytes, never
// by the file's name: a GIF or an icon behind a .png name is no PNG.
enum class PictureFormat { Png, Jpeg, Bmp, Other };

// What the device's first bytes say; reads from its start and leaves it
// there.
PictureFormat pictureFormatOf(QIODevice *device);

// For a warning about content of another kind: the format Qt's readers
// recognise in it without decoding ("GIF", "ICO", "WEBP"), or "an unknown
// format"; never one of the console's own. Leaves the device at its start.
QString otherFormatName(QIODevice *device);

#endif // PICTUREFORMAT_H
