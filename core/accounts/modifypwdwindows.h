#ifndef MODIFYPWDWINDOWS_H
#define MODIFYPWDWINDOWS_H

#include "userdatabase.h"

#include <QWidget>

namespace Ui {
class ModifyPwdWindows;
}

// Changes the password of the account logged in at the login window.
class ModifyPwdWindows : public QWidget
{
    Q_OBJECT
public:
    explicit ModifyPwdWindows(QWidget *parent = nullptr);
    ~ModifyPwdWindows() override;

    // -1: nobody is logged in, and every change is refused.
    void setAccount(int accountId);

public slots:
    void modifyPwd();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::ModifyPwdWindows *ui;
    UserDatabase database;
    int account;
};

#endif // MODIFYPWDWINDOWS_H
