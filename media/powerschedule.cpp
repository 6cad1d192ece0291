#include "powerschedule.h"

void PowerSchedule::arm(const QDateTime &now)
{
    previous = now;
}

bool PowerSchedule::due(Event event, const QTime &time, const QDateTime &now, QDateTime *at)
{
    const QTime minute(time.hour(), time.minute());
    // The instant on the day of this tick, or on the day of the previous one
    // when the ticks straddle midnight.
    for (const QDate &day : {now.date(), previous.date()}) {
        QDateTime instant = now;
        instant.setDate(day);
        instant.setTime(minute);
        if (instant > previous && instant <= now && instant != lastFired[event]) {
            *at = instant;
            return true;
        }
    }
    return false;
}

QList<PowerSchedule::Event> PowerSchedule::tick(const QDateTime &now, const Times &times)
{
    QList<Event> events;
    if (!previous.isValid()) {
        previous = now;
        return events;
    }
    QDateTime onAt;
    QDateTime offAt;
    const bool onDue = due(PowerOn, times.powerOn, now, &onAt);
    const bool offDue = due(PowerOff, times.powerOff, now, &offAt);
    if (onDue)
        lastFired[PowerOn] = onAt;
    if (offDue)
        lastFired[PowerOff] = offAt;
    // A clock stepped back moves the watch back with it; what then lies ahead
    // again does not go out a second time (the instants fired last are kept).
    previous = now;

    if (onDue && offDue && offAt < onAt)
        events << PowerOff << PowerOn;
    else {
        if (onDue)
            events << PowerOn;
        if (offDue)
            events << PowerOff;
    }
    return events;
}

bool PowerSchedule::markSent(Event event)
{
    (event == PowerOn ? onSent : offSent) = true;
    if (!(onSent && offSent))
        return false;
    onSent = offSent = false;
    return true;
}
