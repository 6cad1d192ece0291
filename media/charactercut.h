#ifndef CHARACTERCUT_H
#define CHARACTERCUT_H

#include <QString>

// The text cut to at most maximumLength UTF-16 units, before the first
// character that would not fit whole. A character is a grapheme: the cut
// never keeps half of a surrogate pair, nor a letter without the combining
// marks that follow it.
QString cutToWholeCharacters(const QString &text, int maximumLength);

#endif // CHARACTERCUT_H
