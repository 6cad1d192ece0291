#include "signalclose.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int closingSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int signalCount = int(sizeof closingSignals / sizeof closingSignals[0]);

// From the handler to the GUI thread. Made once and never closed: a signal
// that comes while one window's handling ends and the next one's begins must
// not write into a descriptor that has come to name another file.
int wakePipe[2] = {-1, -1};

// Set by the first signal; a second one finds it set and ends the process.
std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

// What each signal did before, so that it does so again afterwards.
struct sigaction previousActions[signalCount];
bool handled[signalCount] = {};
// Whether the handlers are in place; changed on the GUI thread only.
bool catching = false;

extern "C" void onClosingSignal(int number)
{
    if (signalled.exchange(true))
        _exit(128 + number);
    const int savedErrno = errno;
    const char byte = char(number);
    // A full pipe already holds a wake-up, so a byte that does not fit is not missed.
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

void drainWakePipe()
{
    char bytes[64];
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

// Puts the handlers in place unless they are already; false without a pipe,
// and then the signals keep their effect.
bool startCatching()
{
    if (catching)
        return true;
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qDebug() << "no pipe for the closing signals:" << strerror(errno);
        return false;
    }
    drainWakePipe();
    signalled = false;

    struct sigaction action {};
    action.sa_handler = onClosingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < signalCount; ++i) {
        handled[i] = false;
        if (sigaction(closingSignals[i], nullptr, &previousActions[i]) != 0)
            continue;
        // Started with the signal ignored (nohup): it stays ignored.
        if (previousActions[i].sa_handler == SIG_IGN)
            continue;
        handled[i] = sigaction(closingSignals[i], &action, nullptr) == 0;
    }
    catching = true;
    return true;
}

void stopCatching()
{
    for (int i = 0; i < signalCount; ++i)
        if (handled[i])
            sigaction(closingSignals[i], &previousActions[i], nullptr);
    catching = false;
}
} // namespace

SignalClose::SignalClose(QWidget *window) : QObject(window), window(window)
{
    // Caught since the top of main() as a rule: a signal that came since then
    // is not dropped; its byte waits in the pipe for the notifier below.
    if (!startCatching())
        return;

    // The title bar's close ends the main loop when the last window goes; a
    // signal can also come while a prompt runs its own loop, even before the
    // main loop has begun. So once the window has closed, every loop that
    // runs is told to quit, until the main loop has ended too.
    quitting = new QTimer(this);
    quitting->setInterval(0);
    connect(quitting, &QTimer::timeout, qApp, &QCoreApplication::quit);
    connect(qApp, &QCoreApplication::aboutToQuit, quitting, &QTimer::stop);

    notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalClose::closeWindow);
}

SignalClose::~SignalClose()
{
    stopCatching();
}

void SignalClose::closeWindow()
{
    drainWakePipe();
    if (closing)
        return;
    closing = true;
    window->close();
    quitting->start();
}

void catchTerminationSignals()
{
    startCatching();
}

bool terminationSignalCame()
{
    return signalled.load();
}

void closeOnTerminationSignals(QWidget *window)
{
    new SignalClose(window);
}
