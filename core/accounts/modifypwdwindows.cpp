/*
 * Changes the password of the account given by setAccount. modifyPwd opens the named connection,
 * checks the old password, then compares the two new fields, and only then writes through
 * changePassword. It closes the connection again on every path. Closing the window clears all
 * three fields, so no typed password stays in the window until its next showing.
 */
#include "modifypwdwindows.h"

#include "prompt.h"
#include "ui_modifypwdwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QDebug>

ModifyPwdWindows::ModifyPwdWindows(QWidget *parent) : QWidget(parent), ui(new Ui::ModifyPwdWindows), account(-1)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
    connect(ui->close_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->modify_btn, &QPushButton::clicked, this, &ModifyPwdWindows::modifyPwd);
    // open() binds the member to the named connection and adds it if it is missing. Later,
    // modifyPwd calls only ensureOpen, which would otherwise work on an unbound default
    // connection.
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
// A file that cannot be read or written is said as such, never as the
// operator's mistake, and the stored password stays as it was.
void ModifyPwdWindows::modifyPwd()
{
    const QString oldPassword = ui->opwd_le->text();
    const QString newPassword = ui->npwd_le->text();
    const QString repeated = ui->npwd2_le->text();
    const auto sayFileUnusable = [this] {
        showPrompt(tr("Prompt"), tr("The account file cannot be read or changed!"));
    };
    bool usable = database.ensureOpen();
    // Because of the short-circuit, nothing is read when opening failed. passwordExists sets
    // usable to false if the row cannot be read.
    const bool oldPasswordRight = usable && database.passwordExists(account, oldPassword, &usable);
    if (!usable) {
        sayFileUnusable();
    } else if (!oldPasswordRight) {
        showPrompt(tr("Prompt"), tr("Please confirm that the original password is entered correctly!"));
    } else {
        qDebug() << "数据存在";
        // Both fields empty is reported as empty. A single empty field, for example new "" with
        // repeated "12", is reported as incomplete.
        if (newPassword.isEmpty() && repeated.isEmpty()) {
            showPrompt(tr("Prompt"), tr("Please confirm that the new password is not empty!"));
        } else if (newPassword != repeated) {
            showPrompt(tr("Prompt"), tr("The new password is incomplete!"));
        } else if (database.changePassword(account, oldPassword, newPassword, &usable)) {
            showPrompt(tr("Prompt"), tr("Successfully modified!"));
            close();
        } else if (!usable) {
            sayFileUnusable();
        }
    }
    database.close();
}

void ModifyPwdWindows::closeEvent(QCloseEvent *event)
{
    ui->opwd_le->clear();
    ui->npwd_le->clear();
    ui->npwd2_le->clear();
    // Accepting the event lets the close go ahead after the fields are cleared.
    event->accept();
}

void ModifyPwdWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
