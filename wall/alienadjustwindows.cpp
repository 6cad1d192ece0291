#include "alienadjustwindows.h"

#include "ui_alienadjustwindows.h"
#include "windowpattern.h"

AlienAdjustWindows::AlienAdjustWindows(QWidget *parent) : QWidget(parent), ui(new Ui::AlienAdjustWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

AlienAdjustWindows::~AlienAdjustWindows()
{
    delete ui;
}

void AlienAdjustWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
