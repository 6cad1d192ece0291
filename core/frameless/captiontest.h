#ifndef CAPTIONTEST_H
#define CAPTIONTEST_H

#include <QVector>

// How one widget or item under a point is marked by the helper's two sets.
// A node in both sets is Included: include wins.
enum class CaptionMark { Unmarked, Included, Excluded };

// The window and at most 31 levels below it take part in the caption test.
constexpr int maxCaptionChainLength = 32;

// Whether y (window coordinates) lies in a caption strip of this height:
// 0 means no strip, a negative height makes the strip as tall as the window.
bool isInCaptionStrip(int titleBarHeight, int y);

// Decides the caption test from the marks of the nodes under the point below
// the window, outermost first: the deepest marked node decides, and an unmarked
// chain (or an empty one, nothing under the point) is caption.
bool isCaptionChain(const QVector<CaptionMark> &chainBelowWindow);

// Collects the marks of the chain under pos below root, outermost first.
// stepInto(node, pos) returns the direct child of node under pos (null when
// there is none) and maps pos into that child's coordinates.
template <typename Node, typename Point, typename StepInto, typename MarkOf>
QVector<CaptionMark> captionChainBelow(Node *root, Point pos, StepInto stepInto, MarkOf markOf)
{
    QVector<CaptionMark> chain;
    Node *current = root;
    while (chain.size() < maxCaptionChainLength - 1) {
        Node *child = stepInto(current, pos);
        if (!child)
            break;
        chain.append(markOf(child));
        current = child;
    }
    return chain;
}

template <typename Node, typename Set>
CaptionMark captionMarkOf(Node *node, const Set &includeItems, const Set &excludeItems)
{
    if (includeItems.contains(node))
        return CaptionMark::Included;
    return excludeItems.contains(node) ? CaptionMark::Excluded : CaptionMark::Unmarked;
}

#endif // CAPTIONTEST_H
