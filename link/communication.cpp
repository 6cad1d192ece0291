#include "communication.h"

#include "globalobject.h"
#include "hexcodec.h"
#include "spliceframe.h"

#include <QDeadlineTimer>
#include <QMetaType>
#include <QSerialPort>
#include <QTcpSocket>

#include <QThread>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace {
// How long a baud-rate switch may wait for pending bytes to leave.
constexpr int drainTimeoutMs = 2000;
constexpr int connectTimeoutMs = 1000;
} // namespace

// The links carry no ordering dependency on the other process-wide state, so
// they may be built in any order relative to it; they live until the process
// ends and their ports and sockets with them.
Communication *const spliceLink = new Communication;
Communication *const videoMatrixLink = new Communication;
Communication *const rgbMatrixLink = new Communication;

Communication::Communication(QObject *parent)
    : QObject(parent), serialPort(new QSerialPort), tcpSocket(new QTcpSocket)
{
    qRegisterMetaType<QList<QString>>("QList<QString>");
    connect(serialPort, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { onSerialError(error); });
    connect(tcpSocket, &QTcpSocket::disconnected, this, &Communication::onSocketDisconnected);
}

// The port and the socket are left alone: they stay until the process ends.
Communication::~Communication() = default;

bool Communication::openSerialPort(const PORTCONFIGDATA &config, const QString &portName)
{
    serialPort->setPortName(portName);
    if (!serialPort->open(QIODevice::ReadWrite))
        return false;
    serialPort->setBaudRate(config.baudRate);

    static const QSerialPort::DataBits dataBits[] = {QSerialPort::Data5, QSerialPort::Data6, QSerialPort::Data7,
                                                     QSerialPort::Data8};
    if (config.dataBits >= 0 && config.dataBits < 4)
        serialPort->setDataBits(dataBits[config.dataBits]);
    if (config.parity == 0)
        serialPort->setParity(QSerialPort::NoParity);
    if (config.stopBits == 0)
        serialPort->setStopBits(QSerialPort::OneStop);
    else if (config.stopBits == 1)
        serialPort->setStopBits(QSerialPort::TwoStop);
    if (config.flowControl == 0)
        serialPort->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void Communication::setBaudRate(int baud)
{
    if (serialPort->isOpen()) {
        // Bytes still queued would otherwise go out at the new speed.
        const QDeadlineTimer deadline(drainTimeoutMs);
        while (serialPort->bytesToWrite() > 0 && !deadline.hasExpired()) {
            if (!serialPort->waitForBytesWritten(int(deadline.remainingTime())))
                break;
        }
#ifdef Q_OS_UNIX
        // Then let the driver's own queue empty; bounded, since a line that
        // nobody reads never drains.
        int queued = 0;
        while (!deadline.hasExpired() && ::ioctl(int(serialPort->handle()), TIOCOUTQ, &queued) == 0 && queued > 0)
            QThread::msleep(1);
#endif
    }
    serialPort->setBaudRate(baud);
}

void Communication::closeSerialPort()
{
    if (serialPort->isOpen())
        serialPort->close();
}

bool Communication::connectToServer(const QString &host, quint16 port)
{
    closingSocket = true;
    tcpSocket->abort();
    closingSocket = false;
    tcpSocket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    return tcpSocket->waitForConnected(connectTimeoutMs);
}

void Communication::closeSocket()
{
    closingSocket = true;
    tcpSocket->close();
    closingSocket = false;
}

QList<QByteArray> Communication::buildSpliceCommand(const QString &command, const QString &data, bool perUnit,
                                                    int selector)
{
    spliceTextList = spliceFrameTexts(command, data, perUnit, selector, selectedAddresses);
    return hexListToBytes(spliceTextList);
}

QByteArray Communication::hexToBytes(const QString &hex)
{
    return HexCodec::hexToBytes(hex);
}

QList<QByteArray> Communication::hexListToBytes(const QStringList &hexTexts)
{
    return HexCodec::hexListToBytes(hexTexts);
}

QList<QByteArray> Communication::asciiListToBytes(const QStringList &texts)
{
    return HexCodec::asciiListToBytes(texts);
}

int Communication::hexDigitValue(char c)
{
    return HexCodec::hexDigitValue(c);
}

QString Communication::checksumText(const QString &hex, int mode, int mask)
{
    return HexCodec::checksumText(hex, mode, mask);
}

int Communication::matrixTypeCode(const QString &type)
{
    return HexCodec::matrixTypeCode(type);
}

bool Communication::writeToTransport(const QByteArray &bytes)
{
    // Judge every frame by the transport's state at this moment: the link may
    // have been closed or lost during an earlier frame's wait.
    if (!portOpen)
        return false;
    if (networkMode) {
        if (tcpSocket->state() != QAbstractSocket::ConnectedState)
            return false;
        return tcpSocket->write(bytes) == bytes.size();
    }
    if (!serialPort->isOpen())
        return false;
    return serialPort->write(bytes) == bytes.size();
}

void Communication::sendFrames(const QList<QByteArray> &frames, const QStringList &texts, int waitMs, bool matrix)
{
    // Both lists are private copies: a send nested in a wait may rebuild the
    // link's text lists, and the caller's lists may change meanwhile. A loop
    // whose wait was cut short (the console is closing) sends nothing more.
    // A loop whose link is lost during it stops there too: the rest would only
    // be reported, one wait apart, as not written; one report says so instead.
    const int generation = GlobalObject::waitGeneration();
    const int lossesAtStart = losses;
    for (int i = 0; i < frames.size() && generation == GlobalObject::waitGeneration(); ++i) {
        if (losses != lossesAtStart) {
            emit sendStopped(frames.size() - i, matrix);
            return;
        }
        const QByteArray &frame = frames.at(i);
        const bool written = writeToTransport(frame);
        const QString text = i < texts.size() ? texts.at(i) : HexCodec::bytesToHexText(frame);
        emit sendComData(text, written, matrix);
        GlobalObject::delayMs(waitMs);
    }
}

void Communication::sendCommand(const QByteArray &frame, const QString &text, int waitMs)
{
    const bool written = writeToTransport(frame);
    emit sendComData(text, written, false);
    GlobalObject::delayMs(waitMs);
}

void Communication::sendCommandList(const QList<QByteArray> &frames, int waitMs, bool matrix)
{
    if (frames.isEmpty())
        return;
    const QList<QByteArray> framesCopy = frames;
    const QStringList texts = matrix ? matrixTextList : spliceTextList;
    sendFrames(framesCopy, texts, waitMs, matrix);
}

void Communication::sendMatrixCommandList(const QList<QByteArray> &frames, const QStringList &texts, int waitMs)
{
    if (frames.isEmpty())
        return;
    const QList<QByteArray> framesCopy = frames;
    const QStringList textsCopy = texts;
    sendFrames(framesCopy, textsCopy, waitMs, true);
}

void Communication::writeDebugData(const QByteArray &bytes)
{
    emit sendDebug(writeToTransport(bytes));
}

void Communication::onSerialError(int error)
{
    // We never read, so a read error means the line itself broke: a hung-up
    // line keeps reporting it in a tight loop until the port is closed.
    const bool lineGone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!lineGone || !serialPort->isOpen())
        return;
    const QString reason = serialPort->errorString();
    serialPort->close();
    ++losses;
    emit linkLost(reason);
}

void Communication::onSocketDisconnected()
{
    if (closingSocket)
        return;
    ++losses;
    emit linkLost(tcpSocket->errorString());
}
