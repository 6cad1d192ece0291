#include "powerschedule.h"

#include <algorithm>
#include <limits>

namespace {
// A week of days; a clock stepped back further than that may send an older
// day's switching again.
constexpr qint64 rememberedDays = 7;
constexpr qint64 msPerDay = 24 * 3600 * 1000LL;

// What the clock shows, in milliseconds counted as if it were UTC.
qint64 readingMs(const QDate &day, const QTime &time)
{
    return QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
}

// The offset from UTC, in milliseconds, of the clock's zone at an instant.
qint64 offsetMsAt(const QDateTime &clock, qint64 instantMs)
{
    return clock.addMSecs(instantMs - clock.toMSecsSinceEpoch()).offsetFromUtc() * 1000LL;
}

// The first instant at which the clock shows the time of the day or later.
// A local date-time is not built in the zone: Qt makes one in a skipped hour
// invalid and picks either pass of a repeated hour, so the instant is found
// from the zone's offsets instead.
qint64 dueMs(const QDateTime &clock, const QDate &day, const QTime &time)
{
    const qint64 reading = readingMs(day, time);
    // The clocks change at most once within a day on either side.
    const qint64 before = offsetMsAt(clock, reading - msPerDay);
    const qint64 after = offsetMsAt(clock, reading + msPerDay);
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (qint64 offset : {before, after}) {
        const qint64 instant = reading - offset;
        if (offsetMsAt(clock, instant) == offset)
            earliest = qMin(earliest, instant); // both when the hour comes twice
    }
    if (earliest != std::numeric_limits<qint64>::max())
        return earliest;
    if (after <= before)
        return reading - before;
    // Skipped: the change lies between the instants the time would have with
    // either offset; find the first instant on the new offset. Zones change
    // on a whole second, and both ends lie on one.
    qint64 onOld = reading - after;
    qint64 onNew = reading - before;
    while (onNew - onOld > 1000) {
        const qint64 middle = onOld + (onNew - onOld) / 2000 * 1000;
        (offsetMsAt(clock, middle) == before ? onOld : onNew) = middle;
    }
    return onNew;
}
} // namespace

void PowerSchedule::arm(const QDateTime &now)
{
    previous = now;
}

bool PowerSchedule::due(Event event, const QTime &time, const QDateTime &now, Due *at) const
{
    const QTime minute(time.hour(), time.minute());
    const qint64 fromMs = previous.toMSecsSinceEpoch();
    const qint64 toMs = now.toMSecsSinceEpoch();
    // The time on the day of this tick, or on the day of the previous one
    // when the ticks straddle midnight.
    const QDate days[] = {now.date(), previous.date()};
    const int dayCount = days[1] == days[0] ? 1 : 2;
    for (int i = 0; i < dayCount; ++i) {
        const QDate &day = days[i];
        const qint64 atMs = dueMs(now, day, minute);
        if (atMs <= fromMs || atMs > toMs)
            continue;
        const bool sent = std::any_of(fired[event].cbegin(), fired[event].cend(), [&](const Due &done) {
            return done.day == day && done.time == minute;
        });
        if (!sent) {
            *at = Due{day, minute, atMs};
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
    Due onAt;
    Due offAt;
    const bool onDue = due(PowerOn, times.powerOn, now, &onAt);
    const bool offDue = due(PowerOff, times.powerOff, now, &offAt);
    if (onDue)
        remember(PowerOn, onAt);
    if (offDue)
        remember(PowerOff, offAt);
    // A clock stepped back moves the watch back with it; what then lies ahead
    // again does not go out a second time (the times fired are kept).
    previous = now;

    // In the order of the clock; two times the clocks skip fall due at the
    // same instant and go in the order they were set for.
    const auto setFor = [](const Due &due) { return readingMs(due.day, due.time); };
    const bool offFirst = onDue && offDue &&
                          (offAt.atMs != onAt.atMs ? offAt.atMs < onAt.atMs : setFor(offAt) < setFor(onAt));
    if (offFirst)
        events << PowerOff << PowerOn;
    else {
        if (onDue)
            events << PowerOn;
        if (offDue)
            events << PowerOff;
    }
    return events;
}

void PowerSchedule::remember(Event event, const Due &at)
{
    QList<Due> &done = fired[event];
    done.erase(std::remove_if(done.begin(), done.end(),
                              [&](const Due &old) { return qAbs(old.day.daysTo(at.day)) >= rememberedDays; }),
               done.end());
    done.append(at);
}

bool PowerSchedule::markSent(Event event)
{
    (event == PowerOn ? onSent : offSent) = true;
    if (!(onSent && offSent))
        return false;
    onSent = offSent = false;
    return true;
}
