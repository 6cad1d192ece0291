#include "wallsize.h"

#include <algorithm>

int clampWallSize(int count)
{
    return std::clamp(count, 0, maxWallSize);
}

int wallSizeFromText(const QString &text)
{
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    return ok ? clampWallSize(count) : 0;
}

QString unitAddress(int row, int column)
{
    return QString::number(column + 1, 16).toUpper() + QString::number(row + 1, 16).toUpper();
}
