#ifndef FONTSETWINDOWS_H
#define FONTSETWINDOWS_H

#include <QColor>
#include <QFont>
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

public slots:
    void showFontDialog();
    void showColorDialog();
    void showCaption();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initForm();
    void initConnections();
    void readSettings();
    void writeSettings();

    Ui::FontSetWindows *ui;
    // The application font at start-up, and no colour (painted black).
    QFont captionFont;
    QColor captionColor;
};

#endif // FONTSETWINDOWS_H
