#ifndef ALIENPLACEMENT_H
#define ALIENPLACEMENT_H

#include "splicesteps.h"

#include <QStringList>

// The eight inputs of the irregular placement, each held as a float: the
// source resolution and the three length pairs (total, one unit, span).
struct PlacementInputs
{
    float resolutionWidth = 0;
    float resolutionHeight = 0;
    float totalLength = 0;
    float totalHeight = 0;
    float singleLength = 0;
    float singleHeight = 0;
    float spanLength = 0;
    float spanHeight = 0;
};

// The eight field texts in the order RW, RH, PL, PH, OPL, OPH, IL, IH. The
// horizontal resolution may carry a fraction; the other seven are whole
// numbers, and any text that is not counts as 0.
PlacementInputs placementInputsFrom(const QStringList &texts);

// One result: part / total x factor, truncated toward zero. Empty when the
// total is 0 or the value is not finite, negative or over 65535: such a value
// has no frame form and is never made an integer.
QString placementResult(float part, float total, float factor);

// Horizontal start, horizontal size, vertical start, vertical size.
QStringList placementResults(const PlacementInputs &inputs);

// The largest value two bytes carry.
const int largestPlacementValue = 0xFFFF;

// The high-byte and low-byte frames of one result for the selected units.
// A text that is not a whole number counts as 0 (an empty field sends 0); a
// number below 0 or over 65535 has no two-byte form and gives no frames.
QList<SpliceStep> placementSteps(const QString &fieldText, const QString &highCommand, const QString &lowCommand);

#endif // ALIENPLACEMENT_H
