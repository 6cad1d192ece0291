#ifndef REMOTECONTROLWINDOWS_H
#define REMOTECONTROLWINDOWS_H

#include "keypanel.h"

#include <QWidget>

namespace Ui {
class RemoteControl;
}

// The virtual remote: remote-control keys for the selected units, and ON for
// the whole wall.
class RemoteControlWindows : public QWidget
{
    Q_OBJECT
public:
    explicit RemoteControlWindows(QWidget *parent = nullptr);
    ~RemoteControlWindows() override;

public slots:
    void sendInstructionOperation();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::RemoteControl *ui;
    KeyPanel keyPanel;
};

#endif // REMOTECONTROLWINDOWS_H
