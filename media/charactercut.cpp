#include "charactercut.h"

#include <QTextBoundaryFinder>

#include <algorithm>

QString cutToWholeCharacters(const QString &text, int maximumLength)
{
    if (text.size() <= maximumLength)
        return text;
    if (maximumLength <= 0)
        return QString();
    // Whether a character ends at the bound is told by what stands before it
    // and by the one character after it, which may be a surrogate pair: the
    // rest of a long text is not looked at.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.left(maximumLength + 2));
    finder.setPosition(maximumLength);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    return text.left(std::max(0, finder.position()));
}
