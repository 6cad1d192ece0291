#ifndef PORTSCAN_H
#define PORTSCAN_H

#include <QStringList>

#include <functional>

// Listing the serial ports walks the system's device tree, the slowest step
// of building the port window. Start-up begins the scan on a worker thread
// before any window is built; the port window collects the names as it fills
// its boxes.

// Begins the scan (by default systemPortNames) on a worker thread. A scan
// begun earlier and not yet collected is kept.
void startPortScan(std::function<QStringList()> scan = {});

// The names of the scan begun by startPortScan, waited for if still running,
// once; without such a scan, the ports are listed here, on the caller's thread.
QStringList collectPortScan();

#endif // PORTSCAN_H
