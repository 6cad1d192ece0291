#ifndef ADDERSETWINDOWS_H
#define ADDERSETWINDOWS_H

#include <QWidget>

class QRegExpValidator;

namespace Ui {
class AdderSetWindows;
}

// Setting, looking up and locking the addresses of the wall's units. Keeps
// whether the identifier takes part in the "Addr" group of config.ini.
class AdderSetWindows : public QWidget
{
    Q_OBJECT
public:
    explicit AdderSetWindows(QWidget *parent = nullptr);
    ~AdderSetWindows() override;

    // Opens the window ready for typing the sequence number.
    void showWindow();

signals:
    // A set the window would not send, and why, for the main window's log.
    void commandRefused(const QString &reason);

public slots:
    void sendInstructionOperation();
    void checkStatusChanged(int states);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initForm();
    void initConnections();
    void initValidator();
    void readSettings();
    void writeSettings();
    void sendAddressSet();

    Ui::AdderSetWindows *ui;
    QRegExpValidator *fieldValidator = nullptr;
};

#endif // ADDERSETWINDOWS_H
