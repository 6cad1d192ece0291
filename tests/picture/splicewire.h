#ifndef SPLICEWIRE_H
#define SPLICEWIRE_H

#include "communication.h"
#include "globalobject.h"
#include "receivers.h"

#include <QStringList>

// The processor link as the console runs it in network mode, with the far end
// a TCP server on 127.0.0.1: what the windows send is read at the receiver,
// and what they report to the log pane is kept beside it.
class SpliceWire
{
public:
    SpliceWire()
    {
        connected = spliceLink->connectToServer(QStringLiteral("127.0.0.1"), receiver.port()) && receiver.waitForPeer();
        networkMode = true;
        portOpen = true;
        QObject::connect(spliceLink, &Communication::sendComData, &context,
                         [this](const QString &text, bool written, bool) {
                             logged << text;
                             allWritten = allWritten && written;
                         });
    }
    ~SpliceWire()
    {
        spliceLink->closeSocket();
        portOpen = false;
        networkMode = false;
        selectedAddresses = QStringList{QStringLiteral("11")};
    }
    SpliceWire(const SpliceWire &) = delete;
    SpliceWire &operator=(const SpliceWire &) = delete;

    // Waits until the bytes of these frames (hex texts) have arrived, then
    // gives all that arrived.
    QByteArray receive(const QStringList &frames)
    {
        const QByteArray expected = QByteArray::fromHex(frames.join(QString()).toLatin1());
        receiver.waitForBytes(expected.size());
        // Anything sent beyond the expected frames would arrive right behind them.
        QTest::qWait(20);
        return receiver.all();
    }
    static QByteArray bytesOf(const QStringList &frames)
    {
        return QByteArray::fromHex(frames.join(QString()).toLatin1());
    }
    void clear()
    {
        receiver.clear();
        logged.clear();
    }

    TcpReceiver receiver;
    bool connected = false;
    QStringList logged;
    bool allWritten = true;

private:
    QObject context;
};

#endif // SPLICEWIRE_H
