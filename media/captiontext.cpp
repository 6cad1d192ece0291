/*
 * Builds the vertical caption text one grapheme at a time, and steps the scroll offset back by one
 * pixel each tick.
 */
#include "captiontext.h"

#include "charactercut.h"

#include <QTextBoundaryFinder>

QString verticalCaptionText(const QString &text)
{
    QString out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    // The loop stops after the last grapheme; an empty text gives an empty result.
    for (int end = finder.toNextBoundary(); end != -1 && start < text.size(); end = finder.toNextBoundary()) {
        // The finder's boundaries inside surrogate pairs (after Indic
        // letters) are none.
        if (splitsASurrogatePair(text, end))
            continue;
        // A skipped boundary leaves start where it was, so this slice takes the whole pair.
        out += text.midRef(start, end - start);
        out += QLatin1Char('\n');
        start = end;
    }
    return out;
}

int nextScrollOffset(int offset, int extent, int restartAt)
{
    --offset;
    // With an extent of 50, offset -49 becomes -50, which resets to restartAt.
    if (offset <= -extent)
        offset = restartAt;
    return offset;
}
