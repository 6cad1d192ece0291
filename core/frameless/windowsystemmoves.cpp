// Moves, resizes and maximises a frameless window through the window system,
// from the mouse events on its borders and in its caption strip. Like a native
// frame, these areas keep their left-button events from the window's contents.

#include "nativewindowhelper_p.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

namespace {
void toggleMaximized(QWindow *window)
{
    if (window->windowStates() & Qt::WindowMaximized)
        window->showNormal();
    else
        window->showMaximized();
}
} // namespace

bool NativeWindowHelperPrivate::handleMouseEvent(QMouseEvent *event)
{
    // The window system reports mouse positions in device-independent pixels already.
    const auto codeAt = [this](const QMouseEvent *e) { return hitTestAt(e->globalPos(), 1.0); };

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            return false;
        pressedAt = codeAt(event);
        if (pressedAt == HitTestCode::HTCLIENT)
            return false;
        pressPosition = event->globalPos();
        moveStarted = false;
        if (pressedAt != HitTestCode::HTCAPTION)
            window->startSystemResize(resizeEdges(pressedAt));
        return true;

    case QEvent::MouseMove:
        if (pressedAt == HitTestCode::HTCLIENT)
            return false;
        if (!(event->buttons() & Qt::LeftButton)) {
            // The release went to the window system during its move or resize.
            pressedAt = HitTestCode::HTCLIENT;
            return false;
        }
        // The move starts only past the drag distance, so that the two clicks
        // of a double-click stay with the window.
        if (pressedAt == HitTestCode::HTCAPTION && !moveStarted
            && (event->globalPos() - pressPosition).manhattanLength()
                   >= QGuiApplication::styleHints()->startDragDistance()) {
            moveStarted = true;
            window->startSystemMove();
        }
        return true;

    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::LeftButton || pressedAt == HitTestCode::HTCLIENT)
            return false;
        pressedAt = HitTestCode::HTCLIENT;
        return true;

    case QEvent::MouseButtonDblClick: {
        if (event->button() != Qt::LeftButton)
            return false;
        const HitTestCode code = codeAt(event);
        if (code == HitTestCode::HTCLIENT)
            return false;
        if (code == HitTestCode::HTCAPTION && isResizableBothWays(window->minimumSize(), window->maximumSize()))
            toggleMaximized(window);
        return true;
    }

    default:
        return false;
    }
}
