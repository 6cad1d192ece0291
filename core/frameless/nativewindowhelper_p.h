#ifndef NATIVEWINDOWHELPER_P_H
#define NATIVEWINDOWHELPER_P_H

#include "framelesshittest.h"

#include <QPoint>
#include <QWindow>

class NativeWindowHelper;
class NativeWindowTester;
class QMouseEvent;

class NativeWindowHelperPrivate
{
public:
    NativeWindowHelperPrivate(NativeWindowHelper *q, QWindow *window, NativeWindowTester *tester);
    virtual ~NativeWindowHelperPrivate();

    // Registers the window's current native handle for its messages; each
    // handle is set up once.
    void attachNativeWindow();
    bool isWindowMaximized() const;
    QMargins maximizedMargins() const;
    // The hit test for a screen point at the given pixel ratio.
    HitTestCode hitTestAt(const QPoint &screenPoint, qreal devicePixelRatio) const;
    // The window system's moves, resizes and maximising for the mouse events
    // on the borders and the caption strip; true when the event was used.
    bool handleMouseEvent(QMouseEvent *event);

    NativeWindowHelper *q;
    QWindow *window;
    NativeWindowTester *tester;
    WId lastHandle = 0;

    // The left-button press on a border or in the caption strip being followed;
    // HTCLIENT when there is none.
    HitTestCode pressedAt = HitTestCode::HTCLIENT;
    QPoint pressPosition;
    bool moveStarted = false;
};

#endif // NATIVEWINDOWHELPER_P_H
