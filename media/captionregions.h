#ifndef CAPTIONREGIONS_H
#define CAPTIONREGIONS_H

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <Qt>

// The bands along a caption's edges and corners by which it is resized.
enum ResizeRegion {
    NoRegion = 0,
    TopLeft,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left,
};

constexpr int resizeBandWidth = 8;

// The eight rectangles of a window of the given size, indexed by region code
// (index 0, no region, stays a null rectangle).
QVector<QRect> resizeRegionRects(const QSize &size);

// The region under a point: corners before edges, else NoRegion.
int resizeRegionAt(const QVector<QRect> &rects, const QPoint &point);

Qt::CursorShape resizeRegionCursor(int region);

// The geometry after dragging a region's edges by delta from the geometry at
// the press. A side that would fall below the minimum keeps the minimum,
// starting at the window's current position.
QRect resizedGeometry(const QRect &pressGeometry, int region, const QPoint &delta, const QPoint &currentPos,
                      const QSize &minimum);

#endif // CAPTIONREGIONS_H
