/*
 * Logs a command that was left out to the debug output and adds its reason, naming the protocol,
 * to the refusals.
 */
#include "matrixcommandtexts.h"

#include <QDebug>

void reportRefusedMatrixCommand(QStringList *refusals, const QString &protocol, const QString &reason)
{
    qDebug().noquote() << "Matrix command of" << protocol << "not built:" << reason;
    refusals->append(QStringLiteral("matrix command of %1: %2").arg(protocol, reason));
}
