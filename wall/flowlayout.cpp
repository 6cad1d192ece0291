/*
 * Lays out items in rows: arrange walks them in order, placing each at the current x and moving to
 * a new row when its right edge would pass the area's right edge; the same walk without placing
 * answers heightForWidth. A gap comes from the constructor, or, when negative, from the parent
 * widget's style metric or the parent layout's spacing, and failing that from the style's
 * push-button spacing for each item's widget. The layout owns its QLayoutItems and deletes them on
 * destruction.
 */
#include "flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hGap, int vGap) : QLayout(parent), hGap(hGap), vGap(vGap)
{
    setContentsMargins(margin, margin, margin, margin);
}

// Until this layout gets a parent, styleSpacing returns -1 and arrange falls back to spacing for
// each widget.
FlowLayout::FlowLayout(int margin, int hGap, int vGap) : hGap(hGap), vGap(vGap)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    clearItems();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    items.append(item);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // No expanding direction: the layout asks only for what its items' hints need.
    return {};
}

QSize FlowLayout::minimumSize() const
{
    // Starts at -1 x -1 so expandedTo takes the first item's size; the minimum is the largest
    // single item, since items wrap. With no items and margins of 9 the result is 17 x 17.
    QSize size(-1, -1);
    for (const QLayoutItem *item : items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    return size;
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Places the items inside rect; the height that arrange returns is not needed here.
    arrange(rect, true);
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

int FlowLayout::count() const
{
    return items.size();
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::clearItems()
{
    // takeAt returns null past the end, which ends the loop once the list is empty.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

int FlowLayout::arrange(const QRect &rect, bool placing) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    // Items are placed inside the margins; area.right() is area.x() + width - 1.
    const QRect area = rect.adjusted(left, top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;

    for (QLayoutItem *item : items) {
        const QSize hint = item->sizeHint();
        const QWidget *widget = item->widget();
        // Gaps are worked out per item, since the style's push-button spacing depends on the
        // item's widget; an item without a widget keeps the layout's value.
        int gapX = effectiveHGap();
        if (gapX < 0 && widget)
            gapX = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int gapY = effectiveVGap();
        if (gapY < 0 && widget)
            gapY = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);

        int nextX = x + hint.width() + gapX;
        // The first item of a row never wraps, however wide it is.
        if (nextX - gapX > area.right() && lineHeight > 0) {
            x = area.x();
            y = y + lineHeight + gapY;
            nextX = x + hint.width() + gapX;
            lineHeight = 0;
        }
        if (placing)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // Height used from rect's top to the last row's bottom, plus the bottom margin: with top 9, a
    // single 30-high row and bottom 9, it gives 9 + 30 + 9 = 48.
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::effectiveHGap() const
{
    return hGap >= 0 ? hGap : styleSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::effectiveVGap() const
{
    return vGap >= 0 ? vGap : styleSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::styleSpacing(QStyle::PixelMetric metric) const
{
    // A widget parent gives the style's layout spacing metric, a layout parent gives its spacing,
    // and no parent gives -1.
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout *>(owner)->spacing();
}
