#ifndef POWERSCHEDULE_H
#define POWERSCHEDULE_H

#include <QDateTime>
#include <QList>
#include <QTime>

// The decision of the timed power, apart from any timer or window: fed the
// wall-clock time of each tick, it says which switchings fall due.
//
// A switching at hh:mm:00 falls due on the first tick after that instant
// (previous tick < instant <= this tick), so a late, skipped or coarse tick
// switches late instead of never, and a second tick in the same second sends
// nothing more. Each set time goes out at most once on a day of the clock,
// also when the clock is stepped back over it.
//
// The times are those the clock shows in its own zone (the console's local
// time); instants are compared in UTC. Across a daylight-saving change a time
// the clocks skip falls due at the end of the skipped hour, and a time that
// comes twice falls due at its first pass only, as the system scheduler has it.
class PowerSchedule
{
public:
    enum Event { PowerOn, PowerOff };

    struct Times
    {
        QTime powerOn;  // hh:mm, seconds ignored
        QTime powerOff;
    };

    // Arming starts the watch at this instant; nothing before it falls due.
    void arm(const QDateTime &now);
    // The switchings due since the previous tick (or since arming), earliest
    // first, power-on first for the same minute.
    QList<Event> tick(const QDateTime &now, const Times &times);

    // Marks a switching as sent in the current cycle; true when the cycle is
    // complete (both sent), which starts the next one.
    bool markSent(Event event);

    bool powerOnSent() const { return onSent; }
    bool powerOffSent() const { return offSent; }

private:
    // A set time on a day of the clock, and the UTC instant it falls due.
    struct Due
    {
        QDate day;
        QTime time;
        qint64 atMs = 0;
    };

    bool due(Event event, const QTime &time, const QDateTime &now, Due *at) const;
    void remember(Event event, const Due &at);

    QDateTime previous;
    // The set times fired on the days of the last week, so that a clock
    // stepped back over several days does not send them again.
    QList<Due> fired[2];
    bool onSent = false;
    bool offSent = false;
};

#endif // POWERSCHEDULE_H
