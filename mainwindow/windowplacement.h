#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

#include <QList>
#include <QRect>
#include <QSize>

// The window's title strip: the top rows the operator grabs to move it.
constexpr int titleStripHeight = 28;
// How much of that strip must lie on one screen's available area for the
// window to count as reachable: enough to grab with the mouse.
constexpr int grabbableStripWidth = 100;
constexpr int grabbableStripHeight = 14;

// Where a window saved as `saved` reopens, given each screen's available
// area: the saved rectangle while the operator can still grab its title
// strip (dragged partly past an edge, stretched over two screens or a little
// larger than them all). A size more than half as large again as the whole
// desktop, which only a damaged file holds, is cut to the desktop. A null
// rectangle means the window keeps its start position: an empty or inverted
// rectangle, or one whose title strip no screen shows enough of.
QRect restorableWindowRect(const QRect &saved, const QSize &minimum, const QList<QRect> &availableAreas);

#endif // WINDOWPLACEMENT_H
