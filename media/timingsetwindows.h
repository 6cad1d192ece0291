#ifndef TIMINGSETWINDOWS_H
#define TIMINGSETWINDOWS_H

#include <QWidget>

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

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::TimingSetWindows *ui;
};

#endif // TIMINGSETWINDOWS_H
