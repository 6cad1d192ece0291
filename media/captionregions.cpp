/*
 * Provides edge and corner resizing for a caption window. resizeRegionRects lays eight bands
 * around the window, resizeRegionAt picks the band under a point, resizeRegionCursor gives that
 * band's cursor, and resizedGeometry moves the band's edges by the drag. Region codes index all of
 * these tables directly, so the tables follow the order of ResizeRegion.
 */
#include "captionregions.h"

QVector<QRect> resizeRegionRects(const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    const int b = resizeBandWidth;
    // There are Left + 1 entries so that each code is its own index. Edge bands lie between the
    // corners: a width of 100 gives a Top band starting at x 8 and 84 wide.
    QVector<QRect> rects(Left + 1);
    rects[TopLeft] = QRect(0, 0, b, b);
    rects[Top] = QRect(b, 0, w - 2 * b, b);
    rects[TopRight] = QRect(w - b, 0, b, b);
    rects[Right] = QRect(w - b, b, b, h - 2 * b);
    rects[BottomRight] = QRect(w - b, h - b, b, b);
    rects[Bottom] = QRect(b, h - b, w - 2 * b, b);
    rects[BottomLeft] = QRect(0, h - b, b, b);
    rects[Left] = QRect(0, b, b, h - 2 * b);
    return rects;
}

int resizeRegionAt(const QVector<QRect> &rects, const QPoint &point)
{
    // Corners are tested first, so wherever bands overlap a corner wins.
    static const int order[] = {TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left};
    for (int region : order)
        if (region < rects.size() && rects.at(region).contains(point))
            return region;
    return NoRegion;
}

Qt::CursorShape resizeRegionCursor(int region)
{
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
    };
    // Codes outside the enum get the arrow cursor.
    if (region < 0 || region > Left)
        return Qt::ArrowCursor;
    return shapes[region];
}

QRect resizedGeometry(const QRect &pressGeometry, int region, const QPoint &delta, const QPoint &currentPos,
                      const QSize &minimum)
{
    // Which edges each region drags: left, top, right, bottom.
    struct Edges
    {
        bool left, top, right, bottom;
    };
    static const Edges moved[] = {
        {false, false, false, false}, // NoRegion
        {true, true, false, false},   // TopLeft
        {false, true, false, false},  // Top
        {false, true, true, false},   // TopRight
        {false, false, true, false},  // Right
        {false, false, true, true},   // BottomRight
        {false, false, false, true},  // Bottom
        {true, false, false, true},   // BottomLeft
        {true, false, false, false},  // Left
    };
    // An unknown code moves no edge.
    const Edges edges = region >= 0 && region <= Left ? moved[region] : moved[NoRegion];

    int left = pressGeometry.left();
    int top = pressGeometry.top();
    // The right and bottom of a QRect are inclusive, hence the +1 and -1 in the size arithmetic
    // below.
    int right = pressGeometry.right();
    int bottom = pressGeometry.bottom();
    if (edges.left)
        left += delta.x();
    if (edges.top)
        top += delta.y();
    if (edges.right)
        right += delta.x();
    if (edges.bottom)
        bottom += delta.y();

    // With a minimum width of 100, a drag that leaves 60 puts left at the window's current x and
    // right at left + 99.
    if (right - left + 1 < minimum.width()) {
        left = currentPos.x();
        right = left + minimum.width() - 1;
    }
    if (bottom - top + 1 < minimum.height()) {
        top = currentPos.y();
        bottom = top + minimum.height() - 1;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
