#include "edgemeltingwindows.h"

#include "ui_edgemeltingwindows.h"
#include "windowpattern.h"

EdgeMeltingWindows::EdgeMeltingWindows(QWidget *parent) : QWidget(parent), ui(new Ui::EdgeMeltingWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

EdgeMeltingWindows::~EdgeMeltingWindows()
{
    delete ui;
}

void EdgeMeltingWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
