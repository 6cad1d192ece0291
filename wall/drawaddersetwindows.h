#ifndef DRAWADDERSETWINDOWS_H
#define DRAWADDERSETWINDOWS_H

#include <QWidget>

namespace Ui {
class DrawAdderSetWindows;
}

// Address assignment by dragging numbered tiles onto a drawn wall, and the PC screen rotation.
class DrawAdderSetWindows : public QWidget
{
    Q_OBJECT
public:
    explicit DrawAdderSetWindows(QWidget *parent = nullptr);
    ~DrawAdderSetWindows() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DrawAdderSetWindows *ui;
};

#endif // DRAWADDERSETWINDOWS_H
