#include "appinit.h"
#include "beforewindows.h"
#include "tq5500_windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);

    // Lives until the process ends, like its filter.
    AppInit *appInit = new AppInit;
    appInit->start();
    prepareBeforeWindows();

    TQ5500_Windows window;
    window.show();
    if (window.autoOpen)
        window.openSerial();

    return app.exec();
}
