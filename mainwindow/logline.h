#ifndef LOGLINE_H
#define LOGLINE_H

#include <QString>

// One line of the log pane: a splice frame as ">C6,11,22,10,01,BB", a matrix
// command as its text and a blank; "(OK)" follows when the frame was written.
QString logLine(const QString &command, bool written, bool matrix);

#endif // LOGLINE_H
