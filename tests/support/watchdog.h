#ifndef WATCHDOG_H
#define WATCHDOG_H

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Ends the test run with a message when the scope it guards has not finished
// in time: a start-up that blocks (a FIFO opened for reading, a loop over a
// hand-edited size) would otherwise hang the suite. It watches from a thread
// of its own because the blocked thread can run no timer.
class Watchdog
{
public:
    Watchdog(const char *what, int seconds)
        : watcher([this, what, seconds] {
              std::unique_lock<std::mutex> lock(mutex);
              if (!finished.wait_for(lock, std::chrono::seconds(seconds), [this] { return done; }))
                  qFatal("%s did not finish within %d s", what, seconds);
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_all();
        watcher.join();
    }

private:
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watcher;
};

#endif // WATCHDOG_H
