#include "colorgrid.h"

namespace {

const int columns = 36;

// Tint rows grow from white to the strongest tint; the grey row darkens from
// white and its values run the other way (36 at white down to 1).
const struct
{
    const char *nameTemplate;
    const char *styleTemplate;
    bool descending;
} rows[] = {
    {"rg_color_%1", "background-color:rgb(255,255,%1);", false},
    {"r_bcolor_%1", "background-color:rgb(255,%1,255);", false},
    {"_gbcolor_%1", "background-color:rgb(%1,255,255);", false},
    {"r__color_%1", "background-color:rgb(255,%1,%2);", false},
    {"_g_color_%1", "background-color:rgb(%1,255,%2);", false},
    {"__bcolor_%1", "background-color:rgb(%1,%2,255);", false},
    {"rgbcolor_%1", "background-color:rgb(%1,%2,%3);", true},
};

// "background-color:rgb(" is 21 characters; the level never falls below 115,
// so the three numbers with their commas are always 11 characters.
const int toolTipStart = 21;
const int toolTipLength = 11;

} // namespace

QList<ColorSwatch> colorSwatches()
{
    QList<ColorSwatch> swatches;
    for (const auto &row : rows) {
        for (int k = 0; k < columns; ++k) {
            const QString level = QString::number(255 - 4 * k);
            QString style = QString::fromLatin1(row.styleTemplate);
            // Every marker of a template takes the same level.
            for (const char *marker : {"%1", "%2", "%3"})
                style.replace(QLatin1String(marker), level);
            ColorSwatch swatch;
            swatch.name = QString::fromLatin1(row.nameTemplate).arg(k);
            swatch.value = row.descending ? columns - k : k;
            swatch.styleSheet = style;
            swatch.toolTip = style.mid(toolTipStart, toolTipLength);
            swatches.append(swatch);
        }
    }
    return swatches;
}

QList<const char *> swatchChannels(const QString &swatchName)
{
    const QString prefix = swatchName.left(3);
    QList<const char *> channels;
    const struct
    {
        QChar letter;
        const char *command;
    } letters[] = {{QLatin1Char('r'), "R"}, {QLatin1Char('g'), "G"}, {QLatin1Char('b'), "B"}};
    for (const auto &letter : letters)
        if (prefix.contains(letter.letter, Qt::CaseSensitive))
            channels.append(letter.command);
    return channels;
}

QString swatchRule(const ColorSwatch &swatch)
{
    return QStringLiteral("QPushButton#%1{%2}").arg(swatch.name, swatch.styleSheet);
}

QString swatchData(int value)
{
    return QString::number(value + 110, 16).toUpper();
}
