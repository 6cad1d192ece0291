#ifndef FRAMELESSHELPER_H
#define FRAMELESSHELPER_H

#include <QMargins>
#include <QObject>

#include <memory>

class QWidget;
class FramelessHelperPrivate;

// Makes a frameless top-level widget resizable at its borders, movable by a
// caption strip at its top and maximisable from it. Create it as the last
// step of the window's construction, before the window is shown; it is a
// child of the window and goes with it. The setters only store: every later
// hit test reads the current values.
class FramelessHelper : public QObject
{
    Q_OBJECT
public:
    explicit FramelessHelper(QWidget *window);
    ~FramelessHelper() override;

    void setDraggableMargins(int left, int top, int right, int bottom);
    void setDraggableMargins(const QMargins &margins);
    QMargins draggableMargins() const;

    void setMaximizedMargins(int left, int top, int right, int bottom);
    void setMaximizedMargins(const QMargins &margins);
    QMargins maximizedMargins() const;

    // 0: no caption strip; negative: the strip is as tall as the window.
    void setTitleBarHeight(int value);
    int titleBarHeight() const;

    // A widget included counts as caption even inside an excluded one; an
    // excluded widget and its contents never count as caption.
    void addIncludeItem(QWidget *item);
    void removeIncludeItem(QWidget *item);
    void addExcludeItem(QWidget *item);
    void removeExcludeItem(QWidget *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<FramelessHelperPrivate> d;
};

#endif // FRAMELESSHELPER_H
