#ifndef ADDERSETWINDOWS_H
#define ADDERSETWINDOWS_H

#include <QWidget>

namespace Ui {
class AdderSetWindows;
}

// Setting, looking up and locking the addresses of the wall's units.
class AdderSetWindows : public QWidget
{
    Q_OBJECT
public:
    explicit AdderSetWindows(QWidget *parent = nullptr);
    ~AdderSetWindows() override;

    // Opens the window ready for typing the sequence number.
    void showWindow();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::AdderSetWindows *ui;
};

#endif // ADDERSETWINDOWS_H
