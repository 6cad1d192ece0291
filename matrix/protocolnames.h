#ifndef PROTOCOLNAMES_H
#define PROTOCOLNAMES_H

#include <QStringList>

// The built-in protocol names of a matrix type, in the order of its protocol
// box: a stored choice is an index into this list. Names are never translated.
QStringList builtInProtocolNames(const QString &type);

// "VIDEO", "VGA", "DVI", "HDMI", "SDI".
QStringList matrixTypes();

#endif // PROTOCOLNAMES_H
