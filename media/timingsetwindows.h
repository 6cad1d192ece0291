#ifndef TIMINGSETWINDOWS_H
#define TIMINGSETWINDOWS_H

#include "powerschedule.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

namespace Ui {
class TimingSetWindows;
}

// Switching the whole wall on and off at set times of day.
class TimingSetWindows : public QWidget
{
    Q_OBJECT
public:
    explicit TimingSetWindows(QWidget *parent = nullptr);
    ~TimingSetWindows() override;

    // The wall clock the schedule reads at arming and at every tick.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);

    // The schedule's one-second timer; 0 while the schedule is not armed.
    int scheduleTimerId() const { return timerId; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initForm();
    void initConnections();
    void readSettings();
    void writeSettings();
    void applyTiming();
    void switchStateChanged(int state);
    void disarm();
    void sendPower(PowerSchedule::Event event);

    Ui::TimingSetWindows *ui;
    int timerId = 0;
    PowerSchedule schedule;
    Clock clock;
};

#endif // TIMINGSETWINDOWS_H
