#ifndef SIGNALCLOSE_H
#define SIGNALCLOSE_H

#include <QObject>

class QSocketNotifier;
class QTimer;
class QWidget;

// A kill, a Ctrl+C in the terminal, a closed terminal or a system shutdown
// (SIGTERM, SIGINT, SIGHUP) ends the console as the title bar's close does:
// the window closes, so its tool windows and its own settings are written and
// every wait is cut, and the application then quits with status 0. The
// handler only wakes the GUI thread; the close itself runs in the event loop.
// A second signal while the first is being handled ends the process at once.
// A signal the console was started with ignored (nohup) stays ignored.
//
// Lives as long as the window, whose child it is; afterwards the signals have
// their default effect again. One at a time in a process.
class SignalClose : public QObject
{
    Q_OBJECT
public:
    explicit SignalClose(QWidget *window);
    ~SignalClose() override;

private:
    void closeWindow();

    QWidget *window;
    QSocketNotifier *notifier = nullptr;
    QTimer *quitting = nullptr;
    bool closing = false;
};

// The first thing main() does, before the application object exists: from
// here on the signals above no longer end the process by themselves. Until the
// window stands, main() asks terminationSignalCame() between the steps of the
// start and ends it there, with nothing shown and nothing sent.
void catchTerminationSignals();
bool terminationSignalCame();

// Makes the signals above close the window; main() calls it once the window
// is built. A signal that came since main() last asked closes the window in
// the first loop that runs.
void closeOnTerminationSignals(QWidget *window);

#endif // SIGNALCLOSE_H
