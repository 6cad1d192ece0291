#ifndef CAPTIONTEXT_H
#define CAPTIONTEXT_H

#include <QString>

// The text of a vertical caption: every character followed by a line break.
// A character is a whole grapheme, so a surrogate pair or a letter with its
// combining marks is never split across lines.
QString verticalCaptionText(const QString &text);

// The scroll position one tick later: one pixel on, and back to restartAt
// once the text has fully left the window (offset at or past -extent, so a
// text that changed size while scrolling still comes back).
int nextScrollOffset(int offset, int extent, int restartAt);

#endif // CAPTIONTEXT_H
