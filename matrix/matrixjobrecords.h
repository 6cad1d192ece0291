#ifndef MATRIXJOBRECORDS_H
#define MATRIXJOBRECORDS_H

#include <QMetaType>
#include <QString>

// One matrix job: a switch of one input, or a scene save or recall on the matrix.
// For built-in protocols userDefined is false and the fields from single on keep
// their defaults.
struct MATRIXCONFIGDATA
{
    QString type;  // "VIDEO", "VGA", "DVI", "HDMI", "SDI", or another signal type text
    QString model; // protocol name
    QString videoId;
    QString dviId;
    QString vgaId;
    QString hdmiId;
    int input = 0;        // 1-based; 0 for scene jobs
    int responseTime = 0; // ms between the matrix part and the wall part
    int intervalTime = 0; // ms after each matrix command
    bool priority = false; // matrix commands before the wall command
    bool userDefined = false;
    bool single = false; // one command per output, else one for all outputs
    int format = 0;      // non-zero: hexadecimal text; 0: ASCII
    int fieldWidth = 0;  // non-zero: numbers as two upper-case hex digits; 0: decimal
    QString protocol;
    QString joiner;
    QString end;
    QString saveProtocol;
    QString loadProtocol;
};

// The parameters of one pass of a matrix tour, handed to the tour thread.
struct MATRIXBROWSEDATA
{
    QString type;
    QString model;
    QString videoId;
    QString dviId;
    QString vgaId;
    QString hdmiId;
    int intervalTime = 0; // ms after each matrix command of a tour step
};
Q_DECLARE_METATYPE(MATRIXBROWSEDATA)

// One operator-defined matrix protocol, stored under these key names.
struct MATRIXPROTOCOLDATA
{
    int format = 0;     // 1 "HEX", 0 "ASCII"
    int fieldWidth = 0; // 1 "00~99", 0 "0~9"
    bool single = false; // true "Normal", false "Splicing"
    QString type;
    QString model;
    QString protocol;
    QString joiner;
    QString end;
    QString saveProtocol;
    QString loadProtocol;
};

#endif // MATRIXJOBRECORDS_H
