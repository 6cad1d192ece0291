#ifndef MATRIXTOUR_H
#define MATRIXTOUR_H

#include "matrixjobrecords.h"

#include <QStringList>

// One step of a matrix tour: the input switched to every output of a range.
struct MatrixTourStep
{
    // False when the tour has nothing to send: no built-in entry for the
    // type and name, an entry whose tour command is none, type "VIDEO2" or a
    // type outside the matrix types. The pass then makes no step at all.
    bool hasTourCommand = false;
    // The tour command for each output from first to last in turn (twice in
    // a row where the protocol repeats it); empty when last is below first.
    // A protocol that lists its outputs gives one command naming the whole
    // range instead. A command that cannot be built for an output (output 0
    // or below among them) is left out and reported.
    QStringList texts;
    int encoding = 0; // 0 hex, 1 ASCII, 2 mixed
    int link = 0;     // 1 the video matrix, 0 the RGB/VGA/DVI/HDMI matrix
    // Why commands were left out, as MatrixCommandTexts gives them.
    QStringList refusals;
};

// Builds the step for one input from the built-in catalogue only: tours
// never use the operator's protocols. The address is the tour's field of
// its type. Reads nothing but its arguments and constant tables, so the
// tour thread may call it.
MatrixTourStep matrixTourStep(const MATRIXBROWSEDATA &tour, int input, int firstOutput, int lastOutput);

#endif // MATRIXTOUR_H
