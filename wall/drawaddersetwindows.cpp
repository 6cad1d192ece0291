#include "drawaddersetwindows.h"

#include "ui_drawaddersetwindows.h"
#include "windowpattern.h"

DrawAdderSetWindows::DrawAdderSetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::DrawAdderSetWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

DrawAdderSetWindows::~DrawAdderSetWindows()
{
    delete ui;
}

void DrawAdderSetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
