// Start-up of the main window as an operator meets it (the installation's
// initial passwords in place, the log pane receiving every frame), and the
// cost of addressing a full wall unit by unit. Everything it writes, the
// accounts' database.db included, stays in its own temporary directory.
// Run offscreen on an idle machine; see the README.

#include "appinit.h"
#include "communication.h"
#include "globalobject.h"
#include "tq5500_windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    // database.db lies in the working directory.
    const QString previousDirectory = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        QFile passwords(dir.filePath("initial-passwords"));
        if (!passwords.open(QIODevice::WriteOnly) || passwords.write("2468\n13579\n864200\n97531\n") <= 0) {
            out << "cannot write the initial passwords\n";
            return 1;
        }
        passwords.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QList<double> startups;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        auto *window = new TQ5500_Windows;
        window->show();
        (void)QTest::qWaitForWindowExposed(window);
        startups << t.nsecsElapsed() / 1e6;
        delete window;
    }
    out << QStringLiteral("main window construction + first show: median %1 ms, first (creates database.db) %2 ms\n")
               .arg(medianOf(startups), 0, 'f', 1)
               .arg(startups.first(), 0, 'f', 1);

    selectedAddresses.clear();
    for (int column = 1; column <= 15; ++column)
        for (int row = 1; row <= 15; ++row)
            selectedAddresses << QString::number(column, 16).toUpper() + QString::number(row, 16).toUpper();
    portOpen = false;
    // The frames go into the log pane of a window that is shown, as at a console.
    auto *window = new TQ5500_Windows;
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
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
    delete window;
    QDir::setCurrent(previousDirectory);
    return 0;
}
