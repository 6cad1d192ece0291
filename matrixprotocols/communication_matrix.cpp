// The matrix builders of the link objects: each leaves one text per frame in
// the link's matrixTextList for its send loop to log, and the reasons of the
// commands it left out in matrixRefusalList.

#include "communication.h"

#include "globalobject.h"
#include "matrixbuilders.h"
#include "mixedencoder.h"

QList<QByteArray> Communication::buildMatrixCommand(const MATRIXCONFIGDATA &job)
{
    matrixTextList.clear();
    const MatrixCommandTexts commands = matrixSwitchTexts(job, matrixOutputList);
    matrixTextList = commands.texts;
    matrixRefusalList = commands.refusals;
    return encodeMatrixTexts(commands.texts, commands.encoding);
}

QList<QByteArray> Communication::buildPlanCommand(const MATRIXCONFIGDATA &job, int scene, int mode)
{
    matrixTextList.clear();
    const MatrixCommandTexts commands = matrixSceneTexts(job, scene, mode);
    matrixTextList = commands.texts;
    matrixRefusalList = commands.refusals;
    return encodeMatrixTexts(commands.texts, commands.encoding);
}

QList<QByteArray> Communication::mixedListToBytes(const QList<QString> &texts)
{
    return mixedTextsToBytes(texts);
}
