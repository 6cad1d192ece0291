#ifndef NATIVEWINDOWTESTER_H
#define NATIVEWINDOWTESTER_H

#include <QMargins>
#include <QPoint>

// What a native window helper asks of the helper that holds a window's
// frameless settings.
class NativeWindowTester
{
public:
    // Resize-border widths of the window.
    virtual QMargins draggableMargins() const = 0;
    // How far the window reaches beyond the screen's work area while maximised.
    virtual QMargins maximizedMargins() const = 0;
    // Whether a point (window coordinates) lies in the draggable caption strip.
    virtual bool isTitleBarArea(const QPoint &pos) const = 0;
    virtual ~NativeWindowTester() = default;
};

#endif // NATIVEWINDOWTESTER_H
