/*
 * Linearises a background's sRGB channels, weights them into a relative luminance, and returns
 * black or white, whichever gives the higher contrast ratio.
 */
#include "contrastcolour.h"

#include <cmath>

namespace {
double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}
} // namespace

QColor blackOrWhiteOn(const QColor &background)
{
    const double luminance = relativeLuminance(background);
    const double againstBlack = (luminance + 0.05) / 0.05;
    const double againstWhite = 1.05 / (luminance + 0.05);
    // Ties go to black; the two ratios meet near luminance 0.179, so backgrounds darker than that
    // get white.
    return againstBlack >= againstWhite ? QColor(Qt::black) : QColor(Qt::white);
}
