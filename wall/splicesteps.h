#ifndef SPLICESTEPS_H
#define SPLICESTEPS_H

#include <QList>
#include <QString>

// One frame for the processor: command and data (two hex digits each) and the
// address selector of the frame builder (0 for the units selected in the main
// window, 1 to 10 for a fixed address pair).
struct SpliceStep
{
    QString command;
    QString data;
    int selector = 0;
    // What the frame carries, for the debug output ("sequence", "row", ...).
    QString role;
};

// Builds the step's one frame on the processor link and sends it, then waits.
// A step without command or data sends nothing.
void sendSpliceStep(const SpliceStep &step, int waitMs = 50);

// Sends the steps one after another, each followed by its own wait; stops
// before the next send once the console has begun to close.
void sendSpliceSteps(const QList<SpliceStep> &steps, int waitMs = 50);

// A number as upper-case hex digits, zero-padded on the left to width digits.
QString paddedHex(int value, int width);

#endif // SPLICESTEPS_H
