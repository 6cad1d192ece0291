#include "timingsetwindows.h"

#include "ui_timingsetwindows.h"
#include "windowpattern.h"

TimingSetWindows::TimingSetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::TimingSetWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

TimingSetWindows::~TimingSetWindows()
{
    delete ui;
}

void TimingSetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
