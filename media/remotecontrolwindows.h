#ifndef REMOTECONTROLWINDOWS_H
#define REMOTECONTROLWINDOWS_H

#include <QWidget>

namespace Ui {
class RemoteControl;
}

// The virtual remote: remote-control keys for the selected units.
class RemoteControlWindows : public QWidget
{
    Q_OBJECT
public:
    explicit RemoteControlWindows(QWidget *parent = nullptr);
    ~RemoteControlWindows() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::RemoteControl *ui;
};

#endif // REMOTECONTROLWINDOWS_H
