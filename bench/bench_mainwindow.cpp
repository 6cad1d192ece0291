// Start-up of the main window, and the cost of addressing a full wall unit by unit.
// Run offscreen on an idle machine; see the README.

#include "appinit.h"
#include "communication.h"
#include "globalobject.h"
#include "tq5500_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {
double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;

    AppInit init;
    init.start();
    appPath = dir.path(); // no config.ini: every window starts from its defaults

    QList<double> startups;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        auto *window = new TQ5500_Windows;
        window->show();
        QTest::qWaitForWindowExposed(window);
        startups << t.nsecsElapsed() / 1e6;
        delete window;
    }
    out << QStringLiteral("main window construction + first show: median %1 ms, first %2 ms\n")
               .arg(medianOf(startups), 0, 'f', 1)
               .arg(startups.first(), 0, 'f', 1);

    selectedAddresses.clear();
    for (int column = 1; column <= 15; ++column)
        for (int row = 1; row <= 15; ++row)
            selectedAddresses << QString::number(column, 16).toUpper() + QString::number(row, 16).toUpper();
    portOpen = false;
    int reported = 0;
    QObject::connect(spliceLink, &Communication::sendComData, [&reported] { ++reported; });
    QList<double> sends;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer t;
        t.start();
        spliceLink->sendCommandList(spliceLink->buildSpliceCommand("10", "01", true, 0), 0, false);
        sends << t.nsecsElapsed() / 1e3;
    }
    out << QStringLiteral("225 per-unit frames, built and sent on a closed link: median %1 us (%2 reports)\n")
               .arg(medianOf(sends), 0, 'f', 1)
               .arg(reported);
    return 0;
}
