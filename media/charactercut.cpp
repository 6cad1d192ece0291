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
    const QString head = text.left(maximumLength + 2);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, head);
    finder.setPosition(maximumLength);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    // After a Malayalam or Devanagari letter the toolkit's finder takes every
    // UTF-16 unit that follows in the same script run (emoji, digits and
    // signs) for a character of its own, halves of surrogate pairs included.
    while (finder.position() > 0 && splitsASurrogatePair(head, finder.position()))
        finder.toPreviousBoundary();
    return text.left(std::max(0, finder.position()));
}

QString cutToWholeCharactersOfABox(const QString &text, int maximumLength)
{
    // Only as much of the text is rewritten as the cut can look at: the
    // bound and the one character after it.
    const int enough = std::max(0, maximumLength) + 2;
    QString held;
    held.reserve(std::min(text.size(), enough));
    for (int i = 0; i < text.size() && held.size() < enough; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            held += QLatin1Char('\n');
        } else {
            held += c;
        }
    }
    return cutToWholeCharacters(held, maximumLength);
}

bool splitsASurrogatePair(const QString &text, int position)
{
    return position > 0 && position < text.size() && text.at(position - 1).isHighSurrogate()
           && text.at(position).isLowSurrogate();
}
