#ifndef CATALOGUECOMMANDS_H
#define CATALOGUECOMMANDS_H

#include "matrixcommandtexts.h"
#include "protocolcatalogue.h"

#include <QList>
#include <QString>

// Switch commands of a built-in protocol routing the input to the outputs
// (the entries of the output-to-unit map; 0 means a unit without output).
// The type is the matrix type text. Empty when the protocol has no entry.
MatrixCommandTexts catalogueSwitchTexts(const QString &type, const QString &name, const QString &addressText,
                                        int input, const QList<int> &outputs);

// Scene commands of a built-in protocol: mode 0 saves, any other recalls.
// Empty when the protocol has no scene commands.
MatrixCommandTexts catalogueSceneTexts(const QString &type, const QString &name, const QString &addressText,
                                       int scene, int mode);

// The same for one row, whatever catalogue holds it; the protocol names the
// row in the debug output.
MatrixCommandTexts switchRowTexts(const SwitchRow &row, const QString &protocol, const QString &addressText,
                                  int input, const QList<int> &outputs);
MatrixCommandTexts sceneRowTexts(const SceneRow &row, const QString &protocol, const QString &addressText, int scene,
                                 int mode);

// The values a switch row's commands start from, before outputs are set.
CommandValues switchRowValues(const SwitchRow &row, const QString &addressText, int input);

// Renders the commands of a notation (by its hook when it has one) and
// appends each copies times in a row; a refused command is reported, its
// reason added to the refusals, and appended not at all. A null notation
// without a hook appends nothing.
void appendMatrixCommand(QStringList *texts, QStringList *refusals, const char *notation, CommandHook hook,
                         const CommandValues &values, MatrixEncoding encoding, int copies, const QString &protocol);

#endif // CATALOGUECOMMANDS_H
