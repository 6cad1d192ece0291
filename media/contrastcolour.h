#ifndef CONTRASTCOLOUR_H
#define CONTRASTCOLOUR_H

#include <QColor>

// Black or white, whichever stands out more on the background: the one with
// the higher contrast ratio of relative luminances (sRGB, as for legible
// text on screen). Any alpha of the background is ignored.
QColor blackOrWhiteOn(const QColor &background);

#endif // CONTRASTCOLOUR_H
