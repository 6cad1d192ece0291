#ifndef COLORGRID_H
#define COLORGRID_H

#include <QList>
#include <QString>

// One swatch of the colour page's grid.
struct ColorSwatch
{
    QString name;       // object name: row prefix and column 0 to 35
    int value;          // step value; sent as value + 110
    QString styleSheet; // its background colour
    QString toolTip;    // the three colour numbers, "255,255,115"
};

// The 252 swatches, row by row, left to right.
QList<ColorSwatch> colorSwatches();

// The command names a swatch sends, in order, from the first three characters
// of its object name: "r" gives "R", "g" gives "G", "b" gives "B".
QList<const char *> swatchChannels(const QString &swatchName);

// The grid's style rule for one swatch: "QPushButton#rg_color_0{...}".
QString swatchRule(const ColorSwatch &swatch);

// The data of a swatch frame: value + 110 in upper-case hex (6E to 92).
QString swatchData(int value);

#endif // COLORGRID_H
