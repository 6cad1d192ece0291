#include "appinit.h"
#include "beforewindows.h"
#include "signalclose.h"
#include "tq5500_windows.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char *argv[])
{
    // Before anything else: a kill or a Ctrl+C in the first moments of a start
    // ends it with status 0 rather than by the signal.
    catchTerminationSignals();
    // Debug lines are for the developer; QT_LOGGING_RULES="default.debug=true" shows them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);

    // Lives until the process ends, like its filter.
    AppInit *appInit = new AppInit;
    appInit->start();
    prepareBeforeWindows();
    // A signal before the window stands ends the start here: no window is
    // shown, no link opened, no prompt raised, and nothing is written.
    if (terminationSignalCame())
        return 0;

    TQ5500_Windows window;
    if (terminationSignalCame())
        return 0;
    // From here on a signal closes the window, in the first loop that runs.
    closeOnTerminationSignals(&window);
    window.show();
    if (window.autoOpen)
        window.openSerial();

    return app.exec();
}
