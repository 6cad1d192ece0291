/*
 * Picks the command source for a job: the operator's own protocol when userDefined is set, or else
 * the catalogue row found by type and model, given the job's address text.
 */
#include "matrixbuilders.h"

#include "cataloguecommands.h"
#include "matrixtype.h"
#include "operatorprotocol.h"

MatrixCommandTexts matrixSwitchTexts(const MATRIXCONFIGDATA &job, const QList<int> &outputs)
{
    if (job.userDefined)
        return operatorSwitchTexts(job, outputs);
    return catalogueSwitchTexts(job.type, job.model, matrixAddressText(job), job.input, outputs);
}

MatrixCommandTexts matrixSceneTexts(const MATRIXCONFIGDATA &job, int scene, int mode)
{
    if (job.userDefined)
        return operatorSceneTexts(job, scene, mode);
    return catalogueSceneTexts(job.type, job.model, matrixAddressText(job), scene, mode);
}
