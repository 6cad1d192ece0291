#ifndef EDGEMELTINGWINDOWS_H
#define EDGEMELTINGWINDOWS_H

#include <QWidget>

namespace Ui {
class EdgeMeltingWindows;
}

// Edge blending of the selected units.
class EdgeMeltingWindows : public QWidget
{
    Q_OBJECT
public:
    explicit EdgeMeltingWindows(QWidget *parent = nullptr);
    ~EdgeMeltingWindows() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::EdgeMeltingWindows *ui;
};

#endif // EDGEMELTINGWINDOWS_H
