#include "windowplacement.h"

#include <QtGlobal>

#include <algorithm>

namespace {
// A stored length the window keeps: up to half again the desktop's, since a
// window stretched a little past the screens is still the operator's own.
int keptLength(int stored, int desktop)
{
    return qint64(stored) * 2 <= qint64(desktop) * 3 ? stored : desktop;
}

bool stripIsGrabbable(const QRect &window, const QList<QRect> &availableAreas)
{
    const QRect strip(window.topLeft(), QSize(window.width(), std::min(titleStripHeight, window.height())));
    const int needWidth = std::min(grabbableStripWidth, strip.width());
    const int needHeight = std::min(grabbableStripHeight, strip.height());
    return std::any_of(availableAreas.begin(), availableAreas.end(), [&](const QRect &area) {
        const QRect shown = area.intersected(strip);
        return shown.width() >= needWidth && shown.height() >= needHeight;
    });
}
} // namespace

QRect restorableWindowRect(const QRect &saved, const QSize &minimum, const QList<QRect> &availableAreas)
{
    // No screen lies this far out; beyond it the corner arithmetic below
    // could leave the int range.
    constexpr qint64 farthest = qint64(1) << 24;
    if (saved.isEmpty() || availableAreas.isEmpty() || qAbs(qint64(saved.x())) > farthest
        || qAbs(qint64(saved.y())) > farthest)
        return QRect();
    QRect desktop;
    for (const QRect &area : availableAreas)
        desktop |= area;
    const QRect kept(saved.topLeft(),
                     QSize(keptLength(saved.width(), desktop.width()), keptLength(saved.height(), desktop.height())));
    // The window opens no smaller than its minimum, so that is the strip it shows.
    const QRect shown(kept.topLeft(), kept.size().expandedTo(minimum));
    return stripIsGrabbable(shown, availableAreas) ? kept : QRect();
}
