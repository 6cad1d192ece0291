#include "samplecontrol.h"

#include "ui_samplecontrol.h"
#include "windowpattern.h"

SampleControl::SampleControl(QWidget *parent) : QWidget(parent), ui(new Ui::SampleControl)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

SampleControl::~SampleControl()
{
    delete ui;
}

void SampleControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
