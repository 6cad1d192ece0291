#ifndef CHARACTERCUT_H
#define CHARACTERCUT_H

#include <QString>

// The text cut to at most maximumLength UTF-16 units, before the first
// character that would not fit whole. A character is a grapheme: the cut
// never keeps half of a surrogate pair, nor a letter without the combining
// marks that follow it.
QString cutToWholeCharacters(const QString &text, int maximumLength);

// The text as a text box holds it, cut as above to at most maximumLength of
// the box's characters: a line ends in CR LF, CR or LF alike, and the box
// holds each as one line break ("\n").
QString cutToWholeCharactersOfABox(const QString &text, int maximumLength);

// True where a position falls between the two halves of a surrogate pair,
// which is never a boundary of a character.
bool splitsASurrogatePair(const QString &text, int position);

#endif // CHARACTERCUT_H
