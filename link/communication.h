#ifndef COMMUNICATION_H
#define COMMUNICATION_H

#include "portconfigdata.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class QSerialPort;
class QTcpSocket;
struct MATRIXCONFIGDATA;

// One device link: a serial port and a TCP socket, one of which carries the
// frames. The console only writes; nothing is ever read back.
class Communication : public QObject
{
    Q_OBJECT
public:
    explicit Communication(QObject *parent = nullptr);
    ~Communication() override;

    bool openSerialPort(const PORTCONFIGDATA &config, const QString &portName);
    // Drains what is pending on the port before the line speed changes.
    void setBaudRate(int baud);
    void closeSerialPort();
    bool connectToServer(const QString &host, quint16 port);
    void closeSocket();

    // Splice frames for the selected units (selector 0) or a fixed address pair
    // (selectors 1 to 10); their texts are left in spliceTextList.
    QList<QByteArray> buildSpliceCommand(const QString &command, const QString &data, bool perUnit, int selector);

    // Matrix commands of one job in its protocol, built-in or the operator's;
    // their texts are left in matrixTextList, and why any was left out in
    // matrixRefusalList. Built with the protocol catalogue.
    QList<QByteArray> buildMatrixCommand(const MATRIXCONFIGDATA &job);
    // Scene commands of one job: mode 0 saves the matrix scene, 1 recalls it.
    QList<QByteArray> buildPlanCommand(const MATRIXCONFIGDATA &job, int scene, int mode);
    // First two and last two characters as hex bytes, the middle as Latin-1.
    static QList<QByteArray> mixedListToBytes(const QList<QString> &texts);

    static QByteArray hexToBytes(const QString &hex);
    static QList<QByteArray> hexListToBytes(const QStringList &hexTexts);
    static QList<QByteArray> asciiListToBytes(const QStringList &texts);
    static int hexDigitValue(char c);
    static QString checksumText(const QString &hex, int mode, int mask);
    static int matrixTypeCode(const QString &type);

    // The send loops: write each frame, report it, then wait while events run.
    void sendCommand(const QByteArray &frame, const QString &text, int waitMs);
    void sendCommandList(const QList<QByteArray> &frames, int waitMs, bool matrix);
    void sendMatrixCommandList(const QList<QByteArray> &frames, const QStringList &texts, int waitMs);
    // One block for the raw console; reports through sendDebug only.
    void writeDebugData(const QByteArray &bytes);

    QSerialPort *serialPort;
    QTcpSocket *tcpSocket;
    QStringList spliceTextList;
    QStringList matrixTextList;
    QStringList matrixRefusalList;

signals:
    // A frame went through a send loop; written is true only when the open
    // transport accepted all of its bytes.
    void sendComData(const QString &command, bool written, bool matrix);
    void sendDebug(bool ok);
    // The serial line went away (adapter pulled, line hung up) or the TCP peer
    // closed; the transport is closed by then.
    void linkLost(const QString &reason);
    // A send loop stopped because its link was lost while it ran; count frames
    // of it were not sent.
    void sendStopped(int count, bool matrix);

private:
    bool writeToTransport(const QByteArray &bytes);
    void sendFrames(const QList<QByteArray> &frames, const QStringList &texts, int waitMs, bool matrix);
    void onSerialError(int error);
    void onSocketDisconnected();

    bool closingSocket = false;
    // Counts the losses of this link, so a running send loop sees one.
    int losses = 0;
};

extern Communication *const spliceLink;
extern Communication *const videoMatrixLink;
extern Communication *const rgbMatrixLink;

#endif // COMMUNICATION_H
