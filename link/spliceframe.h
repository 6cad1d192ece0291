#ifndef SPLICEFRAME_H
#define SPLICEFRAME_H

#include <QString>
#include <QStringList>

// Texts of splice frames: "C6", first address, last address, command, data, "BB".
// Selectors 1 to 10 give one frame with a fixed address pair; any other
// selector addresses the given units (one range frame from the first to the
// last entry, or one frame per unit). No units, no frame.
QStringList spliceFrameTexts(const QString &command, const QString &data, bool perUnit, int selector,
                             const QStringList &addresses);

#endif // SPLICEFRAME_H
