/*
 * Implements the QML-facing helper. The public object keeps the eight margin properties, the
 * caption strip height and the include and exclude item sets in its private part, which is also
 * the NativeWindowTester that the native helper queries. Nothing native happens until
 * componentComplete walks up the QObject parents to the scene's root item and creates a
 * NativeWindowHelper on its QQuickWindow. isTitleBarArea answers caption questions by walking the
 * Quick items under the point and judging their chain of include and exclude marks.
 */
#include "windowframelesshelper.h"

#include "captiontest.h"
#include "nativewindowhelper.h"
#include "nativewindowtester.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

class WindowFramelessHelperPrivate : public NativeWindowTester
{
public:
    QMargins draggableMargins() const override { return draggable; }
    QMargins maximizedMargins() const override { return maximized; }
    bool isTitleBarArea(const QPoint &pos) const override;

    // Guarded pointer: once the window is deleted, isTitleBarArea sees null and answers false.
    QPointer<QQuickWindow> window;
    // Belongs to the window; dropped when this helper goes so that it never
    // asks a deleted tester.
    QPointer<NativeWindowHelper> helper;
    QMargins draggable;
    QMargins maximized;
    int titleBarHeight = 0;
    QSet<QQuickItem *> includeItems;
    QSet<QQuickItem *> excludeItems;
};

namespace {
// Steps one level down the item tree: it finds the topmost child at pos in parent's coordinates
// and, when there is one, rewrites pos into that child's coordinates so the next step can use it;
// with no child, pos is left unchanged.
QQuickItem *childUnder(QQuickItem *parent, QPointF &pos)
{
    QQuickItem *child = parent->childAt(pos.x(), pos.y());
    if (child)
        pos = parent->mapToItem(child, pos);
    return child;
}

// Sets one side of margins through the given QMargins getter and setter member pointers, returning
// false when the side already holds value so an equal write emits no change signal. Example: left
// is 4; setting 4 gives false, and setting 6 gives true and left becomes 6.
template <typename Get, typename Set>
bool storeSide(QMargins &margins, Get get, Set set, int value)
{
    if ((margins.*get)() == value)
        return false;
    (margins.*set)(value);
    return true;
}
} // namespace

bool WindowFramelessHelperPrivate::isTitleBarArea(const QPoint &pos) const
{
    // Points outside the caption strip are rejected before any item walk; the header's
    // setTitleBarHeight comment gives how 0 and negative heights read.
    if (!window || !isInCaptionStrip(titleBarHeight, pos.y()))
        return false;
    QQuickItem *content = window->contentItem();
    if (!content)
        return false;
    const QVector<CaptionMark> chain = captionChainBelow(content, QPointF(pos), childUnder, [this](QQuickItem *item) {
        return captionMarkOf(item, includeItems, excludeItems);
    });
    return isCaptionChain(chain);
}

WindowFramelessHelper::WindowFramelessHelper(QObject *parent)
    : QObject(parent), d(std::make_unique<WindowFramelessHelperPrivate>())
{
}

WindowFramelessHelper::~WindowFramelessHelper()
{
    // The native helper is a child of the window, not of this object, so it is deleted here; when
    // the window has already destroyed it, the QPointer is null and the delete does nothing.
    delete d->helper;
}

int WindowFramelessHelper::topDraggableMargin() const
{
    return d->draggable.top();
}

int WindowFramelessHelper::leftDraggableMargin() const
{
    return d->draggable.left();
}

int WindowFramelessHelper::rightDraggableMargin() const
{
    return d->draggable.right();
}

int WindowFramelessHelper::bottomDraggableMargin() const
{
    return d->draggable.bottom();
}

int WindowFramelessHelper::topMaximizedMargin() const
{
    return d->maximized.top();
}

int WindowFramelessHelper::leftMaximizedMargin() const
{
    return d->maximized.left();
}

int WindowFramelessHelper::rightMaximizedMargin() const
{
    return d->maximized.right();
}

int WindowFramelessHelper::bottomMaximizedMargin() const
{
    return d->maximized.bottom();
}

void WindowFramelessHelper::setTopDraggableMargin(int value)
{
    if (storeSide(d->draggable, &QMargins::top, &QMargins::setTop, value))
        emit topDraggableMarginChanged();
}

void WindowFramelessHelper::setLeftDraggableMargin(int value)
{
    if (storeSide(d->draggable, &QMargins::left, &QMargins::setLeft, value))
        emit leftDraggableMarginChanged();
}

void WindowFramelessHelper::setRightDraggableMargin(int value)
{
    if (storeSide(d->draggable, &QMargins::right, &QMargins::setRight, value))
        emit rightDraggableMarginChanged();
}

void WindowFramelessHelper::setBottomDraggableMargin(int value)
{
    if (storeSide(d->draggable, &QMargins::bottom, &QMargins::setBottom, value))
        emit bottomDraggableMarginChanged();
}

void WindowFramelessHelper::setTopMaximizedMargin(int value)
{
    if (storeSide(d->maximized, &QMargins::top, &QMargins::setTop, value))
        emit topMaximizedMarginChanged();
}

void WindowFramelessHelper::setLeftMaximizedMargin(int value)
{
    if (storeSide(d->maximized, &QMargins::left, &QMargins::setLeft, value))
        emit leftMaximizedMarginChanged();
}

void WindowFramelessHelper::setRightMaximizedMargin(int value)
{
    if (storeSide(d->maximized, &QMargins::right, &QMargins::setRight, value))
        emit rightMaximizedMarginChanged();
}

void WindowFramelessHelper::setBottomMaximizedMargin(int value)
{
    if (storeSide(d->maximized, &QMargins::bottom, &QMargins::setBottom, value))
        emit bottomMaximizedMarginChanged();
}

void WindowFramelessHelper::addIncludeItem(QQuickItem *item)
{
    d->includeItems.insert(item);
}

void WindowFramelessHelper::removeIncludeItem(QQuickItem *item)
{
    d->includeItems.remove(item);
}

void WindowFramelessHelper::addExcludeItem(QQuickItem *item)
{
    d->excludeItems.insert(item);
}

void WindowFramelessHelper::removeExcludeItem(QQuickItem *item)
{
    d->excludeItems.remove(item);
}

void WindowFramelessHelper::setTitleBarHeight(int value)
{
    // Stored without a change signal; the next hit test reads the new height.
    d->titleBarHeight = value;
}

int WindowFramelessHelper::titleBarHeight() const
{
    return d->titleBarHeight;
}

void WindowFramelessHelper::classBegin()
{
}

void WindowFramelessHelper::componentComplete()
{
    // The helper sits in a window's root item, directly or further down.
    for (QObject *ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        auto *rootItem = qobject_cast<QQuickItem *>(ancestor);
        // qobject_cast alone would accept any item ancestor; the class-name test keeps the walk
        // going until it reaches the scene's root item.
        if (!rootItem || !ancestor->inherits("QQuickRootItem"))
            continue;
        QQuickWindow *window = rootItem->window();
        if (!window)
            return;
        d->window = window;
        d->helper = new NativeWindowHelper(window, d.get());
        return;
    }
}
