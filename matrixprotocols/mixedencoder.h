#ifndef MIXEDENCODER_H
#define MIXEDENCODER_H

#include <QByteArray>
#include <QList>
#include <QString>

// Frames of matrix commands that wrap an ASCII command in one raw byte in
// front and one behind: the first two and the last two characters of each
// text are read as one hex byte each, the characters between them are sent
// as Latin-1 ("?" beyond U+00FF). A text shorter than two characters is its
// own head and tail. A digit that is missing or no hex digit counts as -1,
// the devices' own rule, so every text gives a frame. One frame per text.
QList<QByteArray> mixedTextsToBytes(const QList<QString> &texts);

#endif // MIXEDENCODER_H
