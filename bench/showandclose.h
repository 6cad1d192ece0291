#ifndef SHOWANDCLOSE_H
#define SHOWANDCLOSE_H

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

// What both programs of the start-up bench do with their window, as an
// operator's start and quit: shown until the window system exposes it, then
// closed with the events the close posts handled. Qt Widgets only, so that
// the bare program links nothing else.
inline int showAndClose(QWidget &window)
{
    window.show();
    const QDeadlineTimer deadline(5000);
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        if (deadline.hasExpired())
            return 1;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    window.close();
    QCoreApplication::processEvents();
    return 0;
}

#endif // SHOWANDCLOSE_H
