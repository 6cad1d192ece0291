#include "tq5500_windows.h"

#include "matrixconfigurationwindows.h"
#include "threadworker.h"
#include "ui_tq5500_windows.h"

#include <QPointer>
#include <QThread>

namespace {
// A tour range field: empty or not a number counts as 0, as QString::toInt gives.
int rangeField(const QLineEdit *edit)
{
    return edit->text().toInt();
}

// A new worker on a thread of its own; both go when the thread ends, and the
// thread leaves the list of running tour threads at once, so a console that
// starts and stops tours for weeks keeps no list of finished ones.
void startWorkerThread(QObject *owner, QThread *&thread, ThreadWorker *&worker, QList<QPointer<QThread>> &threads)
{
    thread = new QThread;
    threads.append(thread);
    worker = new ThreadWorker;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater, Qt::UniqueConnection);
    QThread *const started = thread;
    QObject::connect(thread, &QThread::finished, owner, [&threads, started] {
        // Compared by address only: the thread may already be gone.
        for (int i = threads.size() - 1; i >= 0; --i)
            if (threads.at(i).isNull() || threads.at(i).data() == started)
                threads.removeAt(i);
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater, Qt::UniqueConnection);
}

// Stops the tour's worker and asks its thread to end; the worker wakes at once.
void stopWorkerThread(QThread *&thread, ThreadWorker *&worker)
{
    if (worker)
        worker->stop();
    if (thread)
        thread->quit();
    worker = nullptr;
    thread = nullptr;
}
} // namespace

void TQ5500_Windows::startThreads()
{
    const int begin = ui->bscene_cb->currentIndex();
    const int end = ui->sscene_cb->currentIndex();
    const int sec = ui->scene_sec->value();
    startWorkerThread(this, sceneThread, sceneWorker, tourThreads);
    sceneTourRefusals.clear();
    connect(this, &TQ5500_Windows::planBrowse, sceneWorker, &ThreadWorker::plansToBrowse, Qt::UniqueConnection);
    connect(sceneWorker, &ThreadWorker::SignalPlanOver, this, &TQ5500_Windows::activationPlanTask,
            Qt::UniqueConnection);
    connect(sceneWorker, &ThreadWorker::PlanDelayOver, this, &TQ5500_Windows::sendPlanCom, Qt::UniqueConnection);
    sceneThread->start();
    emit planBrowse(begin, end, sec);
    ui->beginplan_btn->setEnabled(false);
    ui->stopplan_btn->setEnabled(true);
}

void TQ5500_Windows::stopThreads()
{
    stopWorkerThread(sceneThread, sceneWorker);
    ui->beginplan_btn->setEnabled(true);
    ui->stopplan_btn->setEnabled(false);
}

void TQ5500_Windows::activationPlanTask()
{
    emit planBrowse(ui->bscene_cb->currentIndex(), ui->sscene_cb->currentIndex(), ui->scene_sec->value());
}

MATRIXBROWSEDATA TQ5500_Windows::currentTourData() const
{
    return matrixSetWindow->matrixBrowseData(ui->signal_type_cb->currentText(), ui->linktitle_lb_2->text());
}

void TQ5500_Windows::emitMatrixBrowse()
{
    emit matrixBrowse(rangeField(ui->matrix_bin_le), rangeField(ui->matrix_ein_le), rangeField(ui->matrix_bout_le),
                      rangeField(ui->matrix_eout_le), ui->matrix_sec->value(), currentTourData());
}

void TQ5500_Windows::startMatrixThreads()
{
    if (!(rangeField(ui->matrix_bin_le) < rangeField(ui->matrix_ein_le)
          && rangeField(ui->matrix_bout_le) < rangeField(ui->matrix_eout_le)))
        return;
    startWorkerThread(this, matrixThread, matrixWorker, tourThreads);
    matrixTourRefusals.clear();
    connect(this, &TQ5500_Windows::matrixBrowse, matrixWorker, &ThreadWorker::matrixToBrowse, Qt::UniqueConnection);
    connect(matrixWorker, &ThreadWorker::SignalMatrixOver, this, &TQ5500_Windows::activationMatrixTask,
            Qt::UniqueConnection);
    connect(matrixWorker, &ThreadWorker::MatrixDelayOver, this, &TQ5500_Windows::sendMatrixCom,
            Qt::UniqueConnection);
    connect(matrixWorker, &ThreadWorker::MatrixCommandsRefused, this, &TQ5500_Windows::showMatrixTourRefusals,
            Qt::UniqueConnection);
    matrixThread->start();
    emitMatrixBrowse();
    ui->beginmatrix_btn->setEnabled(false);
    ui->stopmatrix_btn->setEnabled(true);
}

void TQ5500_Windows::stopMatrixThreads()
{
    stopWorkerThread(matrixThread, matrixWorker);
    ui->beginmatrix_btn->setEnabled(true);
    ui->stopmatrix_btn->setEnabled(false);
}

void TQ5500_Windows::activationMatrixTask()
{
    emitMatrixBrowse();
}

void TQ5500_Windows::stopTours()
{
    stopWorkerThread(sceneThread, sceneWorker);
    stopWorkerThread(matrixThread, matrixWorker);
    // Stopped workers wake at once; wait for every tour thread still running,
    // also those stopped earlier, so that none outlives the window.
    const QList<QPointer<QThread>> threads = tourThreads;
    for (const QPointer<QThread> &thread : threads)
        if (thread)
            thread->wait();
    tourThreads.clear();
}
