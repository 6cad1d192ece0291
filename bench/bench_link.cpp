// How closely the send loops keep their waits, and what waiting costs the GUI thread.
// Run on an idle machine; see the README.

#include "communication.h"
#include "globalobject.h"
#include "receivers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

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

// The GUI thread's CPU time during one long wait, as a share of the wait.
double waitCpuShare()
{
    const double cpuBefore = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    GlobalObject::delayMs(2000);
    return (threadCpuMs() - cpuBefore) / double(wall.nsecsElapsed() / 1e6) * 100.0;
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
    // With no wait the frames leave back to back and reach the receiver as
    // one chunk: there is no gap between them to measure, so 0 ms has no rows.
    for (int w : waits) {
        if (w == 0)
            continue;
        networkMode = true;
        out << row("gap at TCP receiver", w, gapOvershoot(tcpLink, tcp, w)) << "\n";
        networkMode = false;
        out << row("gap at pty receiver", w, gapOvershoot(ptyLink, pty, w)) << "\n";
        out.flush();
    }

    out << QStringLiteral("GUI thread CPU while waiting 2 s: %1 % of one core (quiet)\n")
               .arg(waitCpuShare(), 0, 'f', 3);
    {
        // The same wait with every other core busy: a polling wait costs more
        // under load, a wait on events does not.
        std::atomic<bool> busy{true};
        std::vector<std::thread> load;
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i + 1 < cores; ++i)
            load.emplace_back([&busy] {
                volatile unsigned long spin = 0;
                while (busy.load(std::memory_order_relaxed))
                    ++spin;
            });
        out << QStringLiteral("GUI thread CPU while waiting 2 s: %1 % of one core (%2 busy threads)\n")
                   .arg(waitCpuShare(), 0, 'f', 3)
                   .arg(load.size());
        busy = false;
        for (std::thread &thread : load)
            thread.join();
    }
    out << "targets: median overshoot <= 1 ms, maximum <= 5 ms, CPU while waiting <= 0.5 %\n";
    return 0;
}
