/*
 * Compares the wait generation taken at construction with GlobalObject's current one.
 */
#include "sendsequence.h"

#include "globalobject.h"

SendSequence::SendSequence() : generation(GlobalObject::waitGeneration()) {}

bool SendSequence::live() const
{
    return generation == GlobalObject::waitGeneration();
}

bool SendSequence::wait(int msec) const
{
    if (!live())
        return false;
    GlobalObject::delayMs(msec);
    // Checked again, since closing may begin during the delay.
    return live();
}
