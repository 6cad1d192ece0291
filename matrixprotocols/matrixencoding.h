#ifndef MATRIXENCODING_H
#define MATRIXENCODING_H

#include <QByteArray>
#include <QList>
#include <QStringList>

// How the texts of a matrix command become bytes. The numbers are the
// encoding codes a tour step carries to the main window.
enum class MatrixEncoding {
    Hex = 0,   // pairs of hexadecimal digits, sent as those bytes
    Ascii = 1, // the Latin-1 characters of the text
    Mixed = 2, // first and last two characters hex bytes, the middle Latin-1
};

// The frames of the texts, one per text, in order.
QList<QByteArray> encodeMatrixTexts(const QStringList &texts, MatrixEncoding encoding);

#endif // MATRIXENCODING_H
