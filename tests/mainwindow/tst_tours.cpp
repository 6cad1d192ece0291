#include "mainwindowfixture.h"
#include "receivers.h"
#include "threadworker.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QThread>
#include <QtTest>

// The scene tour over a real serial line, and the tour worker on its thread.
class TestTours : public QObject
{
    Q_OBJECT
private:
    static QByteArray recall(int scene)
    {
        return QByteArray::fromHex("C611FF5A") + char(scene) + char(0xBB);
    }

private slots:
    void sceneStepsVisitTheRange_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<int>>("scenes");
        QTest::newRow("upward") << 0 << 2 << QList<int>{1, 2, 3};
        QTest::newRow("downward") << 2 << 0 << QList<int>{3, 2, 1};
        QTest::newRow("one scene") << 4 << 4 << QList<int>{5};
    }
    void sceneStepsVisitTheRange()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(QList<int>, scenes);
        ThreadWorker worker;
        QSignalSpy steps(&worker, &ThreadWorker::PlanDelayOver);
        QSignalSpy over(&worker, &ThreadWorker::SignalPlanOver);
        worker.plansToBrowse(begin, end, 0);
        QList<int> visited;
        for (const QList<QVariant> &step : steps) {
            visited << step.at(1).toInt();
            QCOMPARE(step.at(0).toString(), QString("%1").arg(step.at(1).toInt(), 2, 16, QChar('0')).toUpper());
        }
        QCOMPARE(visited, scenes);
        QCOMPARE(over.count(), 1);
    }

    void stoppedWorkerWakesAtOnceAndEmitsNothing()
    {
        QThread thread;
        auto *worker = new ThreadWorker;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        QSignalSpy steps(worker, &ThreadWorker::PlanDelayOver);
        QSignalSpy over(worker, &ThreadWorker::SignalPlanOver);
        thread.start();
        QMetaObject::invokeMethod(worker, "plansToBrowse", Qt::QueuedConnection, Q_ARG(int, 0), Q_ARG(int, 15),
                                  Q_ARG(int, 3600));
        QTest::qWait(50);
        QElapsedTimer t;
        t.start();
        worker->stop();
        thread.quit();
        QVERIFY(thread.wait(2000));
        QVERIFY(t.elapsed() < 1000);
        QCOMPARE(steps.count(), 0);
        QCOMPARE(over.count(), 0);
    }

    // A matrix tour whose protocol has no tour step sends nothing; its pass
    // still takes one interval before the next, instead of spinning.
    void passWithoutStepsStillWaitsItsInterval()
    {
        QThread thread;
        auto *worker = new ThreadWorker;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        QSignalSpy steps(worker, &ThreadWorker::MatrixDelayOver);
        QSignalSpy over(worker, &ThreadWorker::SignalMatrixOver);
        thread.start();
        MATRIXBROWSEDATA data;
        data.type = "VIDEO";
        data.model = "no such protocol";
        QMetaObject::invokeMethod(worker, "matrixToBrowse", Qt::QueuedConnection, Q_ARG(int, 1), Q_ARG(int, 4),
                                  Q_ARG(int, 1), Q_ARG(int, 4), Q_ARG(int, 3600), Q_ARG(MATRIXBROWSEDATA, data));
        QTest::qWait(300);
        QCOMPARE(steps.count(), 0);
        QCOMPARE(over.count(), 0); // still in its one-hour interval
        worker->stop();
        thread.quit();
        QVERIFY(thread.wait(5000));
        QCOMPARE(over.count(), 0);
    }

    void sceneTourRunsUntilStoppedAndClosingEndsIt()
    {
        PtyReceiver pty;
        MainWindowFixture f;
        f.writeSerialSettings({pty.path()}, 0);
        TQ5500_Windows *w = f.open();
        f.click("port_open_btn");
        f.child<QComboBox>("bscene_cb")->setCurrentIndex(0);
        f.child<QComboBox>("sscene_cb")->setCurrentIndex(1);
        f.child<QSpinBox>("scene_sec")->setValue(1);

        QElapsedTimer t;
        t.start();
        const double beganMs = pty.clock.nsecsElapsed() / 1e6;
        f.click("beginplan_btn");
        QVERIFY(!f.child("beginplan_btn")->isEnabled() && f.child("stopplan_btn")->isEnabled());
        // Two passes of scenes 1 and 2: the tour repeats by itself.
        QVERIFY(pty.waitForBytes(4 * 6, 8000));
        QCOMPARE(pty.all().left(24), recall(1) + recall(2) + recall(1) + recall(2));
        // Step i leaves no earlier than i + 1 pauses after the start. Measured from
        // the start rather than from the step before, so a stamp the busy receiver
        // takes late cannot make the next gap look short.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(pty.arrivals.at(i).atMs - beganMs >= (i + 1) * 1000 - 15,
                     qPrintable(QString::number(pty.arrivals.at(i).atMs - beganMs)));
        QVERIFY(t.elapsed() >= 4000 - 15);

        f.click("stopplan_btn");
        QVERIFY(f.child("beginplan_btn")->isEnabled() && !f.child("stopplan_btn")->isEnabled());
        const int sent = pty.all().size();
        QTest::qWait(1500);
        QCOMPARE(pty.all().size(), sent);

        // Closing in the middle of a tour waits for no pause and leaves no thread running.
        f.click("beginplan_btn");
        QTest::qWait(100);
        QElapsedTimer closing;
        closing.start();
        w->close();
        QVERIFY(closing.elapsed() < 1000);
        const int afterClose = pty.all().size();
        QTest::qWait(1500);
        QCOMPARE(pty.all().size(), afterClose);
    }

    void closingEndsASendLoopStillWaiting()
    {
        PtyReceiver pty;
        MainWindowFixture f;
        f.writeSerialSettings({pty.path()}, 0);
        TQ5500_Windows *w = f.open();
        f.click("port_open_btn");
        f.child<QAbstractButton>("retard_btn")->setChecked(true);
        f.child<QSpinBox>("set_sec")->setValue(10);
        f.selectCells(0, 0, 1, 1);
        QTimer::singleShot(300, w, &QWidget::close);
        QElapsedTimer t;
        t.start();
        f.click("on_btn"); // four units, ten seconds apart
        QVERIFY(t.elapsed() < 2000);
        QVERIFY(pty.waitForBytes(6));
        QTest::qWait(100);
        QCOMPARE(pty.all(), QByteArray::fromHex("C611111001BB"));
    }
};

QTEST_MAIN(TestTours)
#include "tst_tours.moc"
