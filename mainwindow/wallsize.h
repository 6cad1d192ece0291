#ifndef WALLSIZE_H
#define WALLSIZE_H

#include <QString>

// A unit address is one hex digit for the column and one for the row, so a
// wall has at most 15 rows and 15 columns.
constexpr int maxWallSize = 15;

// Rows or columns as the unit table can hold them: 0 to 15. A text that is no
// number gives 0, as an empty wall.
int clampWallSize(int count);
int wallSizeFromText(const QString &text);

// The address of a unit cell, 0-based row and column: "11" is the top-left unit.
QString unitAddress(int row, int column);

#endif // WALLSIZE_H
