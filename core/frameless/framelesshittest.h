#ifndef FRAMELESSHITTEST_H
#define FRAMELESSHITTEST_H

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

// Where a point of a frameless window lies. The values are the codes a Windows
// non-client hit test answers with, so that a Windows message can be answered
// with the code as it is.
enum class HitTestCode : int {
    HTCLIENT = 1,
    HTCAPTION = 2,
    HTLEFT = 10,
    HTRIGHT = 11,
    HTTOP = 12,
    HTTOPLEFT = 13,
    HTTOPRIGHT = 14,
    HTBOTTOM = 15,
    HTBOTTOMLEFT = 16,
    HTBOTTOMRIGHT = 17,
};

// What the hit test reads of a window, all in device-independent pixels.
struct FramelessWindowShape
{
    QRect geometry;            // the window on the screen
    QSize minimumSize;
    QSize maximumSize;
    QMargins draggableMargins; // resize-border widths; 0 or less: the system frame
    QSize systemFrame;         // border width (left, right) and height (top, bottom)
};

// Tells whether a point, in window coordinates, lies in the caption strip.
// An empty test makes every point off the borders caption.
using CaptionTest = std::function<bool(const QPoint &windowPos)>;

// Classifies a screen point given in native pixels: the point is first brought
// to device-independent pixels by the ratio, then the borders are tested before
// the caption strip, so the top border lies over the first pixels of the strip.
// A border of a window that cannot be resized that way counts as client.
HitTestCode framelessHitTest(const FramelessWindowShape &window, const QPoint &nativePoint,
                             qreal devicePixelRatio, const CaptionTest &isCaption);

// Whether the size can change in each direction, as a border needs it.
bool isHorizontallyResizable(const QSize &minimumSize, const QSize &maximumSize);
bool isVerticallyResizable(const QSize &minimumSize, const QSize &maximumSize);
bool isResizableBothWays(const QSize &minimumSize, const QSize &maximumSize);

// The window edges a border code drags; none for the caption and the client.
Qt::Edges resizeEdges(HitTestCode code);

// The border width used where a draggable margin is 0 or less. The Linux window
// systems report no frame metric, so this is the width of a standard Windows
// sizing frame at 100 %.
QSize systemFrameSize();

#endif // FRAMELESSHITTEST_H
