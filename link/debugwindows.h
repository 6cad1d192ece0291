#ifndef DEBUGWINDOWS_H
#define DEBUGWINDOWS_H

#include <QWidget>

namespace Ui {
class DebugWindows;
}

// The raw command console: one line of hex pairs written as they stand to the
// processor link, answered by one word in the window.
class DebugWindows : public QWidget
{
    Q_OBJECT
public:
    explicit DebugWindows(QWidget *parent = nullptr);
    ~DebugWindows() override;

    void showWindow();
    // Replaces the result with "success!" or "failed!".
    void showFeedback(bool ok);

public slots:
    void debugSend();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DebugWindows *ui;
};

#endif // DEBUGWINDOWS_H
