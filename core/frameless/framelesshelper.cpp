#include "framelesshelper.h"

#include "captiontest.h"
#include "nativewindowhelper.h"
#include "nativewindowtester.h"

#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

class FramelessHelperPrivate : public NativeWindowTester
{
public:
    explicit FramelessHelperPrivate(QWidget *window) : window(window) {}

    QMargins draggableMargins() const override { return draggable; }
    QMargins maximizedMargins() const override { return maximized; }
    bool isTitleBarArea(const QPoint &pos) const override;

    QWidget *window;
    // The native helper belongs to the native window; it is made once in the
    // helper's life, and dropped when the helper goes so that it never asks a
    // deleted tester.
    QPointer<NativeWindowHelper> helper;
    bool helperMade = false;
    QMargins draggable;
    QMargins maximized;
    int titleBarHeight = 0;
    QSet<QWidget *> includeItems;
    QSet<QWidget *> excludeItems;
};

namespace {
// The direct child of parent that holds the visible widget under pos (childAt
// answers with the deepest one), with pos mapped into that child.
QWidget *childUnder(QWidget *parent, QPoint &pos)
{
    QWidget *child = parent->childAt(pos);
    while (child && child->parentWidget() != parent)
        child = child->parentWidget();
    if (child)
        pos = child->mapFrom(parent, pos);
    return child;
}
} // namespace

bool FramelessHelperPrivate::isTitleBarArea(const QPoint &pos) const
{
    if (!window || !isInCaptionStrip(titleBarHeight, pos.y()))
        return false;
    const QVector<CaptionMark> chain = captionChainBelow(window, pos, childUnder, [this](QWidget *widget) {
        return captionMarkOf(widget, includeItems, excludeItems);
    });
    return isCaptionChain(chain);
}

FramelessHelper::FramelessHelper(QWidget *window) : QObject(window)
{
    Q_CHECK_PTR(window);
    d = std::make_unique<FramelessHelperPrivate>(window);
    window->installEventFilter(this);
}

FramelessHelper::~FramelessHelper()
{
    delete d->helper;
}

void FramelessHelper::setDraggableMargins(int left, int top, int right, int bottom)
{
    d->draggable = QMargins(left, top, right, bottom);
}

void FramelessHelper::setDraggableMargins(const QMargins &margins)
{
    d->draggable = margins;
}

QMargins FramelessHelper::draggableMargins() const
{
    return d->draggable;
}

void FramelessHelper::setMaximizedMargins(int left, int top, int right, int bottom)
{
    d->maximized = QMargins(left, top, right, bottom);
}

void FramelessHelper::setMaximizedMargins(const QMargins &margins)
{
    d->maximized = margins;
}

QMargins FramelessHelper::maximizedMargins() const
{
    return d->maximized;
}

void FramelessHelper::setTitleBarHeight(int value)
{
    d->titleBarHeight = value;
}

int FramelessHelper::titleBarHeight() const
{
    return d->titleBarHeight;
}

void FramelessHelper::addIncludeItem(QWidget *item)
{
    d->includeItems.insert(item);
}

void FramelessHelper::removeIncludeItem(QWidget *item)
{
    d->includeItems.remove(item);
}

void FramelessHelper::addExcludeItem(QWidget *item)
{
    d->excludeItems.insert(item);
}

void FramelessHelper::removeExcludeItem(QWidget *item)
{
    d->excludeItems.remove(item);
}

bool FramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->window && event->type() == QEvent::WinIdChange && !d->helperMade) {
        // The widget also reports losing its native window; only a new one is served.
        if (QWindow *nativeWindow = d->window->windowHandle()) {
            d->helper = new NativeWindowHelper(nativeWindow, d.get());
            d->helperMade = true;
        }
    }
    return false;
}
