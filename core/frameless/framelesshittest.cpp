/*
 * Classifies a point of a frameless window as border, caption or client from geometry alone.
 * framelessHitTest scales the point, sets one bit for each border band it lies in, and looks that
 * bit set up in a table of eight rules. Each rule is tied to the resize direction it needs. A bit
 * set that no rule matches goes to the caller's caption test. resizeEdges turns a border code back
 * into Qt edges.
 */
#include "framelesshittest.h"

#include <array>

namespace {
// Bit flags, so a corner is the OR of its two sides and a single int comparison picks the rule.
enum Border { Left = 1, Top = 2, Right = 4, Bottom = 8 };

enum class Needs { Horizontal, Vertical, Both };

struct BorderRule
{
    int borders;
    HitTestCode code;
    Needs needs;
};

// Every other set of borders (none, two opposite sides, three or four) falls
// through to the caption test.
constexpr std::array<BorderRule, 8> borderRules{{
    {Left, HitTestCode::HTLEFT, Needs::Horizontal},
    {Right, HitTestCode::HTRIGHT, Needs::Horizontal},
    {Top, HitTestCode::HTTOP, Needs::Vertical},
    {Bottom, HitTestCode::HTBOTTOM, Needs::Vertical},
    {Top | Left, HitTestCode::HTTOPLEFT, Needs::Both},
    {Top | Right, HitTestCode::HTTOPRIGHT, Needs::Both},
    {Bottom | Left, HitTestCode::HTBOTTOMLEFT, Needs::Both},
    {Bottom | Right, HitTestCode::HTBOTTOMRIGHT, Needs::Both},
}};

// A margin of 6 gives 6; a margin of 0 with a frame of 4 gives 4.
int borderOrFrame(int margin, int frame)
{
    return margin > 0 ? margin : frame;
}
} // namespace

bool isHorizontallyResizable(const QSize &minimumSize, const QSize &maximumSize)
{
    // The comparison is strict, so equal minimum and maximum widths, both 800, lock the width.
    return maximumSize.width() > minimumSize.width();
}

bool isVerticallyResizable(const QSize &minimumSize, const QSize &maximumSize)
{
    return maximumSize.height() > minimumSize.height();
}

bool isResizableBothWays(const QSize &minimumSize, const QSize &maximumSize)
{
    return isHorizontallyResizable(minimumSize, maximumSize) && isVerticallyResizable(minimumSize, maximumSize);
}

HitTestCode framelessHitTest(const FramelessWindowShape &window, const QPoint &nativePoint,
                             qreal devicePixelRatio, const CaptionTest &isCaption)
{
    // int() truncates toward zero, also left of and above the primary screen.
    const int x = int(nativePoint.x() / devicePixelRatio);
    // For example, native -5 at ratio 2 gives -2, not -3.
    const int y = int(nativePoint.y() / devicePixelRatio);

    const QRect &g = window.geometry;
    const QMargins &m = window.draggableMargins;
    const int left = borderOrFrame(m.left(), window.systemFrame.width());
    const int right = borderOrFrame(m.right(), window.systemFrame.width());
    const int top = borderOrFrame(m.top(), window.systemFrame.height());
    const int bottom = borderOrFrame(m.bottom(), window.systemFrame.height());

    int borders = 0;
    if (x < g.left() + left)
        borders |= Left;
    if (y < g.top() + top)
        borders |= Top;
    // QRect::right() is left()+width()-1, so with left 0, width 100 and border 4, x 96 to 99 hit
    // Right (x > 95), just as 0 to 3 hit Left.
    if (x > g.right() - right)
        borders |= Right;
    if (y > g.bottom() - bottom)
        borders |= Bottom;

    const bool horizontal = isHorizontallyResizable(window.minimumSize, window.maximumSize);
    const bool vertical = isVerticallyResizable(window.minimumSize, window.maximumSize);
    for (const BorderRule &rule : borderRules) {
        if (rule.borders != borders)
            continue;
        const bool allowed = rule.needs == Needs::Horizontal ? horizontal
                             : rule.needs == Needs::Vertical ? vertical
                                                             : horizontal && vertical;
        // A matched border that cannot resize that way answers client, not caption, so the side
        // edge of a fixed-width window neither resizes nor moves it.
        return allowed ? rule.code : HitTestCode::HTCLIENT;
    }

    // A top-level window maps a screen point by its own top-left corner.
    const QPoint windowPos(x - g.left(), y - g.top());
    // For example, a window at (100,50) and a point at (140,60) give (40,10) for the caption test.
    return !isCaption || isCaption(windowPos) ? HitTestCode::HTCAPTION : HitTestCode::HTCLIENT;
}

Qt::Edges resizeEdges(HitTestCode code)
{
    switch (code) {
    case HitTestCode::HTLEFT:
        return Qt::LeftEdge;
    case HitTestCode::HTRIGHT:
        return Qt::RightEdge;
    case HitTestCode::HTTOP:
        return Qt::TopEdge;
    case HitTestCode::HTBOTTOM:
        return Qt::BottomEdge;
    case HitTestCode::HTTOPLEFT:
        return Qt::TopEdge | Qt::LeftEdge;
    case HitTestCode::HTTOPRIGHT:
        return Qt::TopEdge | Qt::RightEdge;
    case HitTestCode::HTBOTTOMLEFT:
        return Qt::BottomEdge | Qt::LeftEdge;
    case HitTestCode::HTBOTTOMRIGHT:
        return Qt::BottomEdge | Qt::RightEdge;
    case HitTestCode::HTCLIENT:
    case HitTestCode::HTCAPTION:
        break;
    }
    return {};
}

// A fixed value; no system metric is queried.
QSize systemFrameSize()
{
    return {4, 4};
}
