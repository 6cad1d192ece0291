/*
 * Builds the text of the three per-channel calibration frames for one unit, from a standard colour
 * sample and the unit's sample.
 */
#include "calibrationframes.h"

namespace {

// The processor's own codes for calibration; they are not in the command table.
const struct
{
    const char *above;
    const char *belowOrEqual;
} channelCodes[3] = {{"6E", "68"}, {"6F", "69"}, {"70", "6A"}};

} // namespace

QStringList calibrationFrameTexts(int column, int row, const QColor &standard, const QColor &contrast)
{
    // The address is column * 16 + row in hex; column 3, row 5 gives 53, which is written "35".
    const QString address = QStringLiteral("%1").arg(column * 16 + row, 2, 16, QLatin1Char(' '));
    const int standardValues[3] = {standard.red(), standard.green(), standard.blue()};
    const int contrastValues[3] = {contrast.red(), contrast.green(), contrast.blue()};
    QStringList frames;
    for (int i = 0; i < 3; ++i) {
        const bool above = contrastValues[i] > standardValues[i];
        // distance is the absolute difference, from 0 to 255, written as two hex digits; a
        // standard red of 200 and a contrast red of 210 give "above" and 0A.
        const int distance = above ? contrastValues[i] - standardValues[i] : standardValues[i] - contrastValues[i];
        const QString code = QString::fromLatin1(above ? channelCodes[i].above : channelCodes[i].belowOrEqual);
        const QString data = QStringLiteral("%1").arg(distance, 2, 16, QLatin1Char('0'));
        // The address appears twice, and toUpper makes the hex letters capital; column 10, row 11
        // gives AB.
        frames.append(QStringLiteral("C6%1%2%3%4BB").arg(address, address, code, data).toUpper());
    }
    return frames;
}
