#include "aboutdialog.h"

#include "ui_aboutdialog.h"
#include "windowpattern.h"

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QDialog::changeEvent(event);
}
