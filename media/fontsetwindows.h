#ifndef FONTSETWINDOWS_H
#define FONTSETWINDOWS_H

#include <QWidget>

namespace Ui {
class FontSetWindows;
}

// Caption text and look; opens scrolling captions on the desktop.
class FontSetWindows : public QWidget
{
    Q_OBJECT
public:
    explicit FontSetWindows(QWidget *parent = nullptr);
    ~FontSetWindows() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::FontSetWindows *ui;
};

#endif // FONTSETWINDOWS_H
