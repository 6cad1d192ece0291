/*
 * Runs the serial port listing on a worker thread while start-up goes on. The pending future lives
 * between startPortScan and collectPortScan, and collecting empties it, so any later collect lists
 * the ports synchronously.
 */
#include "portscan.h"

#include "portsettingwindows.h"

#include <future>

namespace {
// Started and collected on the GUI thread only.
std::future<QStringList> scanInFlight;
} // namespace

void startPortScan(std::function<QStringList()> scan)
{
    if (scanInFlight.valid())
        return;
    if (!scan)
        scan = systemPortNames;
    scanInFlight = std::async(std::launch::async, std::move(scan));
}

QStringList collectPortScan()
{
    if (!scanInFlight.valid())
        return systemPortNames();
    std::future<QStringList> scan = std::move(scanInFlight);
    return scan.get();
}
