#include "mediatestsupport.h"
#include "powerschedule.h"
#include "timingsetwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimerEvent>
#include <QtTest>

#include <time.h>

namespace {
// The rows on the local clock read it as the console does, so the whole
// process runs on Berlin time, set before anything reads the local time.
void runOnBerlinTime()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
}
Q_CONSTRUCTOR_FUNCTION(runOnBerlinTime)

const QDate day0(2026, 3, 9);

// "d hh:mm:ss.zzz": the day after day0, and the time of day.
QDateTime at(const QString &text)
{
    const QStringList parts = text.split(' ');
    const QTime time = QTime::fromString(parts.at(1), parts.at(1).contains('.') ? "hh:mm:ss.zzz" : "hh:mm:ss");
    return QDateTime(day0.addDays(parts.at(0).toInt()), time, Qt::UTC);
}

// The clocks change on the night to Sunday 29 March 2026 (02:00 to 03:00 is
// skipped) and on the night to Sunday 25 October 2026 (02:00 to 03:00 comes
// twice, at +02 and again at +01).
const QDate springChange(2026, 3, 29);
const QDate autumnChange(2026, 10, 25);

const QTimeZone &berlin()
{
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}

// "hh:mm:ss.zzz +hh" on a day: the Berlin clock's reading with the offset it
// shows then, which tells the two passes of the repeated hour apart.
QDateTime berlinAt(const QDate &day, const QString &text)
{
    const QStringList parts = text.split(' ');
    const int offset = parts.at(1).toInt() * 3600;
    const QDateTime instant(day, QTime::fromString(parts.at(0), "hh:mm:ss.zzz"), Qt::OffsetFromUTC, offset);
    const QDateTime reading = instant.toTimeZone(berlin());
    if (reading.offsetFromUtc() != offset || reading.date() != day)
        qFatal("%s on %s is no reading of the Berlin clock", qPrintable(text), qPrintable(day.toString(Qt::ISODate)));
    return reading;
}

// The same instant as the local clock of the process shows it.
QDateTime onClock(const QString &clock, const QDateTime &reading)
{
    return clock == "local" ? QDateTime::fromMSecsSinceEpoch(reading.toMSecsSinceEpoch(), Qt::LocalTime) : reading;
}

QString eventNames(const QList<PowerSchedule::Event> &events)
{
    QStringList names;
    for (PowerSchedule::Event e : events)
        names << (e == PowerSchedule::PowerOn ? "on" : "off");
    return names.join(',');
}

const QString onFrame = QStringLiteral("C611FF1001BB");
const QString offFrame = QStringLiteral("C611FF1000BB");

// The timing window on a clock of the test's own; a tick is the schedule
// timer's event delivered at the time the test sets.
class TimingFixture
{
public:
    TimingFixture()
    {
        window.setClock([this] { return now; });
        QObject::connect(spliceLink, &Communication::sendComData, &context,
                         [this](const QString &text, bool, bool) { reports << text; });
    }
    void setSchedule(const QString &onTime, const QString &offTime, int model)
    {
        const QTime on = QTime::fromString(onTime, "hh:mm");
        const QTime off = QTime::fromString(offTime, "hh:mm");
        childOf<QCheckBox>(&window, "on_off_btn")->setChecked(true);
        childOf<QComboBox>(&window, "model_cb")->setCurrentIndex(model);
        childOf<QSpinBox>(&window, "bhour_sb")->setValue(on.hour());
        childOf<QSpinBox>(&window, "bminute_sb")->setValue(on.minute());
        childOf<QSpinBox>(&window, "shour_sb")->setValue(off.hour());
        childOf<QSpinBox>(&window, "smimute_sb")->setValue(off.minute());
    }
    void pressOk(const QString &when)
    {
        now = at(when);
        window.show();
        clickChild(&window, "starttime_btn");
    }
    // Ticks at the time; false when no schedule timer runs.
    bool tick(const QString &when)
    {
        now = at(when);
        if (window.scheduleTimerId() == 0)
            return false;
        QTimerEvent event(window.scheduleTimerId());
        QCoreApplication::sendEvent(&window, &event);
        return true;
    }
    QStringList takeReports()
    {
        const QStringList out = reports;
        reports.clear();
        return out;
    }

    TimingSetWindows window;
    QDateTime now;
    QStringList reports;

private:
    QObject context;
};
} // namespace

class TestTimedPower : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        appPath = dir.path();
        selectedAddresses = QStringList{"21"};
    }
    void init() { QFile::remove(dir.filePath("config.ini")); }

    // The decision alone: what falls due at each tick of a clock the test
    // drives. Each tick's expected switchings are listed in order.
    void decision_data()
    {
        QTest::addColumn<QString>("onTime");
        QTest::addColumn<QString>("offTime");
        QTest::addColumn<QString>("armedAt");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("tick in second 0") << "08:30" << "18:00" << "0 08:29:58.000"
                                          << QStringList{"0 08:29:59.500", "0 08:30:00.500", "0 08:30:01.500"}
                                          << QStringList{"", "on", ""};
        QTest::newRow("two ticks in second 0 send once")
            << "08:30" << "18:00" << "0 08:29:58.000"
            << QStringList{"0 08:29:59.950", "0 08:30:00.100", "0 08:30:00.900", "0 08:30:01.000"}
            << QStringList{"", "on", "", ""};
        QTest::newRow("second 0 skipped") << "08:30" << "18:00" << "0 08:29:58.000"
                                          << QStringList{"0 08:29:59.600", "0 08:30:01.400"}
                                          << QStringList{"", "on"};
        QTest::newRow("late coarse tick") << "08:30" << "18:00" << "0 08:29:00.000"
                                          << QStringList{"0 08:29:59.000", "0 08:30:07.000", "0 08:30:08.000"}
                                          << QStringList{"", "on", ""};
        QTest::newRow("tick exactly at the minute") << "08:30" << "18:00" << "0 08:29:59.000"
                                                    << QStringList{"0 08:30:00.000", "0 08:30:01.000"}
                                                    << QStringList{"on", ""};
        QTest::newRow("on and off at the same minute")
            << "12:00" << "12:00" << "0 11:59:59.000" << QStringList{"0 12:00:00.300", "0 12:00:01.300"}
            << QStringList{"on,off", ""};
        QTest::newRow("a gap over both, in the order of the clock")
            << "08:30" << "08:00" << "0 07:59:00.000" << QStringList{"0 08:31:00.000"} << QStringList{"off,on"};
        QTest::newRow("across midnight") << "00:00" << "06:00" << "0 23:59:58.000"
                                         << QStringList{"0 23:59:59.500", "1 00:00:00.500", "1 00:00:01.500"}
                                         << QStringList{"", "on", ""};
        QTest::newRow("every day again") << "08:30" << "18:00" << "0 08:29:59.000"
                                         << QStringList{"0 08:30:00.500", "0 18:00:00.500", "1 08:29:59.500",
                                                        "1 08:30:00.500"}
                                         << QStringList{"on", "off", "", "on"};
        QTest::newRow("clock stepped back over the minute")
            << "08:30" << "18:00" << "0 08:29:59.000"
            << QStringList{"0 08:30:00.500", "0 08:29:00.000", "0 08:29:59.500", "0 08:30:00.500", "0 08:30:01.500"}
            << QStringList{"on", "", "", "", ""};
        QTest::newRow("clock stepped back over more than a day")
            << "00:13" << "00:13" << "1 00:12:00.000"
            << QStringList{"1 00:13:00.500", "2 00:13:00.500", "0 08:52:00.000", "1 19:02:00.000",
                           "2 00:13:00.500", "3 00:13:00.500"}
            << QStringList{"on,off", "on,off", "", "", "", "on,off"};
        QTest::newRow("clock stepped forward over the minute")
            << "08:30" << "18:00" << "0 08:00:00.000" << QStringList{"0 08:10:00.000", "0 09:00:00.000"}
            << QStringList{"", "on"};
        QTest::newRow("armed after the minute") << "08:30" << "18:00" << "0 08:30:00.500"
                                                << QStringList{"0 08:30:01.000", "0 08:31:00.000"}
                                                << QStringList{"", ""};
    }
    void decision()
    {
        QFETCH(QString, onTime);
        QFETCH(QString, offTime);
        QFETCH(QString, armedAt);
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, expected);

        const PowerSchedule::Times times{QTime::fromString(onTime, "hh:mm"), QTime::fromString(offTime, "hh:mm")};
        PowerSchedule schedule;
        schedule.arm(at(armedAt));
        QStringList seen;
        for (const QString &tick : ticks)
            seen << eventNames(schedule.tick(at(tick), times));
        QCOMPARE(seen, expected);
    }

    // The nights the clocks change, ticked at set moments: a time the change
    // skips goes out at the first tick after the skipped hour, a time that
    // comes twice goes out at its first pass only.
    void daylightSaving_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("onTime");
        QTest::addColumn<QString>("offTime");
        QTest::addColumn<QString>("armedAt");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("spring: both after the skipped hour")
            << springChange << "02:30" << "02:45" << "01:59:58.000 +01"
            << QStringList{"01:59:59.500 +01", "03:00:00.500 +02", "03:00:01.500 +02", "03:30:00.500 +02",
                           "03:45:00.500 +02"}
            << QStringList{"", "on,off", "", "", ""};
        QTest::newRow("spring: first and last minute skipped, a tick right at the end")
            << springChange << "02:00" << "02:59" << "01:59:59.000 +01"
            << QStringList{"01:59:59.999 +01", "03:00:00.000 +02", "03:00:00.001 +02"}
            << QStringList{"", "on,off", ""};
        QTest::newRow("spring: both skipped, in the order of the set times")
            << springChange << "02:45" << "02:30" << "01:59:59.000 +01"
            << QStringList{"03:00:00.500 +02", "03:00:01.500 +02"} << QStringList{"off,on", ""};
        QTest::newRow("spring: the minutes around the gap as they come")
            << springChange << "03:00" << "01:59" << "01:58:59.000 +01"
            << QStringList{"01:59:00.500 +01", "01:59:59.500 +01", "03:00:00.500 +02"}
            << QStringList{"off", "", "on"};
        QTest::newRow("autumn: the first pass only")
            << autumnChange << "02:30" << "02:45" << "01:59:59.000 +02"
            << QStringList{"02:30:00.500 +02", "02:45:00.500 +02", "02:59:59.500 +02", "02:00:00.500 +01",
                           "02:30:00.500 +01", "02:45:00.500 +01", "03:00:00.500 +01"}
            << QStringList{"on", "off", "", "", "", "", ""};
        QTest::newRow("autumn: a coarse tick over both passes")
            << autumnChange << "02:30" << "02:45" << "02:00:00.000 +02"
            << QStringList{"02:50:00.000 +01", "02:55:00.000 +01"} << QStringList{"on,off", ""};
        QTest::newRow("autumn: the minutes around the repeated hour once each")
            << autumnChange << "03:00" << "01:59" << "01:58:59.000 +02"
            << QStringList{"01:59:00.500 +02", "02:59:59.500 +02", "02:00:00.500 +01", "02:59:59.500 +01",
                           "03:00:00.500 +01", "03:00:01.500 +01"}
            << QStringList{"off", "", "", "", "on", ""};
    }
    void daylightSaving()
    {
        QFETCH(QDate, day);
        QFETCH(QString, onTime);
        QFETCH(QString, offTime);
        QFETCH(QString, armedAt);
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, expected);
        QVERIFY2(berlin().isValid(), "the time zone data (tzdata) is missing");

        const PowerSchedule::Times times{QTime::fromString(onTime, "hh:mm"), QTime::fromString(offTime, "hh:mm")};
        PowerSchedule schedule;
        schedule.arm(berlinAt(day, armedAt));
        QStringList seen;
        for (const QString &tick : ticks)
            seen << eventNames(schedule.tick(berlinAt(day, tick), times));
        QCOMPARE(seen, expected);
    }

    // A whole night of ticks, every second or coarser, on the Berlin clock as
    // a time zone and as the local clock the console reads: on at 02:30 and
    // off at 02:45 go out once each, at the first tick at or after the
    // instant they fall due.
    void nightOfTicks_data()
    {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<QString>("onDue");
        QTest::addColumn<QString>("offDue");

        const struct
        {
            const char *name;
            QDate day;
            const char *onDue;
            const char *offDue;
        } nights[] = {
            {"ordinary", day0, "02:30:00.000 +01", "02:45:00.000 +01"},
            {"spring", springChange, "03:00:00.000 +02", "03:00:00.000 +02"},
            {"autumn", autumnChange, "02:30:00.000 +02", "02:45:00.000 +02"},
        };
        for (const auto &night : nights) {
            for (const char *clock : {"zone", "local"}) {
                for (int stepMs : {1000, 7300, 600000}) {
                    const QByteArray name = QByteArray(night.name) + ", " + clock + ", " +
                                            QByteArray::number(stepMs) + " ms";
                    QTest::newRow(name.constData())
                        << clock << night.day << stepMs << night.onDue << night.offDue;
                }
            }
        }
    }
    void nightOfTicks()
    {
        QFETCH(QString, clock);
        QFETCH(QDate, day);
        QFETCH(int, stepMs);
        QFETCH(QString, onDue);
        QFETCH(QString, offDue);
        QVERIFY2(berlin().isValid(), "the time zone data (tzdata) is missing");

        const QDateTime start(day, QTime(1, 0, 0, 250), berlin());
        const QDateTime end(day, QTime(4, 0), berlin());
        // The first tick at or after the instant.
        const auto tickFor = [&](const QString &due) {
            const qint64 late = start.msecsTo(berlinAt(day, due));
            return start.addMSecs((late + stepMs - 1) / stepMs * stepMs);
        };
        const QDateTime onTick = tickFor(onDue);
        const QDateTime offTick = tickFor(offDue);
        QStringList expected{"on " + onTick.toString(Qt::ISODateWithMs), "off " + offTick.toString(Qt::ISODateWithMs)};
        if (offTick < onTick)
            expected.swapItemsAt(0, 1);

        const PowerSchedule::Times times{QTime(2, 30), QTime(2, 45)};
        PowerSchedule schedule;
        schedule.arm(onClock(clock, start));
        QStringList seen;
        for (QDateTime now = start.addMSecs(stepMs); now <= end; now = now.addMSecs(stepMs)) {
            for (PowerSchedule::Event event : schedule.tick(onClock(clock, now), times))
                seen << eventNames({event}) + ' ' + now.toString(Qt::ISODateWithMs);
        }
        QCOMPARE(seen, expected);
    }

    // A time changed after it went out goes out at its new minute the same
    // day: the day remembers the set time that went out, not only the day.
    void changedTimeGoesOutAgain()
    {
        PowerSchedule schedule;
        schedule.arm(at("0 08:29:59.000"));
        QCOMPARE(eventNames(schedule.tick(at("0 08:30:00.500"), {QTime(8, 30), QTime(18, 0)})), QString("on"));
        QCOMPARE(eventNames(schedule.tick(at("0 08:59:59.500"), {QTime(9, 0), QTime(18, 0)})), QString());
        QCOMPARE(eventNames(schedule.tick(at("0 09:00:00.500"), {QTime(9, 0), QTime(18, 0)})), QString("on"));
    }

    // Both sent, in either order, completes a cycle and starts the next.
    void cycleCompletesWithBothSent()
    {
        PowerSchedule schedule;
        QVERIFY(!schedule.markSent(PowerSchedule::PowerOff));
        QVERIFY(!schedule.markSent(PowerSchedule::PowerOff));
        QVERIFY(schedule.markSent(PowerSchedule::PowerOn));
        QVERIFY(!schedule.powerOnSent() && !schedule.powerOffSent());
        QVERIFY(!schedule.markSent(PowerSchedule::PowerOn));
        QVERIFY(schedule.markSent(PowerSchedule::PowerOff));
    }

    // "Once" with both at one minute: on, then off, then the schedule disarms
    // with "On/Off" still ticked.
    void onceSameMinuteSendsBothThenDisarms()
    {
        TimingFixture f;
        f.setSchedule("12:00", "12:00", 1);
        f.pressOk("0 11:59:59.000");
        QVERIFY(f.window.scheduleTimerId() != 0);
        QVERIFY(f.window.isHidden());
        QVERIFY(f.tick("0 12:00:00.300"));
        QCOMPARE(f.takeReports(), (QStringList{onFrame, offFrame}));
        QCOMPARE(f.window.scheduleTimerId(), 0);
        QVERIFY(childOf<QCheckBox>(&f.window, "on_off_btn")->isChecked());
    }

    // "Once", armed at 12:00 with off at 13:00 and on at 14:00.
    void onceOnAfterOff()
    {
        TimingFixture f;
        f.setSchedule("14:00", "13:00", 1);
        f.pressOk("0 12:00:00.000");
        QVERIFY(f.tick("0 12:59:59.700"));
        QVERIFY(f.tick("0 13:00:00.700"));
        QCOMPARE(f.takeReports(), QStringList{offFrame});
        QVERIFY(f.window.scheduleTimerId() != 0);
        QVERIFY(f.tick("0 13:59:59.100"));
        QVERIFY(f.tick("0 14:00:01.100")); // second 0 was skipped
        QCOMPARE(f.takeReports(), QStringList{onFrame});
        QCOMPARE(f.window.scheduleTimerId(), 0);
    }

    // "Everyday" keeps running through the night and switches again next day.
    void everydayAcrossMidnight()
    {
        TimingFixture f;
        f.setSchedule("00:00", "23:59", 0);
        f.pressOk("0 23:58:30.000");
        QVERIFY(f.tick("0 23:59:00.400"));
        QVERIFY(f.tick("1 00:00:00.400"));
        QCOMPARE(f.takeReports(), (QStringList{offFrame, onFrame}));
        QVERIFY(f.window.scheduleTimerId() != 0);
        QVERIFY(f.tick("1 00:00:00.900")); // a second tick in the same second
        QVERIFY(f.tick("1 23:59:00.400"));
        QVERIFY(f.tick("2 00:00:00.400"));
        QCOMPARE(f.takeReports(), (QStringList{offFrame, onFrame}));
    }

    // Times edited while armed apply from the next tick, without "OK".
    void editsApplyWithoutOk()
    {
        TimingFixture f;
        f.setSchedule("08:30", "18:00", 0);
        f.pressOk("0 08:00:00.000");
        childOf<QSpinBox>(&f.window, "bminute_sb")->setValue(5);
        QVERIFY(f.tick("0 08:05:00.200"));
        QCOMPARE(f.takeReports(), QStringList{onFrame});
    }

    // "OK" arms, a second "OK" disarms, a third arms again from its own time:
    // what fell due while disarmed is not sent.
    void okArmsDisarmsAndRearms()
    {
        TimingFixture f;
        f.setSchedule("08:30", "18:00", 0);
        f.pressOk("0 08:00:00.000");
        const int first = f.window.scheduleTimerId();
        QVERIFY(first != 0);
        f.pressOk("0 08:10:00.000");
        QCOMPARE(f.window.scheduleTimerId(), 0);
        QVERIFY(!f.tick("0 08:30:00.200"));
        f.pressOk("0 08:31:00.000");
        QVERIFY(f.window.scheduleTimerId() != 0);
        QVERIFY(f.tick("0 08:31:01.000"));
        QVERIFY(f.takeReports().isEmpty());

        // Unticked, "OK" disarms too.
        childOf<QCheckBox>(&f.window, "on_off_btn")->setChecked(false);
        f.pressOk("0 08:32:00.000");
        QCOMPARE(f.window.scheduleTimerId(), 0);
    }

    // After a restart with "Switch" 1 the box is ticked and the controls are
    // enabled, but nothing runs until "OK".
    void restartWithSwitchOnWaitsForOk()
    {
        {
            QSettings ini(dir.filePath("config.ini"), QSettings::IniFormat);
            ini.beginGroup("TimingConfig");
            ini.setValue("Model", 0);
            ini.setValue("StartHour", 8);
            ini.setValue("StartMin", 30);
            ini.setValue("EndHour", 18);
            ini.setValue("EndMin", 0);
            ini.setValue("Switch", 1);
        }
        TimingFixture f;
        QVERIFY(childOf<QCheckBox>(&f.window, "on_off_btn")->isChecked());
        for (const char *name : {"model_cb", "bhour_sb", "bminute_sb", "shour_sb", "smimute_sb"})
            QVERIFY2(childOf<QWidget>(&f.window, name)->isEnabled(), name);
        QCOMPARE(f.window.scheduleTimerId(), 0);
        QVERIFY(!f.tick("0 08:30:00.200"));
        QVERIFY(f.reports.isEmpty());

        f.pressOk("0 08:29:59.000");
        QVERIFY(f.tick("0 08:30:00.200"));
        QCOMPARE(f.takeReports(), QStringList{onFrame});
    }

    // Unticking disables the five controls and leaves an armed schedule armed.
    void switchOnlyEnablesControls()
    {
        TimingFixture f;
        for (const char *name : {"model_cb", "bhour_sb", "bminute_sb", "shour_sb", "smimute_sb"})
            QVERIFY2(!childOf<QWidget>(&f.window, name)->isEnabled(), name);
        f.setSchedule("08:30", "18:00", 0);
        f.pressOk("0 08:00:00.000");
        childOf<QCheckBox>(&f.window, "on_off_btn")->setChecked(false);
        QVERIFY(!childOf<QWidget>(&f.window, "bhour_sb")->isEnabled());
        QVERIFY(f.window.scheduleTimerId() != 0);
    }

    // The frames reach the processor addressed to all units, whatever is
    // selected, the second 50 ms after the first.
    void framesOnTheWire()
    {
        ProcessorOverTcp processor;
        QVERIFY(processor.opened);
        TimingFixture f;
        f.setSchedule("12:00", "12:00", 0);
        f.pressOk("0 11:59:59.000");
        QVERIFY(f.tick("0 12:00:00.300"));
        QVERIFY(processor.receiver.waitForBytes(12));
        QCOMPARE(processor.receiver.all(), QByteArray::fromHex("C611FF1001BBC611FF1000BB"));
        const QList<Arrival> &arrivals = processor.receiver.arrivals;
        QVERIFY(arrivals.size() >= 2);
        QVERIFY(arrivals.last().atMs - arrivals.first().atMs >= 35);
    }

    // Once the console begins to close, the second frame of a tick stays home.
    void closingStopsBeforeTheNextFrame()
    {
        TimingFixture f;
        f.setSchedule("12:00", "12:00", 0);
        f.pressOk("0 11:59:59.000");
        QObject context;
        connect(spliceLink, &Communication::sendComData, &context, [] { GlobalObject::abortWaits(); });
        QVERIFY(f.tick("0 12:00:00.300"));
        QCOMPARE(f.takeReports(), QStringList{onFrame});
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestTimedPower)
#include "tst_timedpower.moc"
