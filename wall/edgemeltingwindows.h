#ifndef EDGEMELTINGWINDOWS_H
#define EDGEMELTINGWINDOWS_H

#include <QWidget>

namespace Ui {
class EdgeMeltingWindows;
}

// Edge blending of the selected units: a horizontal and a vertical amount,
// 0 to 100, each on a slider and a spin box kept in step. Keeps both amounts
// in the "EdgeSetting" group of config.ini.
class EdgeMeltingWindows : public QWidget
{
    Q_OBJECT
public:
    explicit EdgeMeltingWindows(QWidget *parent = nullptr);
    ~EdgeMeltingWindows() override;

public slots:
    void changeEnable(int status);
    void updateSbValue(int value);
    void updateSdValue(int value);
    void sendInstructionOperation();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initForm();
    void initConnections();
    void readSettings();
    void writeSettings();

    Ui::EdgeMeltingWindows *ui;
};

#endif // EDGEMELTINGWINDOWS_H
