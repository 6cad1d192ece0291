#include "playsetwindows.h"

#include "ui_playsetwindows.h"
#include "windowpattern.h"

PlaySetWindows::PlaySetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::PlaySetWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

PlaySetWindows::~PlaySetWindows()
{
    delete ui;
}

void PlaySetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
