#ifndef THREADWORKER_H
#define THREADWORKER_H

#include "matrixjobrecords.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>

// The timing of one tour, run on a thread of its own: it sleeps between steps
// and tells the main window, which builds and sends every frame itself.
class ThreadWorker : public QObject
{
    Q_OBJECT
public:
    explicit ThreadWorker(QObject *parent = nullptr);

    // Called from the GUI thread. Nothing is emitted after it, and a pause in
    // progress ends at once, so the thread can finish without delay.
    void stop();

signals:
    void SignalMatrixOver();
    void SignalPlanOver();
    void PlanDelayOver(const QString &sceneData, int scene);
    void MatrixDelayOver(const QList<QString> &commands, int encoding, int matrix, int msec);
    // Comes before the step's MatrixDelayOver when commands of it were left out.
    void MatrixCommandsRefused(const QStringList &reasons);

public slots:
    void plansToBrowse(int begin, int end, int sec);
    void matrixToBrowse(int b_in, int e_in, int b_out, int e_out, int sec, MATRIXBROWSEDATA matrixborwsedata);

private:
    bool stopped() const;
    // Sleeps the given seconds unless stopped meanwhile; false once stopped.
    bool pause(int sec);

    std::atomic<bool> stopFlag{false};
    QMutex mutex;
    QWaitCondition wake;
};

#endif // THREADWORKER_H
