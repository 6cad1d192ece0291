/*
 * Sends processor frames over the splice link one step at a time, each followed by a wait, and
 * formats numbers as zero-padded upper-case hex.
 */
#include "splicesteps.h"

#include "communication.h"
#include "sendsequence.h"

void sendSpliceStep(const SpliceStep &step, int waitMs)
{
    if (step.command.isEmpty() || step.data.isEmpty())
        return;
    spliceLink->sendCommandList(spliceLink->buildSpliceCommand(step.command, step.data, false, step.selector), waitMs,
                                false);
}

void sendSpliceSteps(const QList<SpliceStep> &steps, int waitMs)
{
    const SendSequence sequence;
    for (const SpliceStep &step : steps) {
        if (!sequence.live())
            return;
        sendSpliceStep(step, waitMs);
    }
}

QString paddedHex(int value, int width)
{
    // For example, value 10 at width 2 gives "0A".
    return QStringLiteral("%1").arg(value, width, 16, QLatin1Char('0')).toUpper();
}
