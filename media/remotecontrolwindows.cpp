#include "remotecontrolwindows.h"

#include "ui_remotecontrol.h"
#include "windowpattern.h"

RemoteControlWindows::RemoteControlWindows(QWidget *parent) : QWidget(parent), ui(new Ui::RemoteControl)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

RemoteControlWindows::~RemoteControlWindows()
{
    delete ui;
}

void RemoteControlWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
