#include "addersetwindows.h"

#include "ui_addersetwindows.h"
#include "windowpattern.h"

AdderSetWindows::AdderSetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::AdderSetWindows)
{
    ui->setupUi(this);
    ui->num_le->setFocus();
    setUpToolWindow(this, ui->close_pbtn);
}

AdderSetWindows::~AdderSetWindows()
{
    delete ui;
}

void AdderSetWindows::showWindow()
{
    ui->num_le->setFocus();
    raise();
    show();
}

void AdderSetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
