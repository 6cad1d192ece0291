/*
 * The computation behind the irregular placement window. Field texts are parsed into floats, and
 * each result is a truncated ratio of a part to a total, scaled by a resolution. A result text is
 * then split into two one-byte frames. No state is kept between calls.
 */
#include "alienplacement.h"

#include <cmath>

namespace {
float wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? float(value) : 0.0f;
}
} // namespace

PlacementInputs placementInputsFrom(const QStringList &texts)
{
    // A missing entry reads as an empty text, so a short list gives zeros instead of an
    // out-of-range access.
    const auto at = [&texts](int i) { return i < texts.size() ? texts.at(i) : QString(); };
    PlacementInputs inputs;
    bool ok = false;
    // Only the width is parsed as a double, so "1920.5" keeps its fraction here, while the same
    // text in any other field gives 0.
    const double resolution = at(0).toDouble(&ok);
    inputs.resolutionWidth = ok ? float(resolution) : 0.0f;
    inputs.resolutionHeight = wholeNumber(at(1));
    inputs.totalLength = wholeNumber(at(2));
    inputs.totalHeight = wholeNumber(at(3));
    inputs.singleLength = wholeNumber(at(4));
    inputs.singleHeight = wholeNumber(at(5));
    inputs.spanLength = wholeNumber(at(6));
    inputs.spanHeight = wholeNumber(at(7));
    return inputs;
}

QString placementResult(float part, float total, float factor)
{
    // A zero total returns empty before dividing. For example, part 3, total 7 and factor 1080
    // give 462.857…, which is truncated to 462.
    if (total == 0.0f)
        return QString();
    // In double precision, so the quotient is not rounded back to a float.
    const double value = std::trunc(double(part) / double(total) * double(factor));
    // This check comes before the qint64 cast, because converting a non-finite or out-of-range
    // double to an integer is undefined.
    if (!std::isfinite(value) || value < 0 || value > largestPlacementValue)
        return QString();
    return QString::number(qint64(value));
}

QStringList placementResults(const PlacementInputs &in)
{
    return {placementResult(in.spanLength, in.totalLength, in.resolutionWidth),
            placementResult(in.singleLength, in.totalLength, in.resolutionWidth),
            placementResult(in.spanHeight, in.totalHeight, in.resolutionHeight),
            placementResult(in.singleHeight, in.totalHeight, in.resolutionHeight)};
}

QList<SpliceStep> placementSteps(const QString &fieldText, const QString &highCommand, const QString &lowCommand)
{
    bool ok = false;
    int value = fieldText.toInt(&ok, 10);
    if (!ok)
        value = 0;
    if (value < 0 || value > largestPlacementValue)
        return {};
    // For example, "256" gives "0100": "01" is sent with the high command and "00" with the low
    // command.
    const QString digits = paddedHex(value, 4);
    return {{highCommand, digits.left(2), 0, QStringLiteral("high byte")},
            {lowCommand, digits.mid(2, 2), 0, QStringLiteral("low byte")}};
}
