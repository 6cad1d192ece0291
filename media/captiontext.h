#ifndef CAPTIONTEXT_H
#define CAPTIONTEXT_H

#include <QString>

// The longest caption text that is kept and that the settings' text box
// takes. The box lays one line out in a time that grows with the square of
// its length; at this length it still shows or takes a pasted line in well
// under a tenth of a second.
constexpr int maximumCaptionLength = 10000;

// The text of a vertical caption: every character followed by a line break.
// A character is a whole grapheme, so a surrogate pair or a letter with its
// combining marks is never split across lines.
QString verticalCaptionText(const QString &text);

// The scroll position one tick later: one pixel on, and back to restartAt
// once the text has fully left the window (offset at or past -extent, so a
// text that changed size while scrolling still comes back).
int nextScrollOffset(int offset, int extent, int restartAt);

#endif // CAPTIONTEXT_H
