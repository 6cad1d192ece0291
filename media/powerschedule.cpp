#include "powerschedule.h"

namespace {
// A week of one switching a day; a clock stepped back further than that may
// send an older day's switching again.
constexpr int rememberedInstants = 7;
} // namespace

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
        if (instant > previous && instant <= now && !fired[event].contains(instant)) {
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
        remember(PowerOn, onAt);
    if (offDue)
        remember(PowerOff, offAt);
    // A clock stepped back moves the watch back with it; what then lies ahead
    // again does not go out a second time (the instants fired are kept).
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

void PowerSchedule::remember(Event event, const QDateTime &instant)
{
    QList<QDateTime> &instants = fired[event];
    instants.append(instant);
    while (instants.size() > rememberedInstants)
        instants.removeFirst();
}

bool PowerSchedule::markSent(Event event)
{
    (event == PowerOn ? onSent : offSent) = true;
    if (!(onSent && offSent))
        return false;
    onSent = offSent = false;
    return true;
}
