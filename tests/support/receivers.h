#ifndef RECEIVERS_H
#define RECEIVERS_H

#include "ptypair.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

// What arrived at a receiver, chunk by chunk, with the monotonic time of arrival.
struct Arrival
{
    double atMs; // milliseconds since the receiver started, sub-millisecond resolution
    QByteArray bytes;
};

class ArrivalLog
{
public:
    ArrivalLog() { clock.start(); }
    void record(const QByteArray &bytes)
    {
        if (!bytes.isEmpty())
            arrivals.append({clock.nsecsElapsed() / 1e6, bytes});
    }
    QByteArray all() const
    {
        QByteArray out;
        for (const Arrival &a : arrivals)
            out += a.bytes;
        return out;
    }
    // Waits, with events running, until at least count bytes have arrived.
    bool waitForBytes(int count, int timeoutMs = 3000) const
    {
        return QTest::qWaitFor([&] { return all().size() >= count; }, timeoutMs);
    }
    void clear() { arrivals.clear(); }

    QElapsedTimer clock;
    QList<Arrival> arrivals;
};

// The far end of a serial link: the master side of a pty pair, read whenever
// the event loop runs (as it does inside the send loops' waits).
class PtyReceiver : public ArrivalLog
{
public:
    PtyReceiver()
    {
        if (pty.isValid()) {
            notifier.reset(new QSocketNotifier(pty.master(), QSocketNotifier::Read));
            QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { record(pty.readAvailable()); });
        }
    }
    bool isValid() const { return pty.isValid(); }
    QString path() const { return pty.path(); }
    // Hangs the line up, as when a USB adapter is pulled.
    void hangUp()
    {
        notifier.reset();
        pty.releaseSlave();
        pty.closeMaster();
    }
    PtyPair pty;

private:
    std::unique_ptr<QSocketNotifier> notifier;
};

// The far end of the processor's TCP link: accepts one connection on 127.0.0.1.
class TcpReceiver : public ArrivalLog
{
public:
    TcpReceiver()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { record(peer->readAll()); });
        });
    }
    quint16 port() const { return server.serverPort(); }
    bool waitForPeer(int timeoutMs = 3000)
    {
        return QTest::qWaitFor([this] { return peer != nullptr; }, timeoutMs);
    }
    // The device closes its end of the connection.
    void closePeer()
    {
        if (peer)
            peer->close();
    }
    QTcpServer server;
    QTcpSocket *peer = nullptr;
};

#endif // RECEIVERS_H
