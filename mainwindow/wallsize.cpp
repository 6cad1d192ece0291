#include "wallsize.h"

#include <algorithm>

int clampWallSize(int count)
{
    return std::clamp(count, 0, maxWallSize);
}

int wallSizeFromText(const QString &text)
{
    return clampWallSize(text.toInt()); // toInt gives 0 for a text that is no number
}

QString unitAddress(int row, int column)
{
    return QString::number(column + 1, 16).toUpper() + QString::number(row + 1, 16).toUpper();
}
