#include "fontsetwindows.h"

#include "ui_fontsetwindows.h"
#include "windowpattern.h"

FontSetWindows::FontSetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::FontSetWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

FontSetWindows::~FontSetWindows()
{
    delete ui;
}

void FontSetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
