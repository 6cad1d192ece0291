#include "appinit.h"
#include "beforewindows.h"
#include "signalclose.h"
#include "tq5500_windows.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char *argv[])
{
    // Debug lines are for the developer; QT_LOGGING_RULES="default.debug=true" shows them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);

    // Lives until the process ends, like its filter.
    AppInit *appInit = new AppInit;
    appInit->start();
    prepareBeforeWindows();

    TQ5500_Windows window;
    closeOnTerminationSignals(&window);
    window.show();
    if (window.autoOpen)
        window.openSerial();

    return app.exec();
}
