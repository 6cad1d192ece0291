#ifndef PORTSETTINGWINDOWS_H
#define PORTSETTINGWINDOWS_H

#include "portconfigdata.h"

#include <QStringList>
#include <QWidget>

class QComboBox;

namespace Ui {
class PortSettingWindows;
}

// Port names in plain UTF-16 code-unit order, so "COM10" comes before "COM2".
QStringList sortedPortNames(QStringList names);
// The serial ports this machine has, by device path, in the order found.
QStringList systemPortNames();
// What the port boxes list before the settings hold a list: the ports found,
// sorted, or /dev/ttyUSB0 and /dev/ttyS0 when none is found.
QStringList firstStartPortNames(const QStringList &systemPorts);

// How the console reaches its devices: serial ports for the processor and the
// two matrix switchers, or one TCP connection to the processor. It opens
// nothing itself; the main window fetches the choices with linkSettings.
class PortSettingWindows : public QWidget
{
    Q_OBJECT
public:
    explicit PortSettingWindows(QWidget *parent = nullptr);
    ~PortSettingWindows() override;

    // The record of the controls as they stand now; "OK" need not be pressed.
    PORTCONFIGDATA linkSettings();
    // The ports in use, each followed by a blank, or "WIRELESS " in network mode.
    QString portText() const;
    bool isAutoOpen() const;

signals:
    void comSelectChange();

public slots:
    void conn_type_choice();
    void updataComList();
    void sendSignal();
    void CheckStatus(int status);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void readSettings();
    void writeSettings();
    void retranslateKeepingPorts();
    QList<QComboBox *> portBoxes() const;
    QStringList itemTexts(const QComboBox *box) const;
    void fillPortBoxes();
    void setConnectionMode(bool network);
    void keepTypedPortNames();

    Ui::PortSettingWindows *ui;
    PORTCONFIGDATA config;
    QStringList portNames;
};

#endif // PORTSETTINGWINDOWS_H
