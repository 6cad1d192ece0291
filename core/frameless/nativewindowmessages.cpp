// The answers to the Windows non-client messages of a frameless window.

#include "nativewindowhelper.h"

#include "nativewindowhelper_p.h"
#include "win32messages.h"

#include <QScreen>
#include <QWindow>

namespace {
QRect workAreaOf(const QWindow *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

void answer(long *result, long value)
{
    if (result)
        *result = value;
}
} // namespace

bool NativeWindowHelper::nativeEventFilter(const Win32::MSG *message, long *result)
{
    QWindow *window = d->window;
    switch (message->message) {
    case Win32::WM_NCHITTEST: {
        if (!result)
            return false;
        const HitTestCode code = hitTest(Win32::lowWordCoordinate(message->lParam),
                                         Win32::highWordCoordinate(message->lParam));
        *result = long(code);
        return true;
    }
    case Win32::WM_NCCALCSIZE: {
        if (!message->wParam || !message->lParam)
            return false;
        // Restored, the proposed rectangle stays as it is: the whole window is client area.
        if (d->isWindowMaximized()) {
            auto *params = reinterpret_cast<Win32::NCCALCSIZE_PARAMS *>(message->lParam);
            const QRect area = workAreaOf(window).marginsAdded(d->maximizedMargins());
            params->rgrc[0] = {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
        }
        answer(result, 0);
        return true;
    }
    case Win32::WM_GETMINMAXINFO: {
        if (!message->lParam)
            return false;
        auto *info = reinterpret_cast<Win32::MINMAXINFO *>(message->lParam);
        const QMargins m = d->maximizedMargins();
        const QSize maxSize = workAreaOf(window).marginsAdded(m).size();
        info->ptMaxPosition = {-m.left(), -m.top()};
        info->ptMaxSize = {maxSize.width(), maxSize.height()};
        info->ptMinTrackSize = {window->minimumWidth(), window->minimumHeight()};
        info->ptMaxTrackSize = {window->maximumWidth(), window->maximumHeight()};
        answer(result, 0);
        return true;
    }
    case Win32::WM_NCACTIVATE:
        // Swallowing it only keeps an uncomposited desktop from painting a
        // classic frame on activation. No desktop here paints one for a
        // frameless window: it counts as composited, and the message goes on.
        return false;
    case Win32::WM_NCLBUTTONDBLCLK:
        // A caption double-click maximises or restores only a window that can
        // grow both ways; on any other it does nothing.
        if (isResizableBothWays(window->minimumSize(), window->maximumSize()))
            return false;
        answer(result, 0);
        return true;
    default:
        return false;
    }
}
