#ifndef PORTCONFIGDATA_H
#define PORTCONFIGDATA_H

#include <QString>

// Connection settings of one opening of the links. The serial fields other
// than baudRate are indexes: dataBits 0..3 stand for 5..8; parity, stopBits
// and flowControl 0 are none, one stop bit and none (stopBits 1 is two).
struct PORTCONFIGDATA
{
    bool conMethod = false; // true: the processor is reached over TCP
    int baudRate = 9600;
    int dataBits = 3;
    int parity = 0;
    int stopBits = 0;
    int flowControl = 0;
    quint16 port = 0;
    QString lPort; // processor
    QString vPort; // video matrix
    QString dPort; // RGB/VGA/DVI/HDMI matrix
    QString addr;
    bool vLink = false;
    bool dLink = false;
};

#endif // PORTCONFIGDATA_H
