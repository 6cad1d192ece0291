/*
 * Builds a helper around one QWindow. The constructors create the private part, and only a window
 * that already carries Qt::FramelessWindowHint gets the Qt event filter and a registration with
 * NativeWindowFilter. After that, WinIdChange and Show register the window again under its current
 * native handle, and mouse events go to handleMouseEvent. hitTest runs framelessHitTest with the
 * window's geometry, its size limits and the tester's margins. Destroying the private part
 * unregisters the window.
 */
#include "nativewindowhelper.h"

#include "nativewindowfilter.h"
#include "nativewindowhelper_p.h"
#include "nativewindowtester.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindow>

NativeWindowHelper::NativeWindowHelper(QWindow *window, NativeWindowTester *tester) : QObject(window)
{
    Q_CHECK_PTR(tester);
    serve(window, tester);
}

NativeWindowHelper::NativeWindowHelper(QWindow *window) : QObject(window)
{
    serve(window, nullptr);
}

void NativeWindowHelper::serve(QWindow *window, NativeWindowTester *tester)
{
    Q_CHECK_PTR(window);
    // d is created before the flag check so that hitTest and the destructor always have a private
    // part, even for a window that is never served.
    d = std::make_unique<NativeWindowHelperPrivate>(this, window, tester);
    if (!(window->flags() & Qt::FramelessWindowHint))
        return;
    window->installEventFilter(this);
    d->attachNativeWindow();
}

NativeWindowHelper::~NativeWindowHelper() = default;

bool NativeWindowHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->window)
        return false;
    switch (event->type()) {
    case QEvent::WinIdChange:
    case QEvent::Show:
        d->attachNativeWindow();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return d->handleMouseEvent(static_cast<QMouseEvent *>(event));
    default:
        break;
    }
    return false;
}

HitTestCode NativeWindowHelper::hitTest(int x, int y) const
{
    // hitTest receives native pixels, so it passes the window's device pixel ratio;
    // handleMouseEvent passes 1.0 instead because its positions are already device-independent.
    return d->hitTestAt(QPoint(x, y), d->window->devicePixelRatio());
}

NativeWindowHelperPrivate::NativeWindowHelperPrivate(NativeWindowHelper *q, QWindow *window,
                                                     NativeWindowTester *tester)
    : q(q), window(window), tester(tester)
{
}

NativeWindowHelperPrivate::~NativeWindowHelperPrivate()
{
    NativeWindowFilter::setWindowHelper(window, nullptr);
}

void NativeWindowHelperPrivate::attachNativeWindow()
{
    const WId handle = window->winId();
    // A 0 handle means there is no native window yet. A handle equal to the last one needs no
    // second registration, so repeated Show events do nothing.
    if (!handle || handle == lastHandle)
        return;
    lastHandle = handle;
    NativeWindowFilter::setWindowHelper(window, q);
    // There are no window styles to rewrite here: the window system keeps the
    // borderless window Qt made for the frameless flag, and moves, resizes and
    // maximises it on request (see handleMouseEvent).
}

bool NativeWindowHelperPrivate::isWindowMaximized() const
{
    return window->handle() && (window->windowStates() & Qt::WindowMaximized);
}

QMargins NativeWindowHelperPrivate::maximizedMargins() const
{
    return tester ? tester->maximizedMargins() : QMargins();
}

HitTestCode NativeWindowHelperPrivate::hitTestAt(const QPoint &screenPoint, qreal devicePixelRatio) const
{
    const FramelessWindowShape shape{window->geometry(), window->minimumSize(), window->maximumSize(),
                                     tester ? tester->draggableMargins() : QMargins(), systemFrameSize()};
    CaptionTest isCaption;
    if (tester)
        isCaption = [this](const QPoint &pos) { return tester->isTitleBarArea(pos); };
    return framelessHitTest(shape, screenPoint, devicePixelRatio, isCaption);
}
