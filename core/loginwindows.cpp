/*
 * Sets up the login form as a tool window closed by its close button, raises and shows it on
 * request, and retranslates it on a language change.
 */
#include "loginwindows.h"

#include "ui_loginwindows.h"
#include "windowpattern.h"

LoginWindows::LoginWindows(QWidget *parent) : QWidget(parent), ui(new Ui::LoginWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

LoginWindows::~LoginWindows()
{
    delete ui;
}

void LoginWindows::showWindow()
{
    raise();
    show();
}

void LoginWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
