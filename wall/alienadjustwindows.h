#ifndef ALIENADJUSTWINDOWS_H
#define ALIENADJUSTWINDOWS_H

#include <QWidget>

namespace Ui {
class AlienAdjustWindows;
}

// Placement of units that do not sit in a regular grid: which part of the source each shows.
class AlienAdjustWindows : public QWidget
{
    Q_OBJECT
public:
    explicit AlienAdjustWindows(QWidget *parent = nullptr);
    ~AlienAdjustWindows() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::AlienAdjustWindows *ui;
};

#endif // ALIENADJUSTWINDOWS_H
