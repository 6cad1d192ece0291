#ifndef HEXPAIRS_H
#define HEXPAIRS_H

#include <QByteArray>
#include <QString>

// Reads a command typed by the operator as pairs of hex digits (either case),
// with blanks allowed around and between the pairs. Returns false, leaving
// *bytes empty, unless the text is at least one whole pair and nothing else:
// an odd run of digits, a blank inside a pair or any other character refuses
// the whole line, so that a typing slip never reaches the device as a guess.
bool parseHexPairs(const QString &text, QByteArray *bytes);

#endif // HEXPAIRS_H
