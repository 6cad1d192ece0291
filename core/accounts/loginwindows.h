#ifndef LOGINWINDOWS_H
#define LOGINWINDOWS_H

#include "userdatabase.h"

#include <QPointer>
#include <QWidget>

class ModifyPwdWindows;

namespace Ui {
class LoginWindows;
}

// Operator login by password alone: reports the account's mode and type to
// the main window, and from the logged-in state opens the password change.
class LoginWindows : public QWidget
{
    Q_OBJECT
public:
    explicit LoginWindows(QWidget *parent = nullptr);
    ~LoginWindows() override;

    void showWindow();
    void login();
    void logout();
    void showModifyPwdWindow();

signals:
    // type: 0 for the user type, 1 for an administrator.
    void userLogin(int mode, int type);
    void userLogout();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLoggedIn(bool loggedIn);

    Ui::LoginWindows *ui;
    // Guarded: whoever deletes the password window first, it is deleted once.
    QPointer<ModifyPwdWindows> modifyPwdWindow;
    UserDatabase database;
    int enterCount;
    // A login with the user-level account's initial password leaves the
    // buttons as they were (isUserLevelPassword).
    int loggedInAccount;
};

#endif // LOGINWINDOWS_H
