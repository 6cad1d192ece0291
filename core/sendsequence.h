#ifndef SENDSEQUENCE_H
#define SENDSEQUENCE_H

// One handler's run of several sends (lists of frames, single frames, pauses
// between them). The console cuts every wait short when it begins to close;
// from then on the sends still to come in the run are dropped, so nothing
// leaves after the main window has closed.
//
//     SendSequence sequence;
//     for (...) {
//         if (!sequence.live())
//             return;
//         spliceLink->sendCommandList(frames, 50, false);
//     }
//     if (!sequence.wait(1000))   // a pause of the handler's own
//         return;
class SendSequence
{
public:
    SendSequence();

    // True while the console has not begun to close since the run began.
    bool live() const;
    // Waits msec with events running (cut short at close); true when the run
    // may go on.
    bool wait(int msec) const;

private:
    int generation;
};

#endif // SENDSEQUENCE_H
