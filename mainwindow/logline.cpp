#include "logline.h"

QString logLine(const QString &command, bool written, bool matrix)
{
    QString line;
    if (matrix) {
        line = command + QLatin1Char(' ');
    } else {
        line = QStringLiteral(">");
        // Pairs from the start; an odd text ends with its single last character
        // and a comma, since only a pair ending exactly at the end goes without one.
        for (int i = 0; i < command.size(); i += 2) {
            line += command.mid(i, 2);
            if (command.size() - 2 != i)
                line += QLatin1Char(',');
        }
    }
    if (written)
        line += QStringLiteral("(OK)");
    return line;
}
