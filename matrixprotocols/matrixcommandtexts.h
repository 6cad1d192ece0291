#ifndef MATRIXCOMMANDTEXTS_H
#define MATRIXCOMMANDTEXTS_H

#include "matrixencoding.h"

#include <QStringList>

// The texts of one matrix job in sending order, and how they become frames.
struct MatrixCommandTexts
{
    QStringList texts;
    MatrixEncoding encoding = MatrixEncoding::Ascii;
};

// Tells the debug output that a command was left out, and why.
void reportRefusedMatrixCommand(const QString &protocol, const QString &reason);

#endif // MATRIXCOMMANDTEXTS_H
