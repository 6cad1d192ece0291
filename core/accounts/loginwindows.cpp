#include "loginwindows.h"

#include "initialpasswords.h"
#include "modifypwdwindows.h"
#include "prompt.h"
#include "ui_loginwindows.h"
#include "windowpattern.h"

#include <QKeyEvent>

LoginWindows::LoginWindows(QWidget *parent) : QWidget(parent), ui(new Ui::LoginWindows)
{
    ui->setupUi(this);
    database.init();
    modifyPwdWindow = new ModifyPwdWindows;
    enterCount = 0;
    loggedInAccount = -1;
    setUpToolWindow(this, ui->close_pbtn);
    connect(ui->admin_close_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->login_btn, &QPushButton::clicked, this, &LoginWindows::login);
    connect(ui->logout_btn, &QPushButton::clicked, this, &LoginWindows::logout);
    connect(ui->changepwd_btn, &QPushButton::clicked, this, &LoginWindows::showModifyPwdWindow);
}

// The password window goes with this one, which made it.
LoginWindows::~LoginWindows()
{
    delete modifyPwdWindow;
    delete ui;
}

void LoginWindows::showWindow()
{
    raise();
    show();
    ui->password_ld->setFocus();
}

void LoginWindows::login()
{
    const QString typed = ui->password_ld->text();
    // No account has an empty password, so nothing is looked up for one.
    if (typed.isEmpty()) {
        showPrompt(tr("Prompt"), tr("The password is wrong, please confirm and re-enter!"));
        return;
    }
    bool readable = database.ensureOpen();
    const QHash<QString, QString> account =
        readable ? database.accountByPassword(typed, &readable) : QHash<QString, QString>();
    if (!readable) {
        // Not the operator's mistake: a damaged, locked or unopenable database.db.
        showPrompt(tr("Prompt"), tr("The account file cannot be read!"));
    } else if (account.isEmpty()) {
        showPrompt(tr("Prompt"), tr("The password is wrong, please confirm and re-enter!"));
    } else {
        const int mode = account.value(QStringLiteral("mode")).toInt();
        loggedInAccount = account.value(QStringLiteral("u_id")).toInt();
        emit userLogin(mode, account.value(QStringLiteral("type")) == userTypeName ? 0 : 1);
        if (!isUserLevelPassword(typed))
            setLoggedIn(true);
        ui->password_ld->clear();
        close();
    }
    database.close();
}

void LoginWindows::logout()
{
    emit userLogout();
    setLoggedIn(false);
    loggedInAccount = -1;
    modifyPwdWindow->setAccount(-1);
    // A Return after a logout by the button logs in again.
    enterCount = 0;
}

void LoginWindows::setLoggedIn(bool loggedIn)
{
    ui->login_btn->setEnabled(!loggedIn);
    ui->logout_btn->setEnabled(loggedIn);
    ui->changepwd_btn->setEnabled(loggedIn);
}

void LoginWindows::showModifyPwdWindow()
{
    modifyPwdWindow->setAccount(loggedInAccount);
    // It first opens over this window, where the operator looks; later it
    // opens where it last was, wherever he dragged it.
    if (!modifyPwdWindow->testAttribute(Qt::WA_Moved))
        modifyPwdWindow->move(x() + width() / 2 - modifyPwdWindow->width() / 2,
                              y() + height() / 2 - modifyPwdWindow->height() / 2);
    modifyPwdWindow->raise();
    modifyPwdWindow->show();
}

// After a login by Return the next Return logs out.
void LoginWindows::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (enterCount == 0) {
        login();
        if (!ui->login_btn->isEnabled())
            enterCount = 1;
    } else if (enterCount == 1) {
        enterCount = 2;
        logout();
        enterCount = 0;
    }
}

void LoginWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->password_ld->clear();
    } else {
        QWidget::changeEvent(event);
    }
}
