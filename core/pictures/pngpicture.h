#ifndef PNGPICTURE_H
#define PNGPICTURE_H

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// The most chunks a PNG file may have. A real picture has a few dozen, its
// image data split into pieces of 8 KB or more: even a file of the largest
// size read stays far below.
constexpr int maximumPngChunks = 100000;

// The PNG picture on the device, read from its start, decoded at `size`
// (aspect ratio ignored, as QImageReader::setScaledSize does; whole for an
// invalid size) into the same image, pixel for pixel and format for format,
// as QImageReader gives. Or a null image, with *refusal set to a few words
// for the operator's warning.
//
// Nothing is decoded before the file's structure is checked, from the file
// itself: a header over the bounds (maximumPicturePixels, maximumPictureBytes
// decoded, sides the format allows) or more than maximumPngChunks chunks is
// refused. Texts and colour profiles are never inflated; the image data is
// inflated once, and only as far as its last row: data that inflates on past
// it is refused with a few kilobytes read.
QImage readPngPicture(QIODevice *device, const QSize &size, QString *refusal);

#endif // PNGPICTURE_H
