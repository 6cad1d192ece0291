/*
 * Changes the password of the account passed to setAccount. modifyPwd checks the old password
 * against the database, then the two new entries, and closes the window only after a successful
 * change. The database is opened for each attempt and closed after it. Closing the window clears
 * all three fields, so a reopened window starts empty.
 */
#include "modifypwdwindows.h"

#include "prompt.h"
#include "ui_modifypwdwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QDebug>

// The account stays at -1 until setAccount is called.
ModifyPwdWindows::ModifyPwdWindows(QWidget *parent) : QWidget(parent), ui(new Ui::ModifyPwdWindows), account(-1)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
    connect(ui->close_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->modify_btn, &QPushButton::clicked, this, &ModifyPwdWindows::modifyPwd);
    database.open();
    database.close();
}

ModifyPwdWindows::~ModifyPwdWindows()
{
    delete ui;
}

void ModifyPwdWindows::setAccount(int accountId)
{
    account = accountId;
}

// The checks run in this order, and the first that fails is the one reported.
void ModifyPwdWindows::modifyPwd()
{
    const QString oldPassword = ui->opwd_le->text();
    const QString newPassword = ui->npwd_le->text();
    const QString repeated = ui->npwd2_le->text();
    if (database.ensureOpen()) {
        if (!database.passwordExists(account, oldPassword)) {
            showPrompt(tr("Prompt"), tr("Please confirm that the original password is entered correctly!"));
        } else {
            qDebug() << "数据存在";
            // Only both fields empty counts as empty: "" and "abc" is reported as a mismatch
            // below.
            if (newPassword.isEmpty() && repeated.isEmpty()) {
                showPrompt(tr("Prompt"), tr("Please confirm that the new password is not empty!"));
            } else if (newPassword != repeated) {
                showPrompt(tr("Prompt"), tr("The new password is incomplete!"));
            } else if (database.changePassword(account, oldPassword, newPassword)) {
                showPrompt(tr("Prompt"), tr("Successfully modified!"));
                close();
            }
        }
    }
    // This runs whether or not ensureOpen succeeded.
    database.close();
}

void ModifyPwdWindows::closeEvent(QCloseEvent *event)
{
    ui->opwd_le->clear();
    ui->npwd_le->clear();
    ui->npwd2_le->clear();
    event->accept();
}

void ModifyPwdWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
