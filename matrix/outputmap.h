#ifndef OUTPUTMAP_H
#define OUTPUTMAP_H

#include <QString>

#include <array>

// The matrix output that feeds each wall unit, for the largest wall. The
// entries are one flat sequence laid out row by row with the wall's current
// column count; 0 means the unit has no output.
class OutputMap
{
public:
    static constexpr int maxSide = 15; // rows and columns of the largest wall
    static constexpr int entryCount = maxSide * maxSide;
    static constexpr int maxOutputDigits = 3; // outputs run up to 225 on the largest wall

    OutputMap() { setOneToOne(); }

    // Entry i feeds from output i + 1: outputs numbered along the rows.
    void setOneToOne();

    // The entry of a table cell, or -1 for a cell the map cannot hold, so a
    // hand-edited file or an oversized wall never reaches past the map.
    static int entryIndex(int row, int column, int columns);

    int value(int index) const; // 0 outside the map
    void setValue(int index, int output); // ignored outside the map

private:
    std::array<int, entryCount> entries{};
};

// Row and column (from 0) of a unit address: column digit then row digit,
// each a hex digit counted from 1. False for an address that names no cell.
bool unitCellOf(const QString &address, int *row, int *column);

// A cell, field or stored text as a base-10 number; 0 when it is no number.
int decimalNumber(const QString &text);

#endif // OUTPUTMAP_H
