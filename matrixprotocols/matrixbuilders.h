#ifndef MATRIXBUILDERS_H
#define MATRIXBUILDERS_H

#include "matrixcommandtexts.h"
#include "matrixjobrecords.h"

#include <QList>

// The commands of one matrix job, from the operator's protocol when the job
// carries one (job.userDefined), else from the built-in catalogue by the
// job's type and name. No entry, or no command of the kind, gives no texts.

// Switch commands routing job.input to the outputs (the output-to-unit map
// of the selected units; 0 stands for a unit without output).
MatrixCommandTexts matrixSwitchTexts(const MATRIXCONFIGDATA &job, const QList<int> &outputs);

// Scene commands: mode 0 saves the matrix scene, any other recalls it.
MatrixCommandTexts matrixSceneTexts(const MATRIXCONFIGDATA &job, int scene, int mode);

#endif // MATRIXBUILDERS_H
