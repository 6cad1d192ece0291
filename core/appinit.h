#ifndef APPINIT_H
#define APPINIT_H

#include <QObject>

// Application-wide filter: any widget whose dynamic property "CanMove" is true
// can be dragged with the left mouse button.
class AppInit : public QObject
{
    Q_OBJECT
public:
    explicit AppInit(QObject *parent = nullptr);

    void start();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pressOffsetX = 0;
    int pressOffsetY = 0;
    bool dragging = false;
};

#endif // APPINIT_H
