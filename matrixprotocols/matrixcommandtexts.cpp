#include "matrixcommandtexts.h"

#include <QDebug>

void reportRefusedMatrixCommand(const QString &protocol, const QString &reason)
{
    qDebug().noquote() << "Matrix command of" << protocol << "not built:" << reason;
}
