// How closely the send loops keep their waits, and what waiting costs the GUI thread.
// Run on an idle machine; see the README.

#include "communication.h"
#include "globalobject.h"
#include "receivers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace {
struct Stats
{
    double medianMs = 0;
    double maxMs = 0;
    int samples = 0;
};

Stats statsOf(QList<double> values)
{
    Stats s;
    s.samples = values.size();
    if (values.isEmpty())
        return s;
    std::sort(values.begin(), values.end());
    s.medianMs = values.at(values.size() / 2);
    s.maxMs = values.last();
    return s;
}

double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int repetitionsFor(int waitMs)
{
    return waitMs >= 200 ? 10 : waitMs >= 50 ? 30 : 200;
}

Stats delayOvershoot(int waitMs)
{
    QList<double> over;
    QElapsedTimer t;
    for (int i = 0; i < repetitionsFor(waitMs); ++i) {
        t.start();
        GlobalObject::delayMs(waitMs);
        over << t.nsecsElapsed() / 1e6 - waitMs;
    }
    return statsOf(over);
}

// Gaps between frame arrivals at the far end, less the wait asked for.
Stats gapOvershoot(Communication &link, ArrivalLog &receiver, int waitMs)
{
    const int frames = std::max(repetitionsFor(waitMs) / 2, 5);
    QList<QByteArray> list;
    for (int i = 0; i < frames; ++i)
        list << QByteArray::fromHex("C6111110") + char(i) + QByteArray::fromHex("BB");
    link.spliceTextList.clear();
    receiver.clear();
    link.sendCommandList(list, waitMs, false);
    receiver.waitForBytes(frames * 6);
    QList<double> over;
    for (int i = 1; i < receiver.arrivals.size(); ++i)
        over << receiver.arrivals.at(i).atMs - receiver.arrivals.at(i - 1).atMs - waitMs;
    return statsOf(over);
}

QString row(const QString &what, int waitMs, const Stats &s)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(what, -22)
        .arg(waitMs, 7)
        .arg(s.medianMs, 12, 'f', 3)
        .arg(s.maxMs, 12, 'f', 3)
        .arg(s.samples, 8);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int waits[] = {0, 1, 50, 200};

    out << QStringLiteral("%1 %2 %3 %4 %5\n").arg("measure", -22).arg("wait ms", 7).arg("median +ms", 12)
               .arg("max +ms", 12).arg("samples", 8);
    for (int w : waits)
        out << row("GlobalObject::delayMs", w, delayOvershoot(w)) << "\n";
    out.flush();

    TcpReceiver tcp;
    Communication tcpLink;
    if (!tcpLink.connectToServer("127.0.0.1", tcp.port()) || !tcp.waitForPeer()) {
        out << "loopback TCP unavailable\n";
        return 1;
    }
    PtyReceiver pty;
    Communication ptyLink;
    if (!ptyLink.openSerialPort(PORTCONFIGDATA{}, pty.path())) {
        out << "pseudo-terminal unavailable\n";
        return 1;
    }
    portOpen = true;
    for (int w : waits) {
        networkMode = true;
        out << row("gap at TCP receiver", w, gapOvershoot(tcpLink, tcp, w)) << "\n";
        networkMode = false;
        out << row("gap at pty receiver", w, gapOvershoot(ptyLink, pty, w)) << "\n";
        out.flush();
    }

    const double cpuBefore = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    GlobalObject::delayMs(2000);
    const double cpuShare = (threadCpuMs() - cpuBefore) / double(wall.elapsed()) * 100.0;
    out << QStringLiteral("GUI thread CPU while waiting: %1 % of one core\n").arg(cpuShare, 0, 'f', 2);
    out << "targets: median overshoot <= 2 ms, maximum <= 15 ms, CPU <= 5 %\n";
    return 0;
}
