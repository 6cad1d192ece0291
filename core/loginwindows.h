#ifndef LOGINWINDOWS_H
#define LOGINWINDOWS_H

#include <QWidget>

namespace Ui {
class LoginWindows;
}

// Operator login: reports the account's mode and type to the main window.
class LoginWindows : public QWidget
{
    Q_OBJECT
public:
    explicit LoginWindows(QWidget *parent = nullptr);
    ~LoginWindows() override;

    void showWindow();

signals:
    void userLogin(int mode, int type);
    void userLogout();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::LoginWindows *ui;
};

#endif // LOGINWINDOWS_H
