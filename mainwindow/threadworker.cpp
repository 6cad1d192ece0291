/*
 * Runs the scene and matrix tours as timed loops on a worker thread. Each step is a signal to the
 * main window, and a last signal marks the end. stop sets an atomic flag while holding the mutex
 * and wakes the wait condition. pause waits on that condition until a deadline, so a stop ends a
 * pause at once. The end signals are emitted only when no stop came.
 */
#include "threadworker.h"

#include "hexcodec.h"
#include "matrixtour.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

ThreadWorker::ThreadWorker(QObject *parent) : QObject(parent)
{
}

void ThreadWorker::stop()
{
    QMutexLocker lock(&mutex);
    // Setting the flag under the mutex means a pause that is between its check and its wait cannot
    // miss the wake.
    stopFlag.store(true, std::memory_order_release);
    wake.wakeAll();
}

bool ThreadWorker::stopped() const
{
    return stopFlag.load(std::memory_order_acquire);
}

bool ThreadWorker::pause(int sec)
{
    // The deadline is fixed before the loop, so repeated or spurious wakes do not stretch the
    // total. A sec of 0 has already expired, so there is no wait at all.
    QDeadlineTimer deadline(qint64(sec) * 1000);
    QMutexLocker lock(&mutex);
    while (!stopped() && !deadline.hasExpired())
        wake.wait(&mutex, deadline);
    return !stopped();
}

void ThreadWorker::plansToBrowse(int begin, int end, int sec)
{
    // Counts toward end, inclusive, in either direction. Scenes are one-based: begin 0 and end 2
    // emit scenes 1, 2 and 3, each after a pause.
    const int step = end >= begin ? 1 : -1;
    for (int position = begin;; position += step) {
        const int scene = position + 1;
        if (!pause(sec))
            return;
        emit PlanDelayOver(HexCodec::hexByteText(scene), scene);
        if (position == end)
            break;
    }
    if (!stopped())
        emit SignalPlanOver();
}

void ThreadWorker::matrixToBrowse(int b_in, int e_in, int b_out, int e_out, int sec,
                                  MATRIXBROWSEDATA matrixborwsedata)
{
    bool stepped = false;
    // Inputs run from b_in to e_in inclusive. With b_in greater than e_in there is no step, only
    // the single pause below.
    for (int input = b_in; input <= e_in; ++input) {
        const MatrixTourStep step = matrixTourStep(matrixborwsedata, input, b_out, e_out);
        // A protocol without a tour command makes no step and ends the pass.
        if (!step.hasTourCommand)
            break;
        if (stopped())
            return;
        // Refusals are emitted before the step's frames, as the header promises.
        if (!step.refusals.isEmpty())
            emit MatrixCommandsRefused(step.refusals);
        emit MatrixDelayOver(step.texts, step.encoding, step.link, matrixborwsedata.intervalTime);
        stepped = true;
        if (!pause(sec))
            return;
    }
    // A pass that sent nothing still takes one interval, or the next pass
    // would follow at once and the tour would spin.
    if (!stepped && !pause(sec))
        return;
    if (!stopped())
        emit SignalMatrixOver();
}
