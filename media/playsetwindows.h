#ifndef PLAYSETWINDOWS_H
#define PLAYSETWINDOWS_H

#include "keypanel.h"

#include <QWidget>

namespace Ui {
class PlaySetWindows;
}

// Start-up playback of the selected units and their media keys.
class PlaySetWindows : public QWidget
{
    Q_OBJECT
public:
    explicit PlaySetWindows(QWidget *parent = nullptr);
    ~PlaySetWindows() override;

public slots:
    void sendInstructionOperation();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::PlaySetWindows *ui;
    KeyPanel keyPanel;
};

#endif // PLAYSETWINDOWS_H
