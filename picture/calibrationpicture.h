#ifndef CALIBRATIONPICTURE_H
#define CALIBRATIONPICTURE_H

#include <QImage>
#include <QString>

// The largest photograph of the wall that is decoded (8000 x 8000, a 256 MB
// image once decoded), and the largest file that is read at all.
constexpr qint64 maximumPicturePixels = 64000000;
constexpr qint64 maximumPictureFileBytes = qint64(256) * 1024 * 1024;

// The photograph in the file at path, or a null image when there is none to
// use: the path is not a regular file (a FIFO or a device would hold the
// console up for ever), the file or the picture its header describes is over
// the bounds above, or the file does not decode.
QImage readCalibrationPicture(const QString &path);

#endif // CALIBRATIONPICTURE_H
