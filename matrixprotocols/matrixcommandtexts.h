#ifndef MATRIXCOMMANDTEXTS_H
#define MATRIXCOMMANDTEXTS_H

#include "matrixencoding.h"

#include <QStringList>

// The texts of one matrix job in sending order, and how they become frames.
struct MatrixCommandTexts
{
    QStringList texts;
    MatrixEncoding encoding = MatrixEncoding::Ascii;
    // Why commands of the job were left out, one reason each, as the
    // operator reads it after "Not sent: ".
    QStringList refusals;
};

// Tells the debug output that a command was left out, and why, and adds the
// reason, naming the protocol, to the refusals.
void reportRefusedMatrixCommand(QStringList *refusals, const QString &protocol, const QString &reason);

#endif // MATRIXCOMMANDTEXTS_H
