#ifndef CALIBRATIONFRAMES_H
#define CALIBRATIONFRAMES_H

#include <QColor>
#include <QStringList>

// The three frames that bring one unit's red, green and blue towards the
// standard sample, in that order. The unit is at column, row (1 to 15 each);
// each frame carries the distance between the two samples in its channel and
// a code telling whether the unit is above or below the standard.
QStringList calibrationFrameTexts(int column, int row, const QColor &standard, const QColor &contrast);

#endif // CALIBRATIONFRAMES_H
