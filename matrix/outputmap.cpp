/*
 * Keeps one output per wall unit in a fixed array of 225 entries. Access by index returns 0 or
 * does nothing outside that range. Unit addresses are parsed from two hex digits, and field texts
 * as base-10 numbers.
 */
#include "outputmap.h"

void OutputMap::setOneToOne()
{
    for (int i = 0; i < entryCount; ++i)
        entries[i] = i + 1;
}

int OutputMap::entryIndex(int row, int column, int columns)
{
    // The row is checked against maxSide, not against a row count. For example, row 2, column 3
    // with 10 columns gives index 23, and row 14, column 14 with 15 columns gives 224, the last
    // entry.
    if (row < 0 || column < 0 || columns <= 0 || columns > maxSide || column >= columns || row >= maxSide)
        return -1;
    return row * columns + column;
}

int OutputMap::value(int index) const
{
    return index >= 0 && index < entryCount ? entries[index] : 0;
}

void OutputMap::setValue(int index, int output)
{
    if (index >= 0 && index < entryCount)
        entries[index] = output;
}

bool unitCellOf(const QString &address, int *row, int *column)
{
    if (address.size() < 2)
        return false;
    bool columnOk = false;
    bool rowOk = false;
    // Only the first two characters are read. For example, "A3" gives column number 10 and row
    // number 3, which becomes row 2, column 9.
    const int columnNumber = address.mid(0, 1).toInt(&columnOk, 16);
    const int rowNumber = address.mid(1, 1).toInt(&rowOk, 16);
    if (!columnOk || !rowOk || columnNumber < 1 || rowNumber < 1)
        return false;
    *row = rowNumber - 1;
    *column = columnNumber - 1;
    return true;
}

int decimalNumber(const QString &text)
{
    return text.toInt(nullptr, 10); // 0 for an empty text or one that is no number
}
