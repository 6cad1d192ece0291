/*
 * Implements the caption strip and caption chain tests declared in the header as plain functions
 * of their arguments, holding no state between calls.
 */
#include "captiontest.h"

#include <algorithm>

bool isInCaptionStrip(int titleBarHeight, int y)
{
    if (titleBarHeight == 0)
        return false;
    return titleBarHeight < 0 || y < titleBarHeight;
}

bool isCaptionChain(const QVector<CaptionMark> &chainBelowWindow)
{
    // Searching from the back finds the deepest marked node: Included, Unmarked, Excluded gives
    // Excluded, so the chain is no caption.
    const auto deepestMarked = std::find_if(chainBelowWindow.crbegin(), chainBelowWindow.crend(),
                                            [](CaptionMark mark) { return mark != CaptionMark::Unmarked; });
    return deepestMarked == chainBelowWindow.crend() || *deepestMarked == CaptionMark::Included;
}
