#include "timingsetwindows.h"

#include "communication.h"
#include "configfile.h"
#include "globalobject.h"
#include "sendsequence.h"
#include "ui_timingsetwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QListView>
#include <QTimerEvent>

namespace {
const QString groupName = QStringLiteral("TimingConfig");
constexpr int tickMs = 1000;
constexpr int powerWaitMs = 50;
// Frames of the schedule go to every unit, "11" to "FF", whatever is selected.
constexpr int allUnitsSelector = 1;
constexpr int onceIndex = 1;
} // namespace

TimingSetWindows::TimingSetWindows(QWidget *parent)
    : QWidget(parent), ui(new Ui::TimingSetWindows), clock([] { return QDateTime::currentDateTime(); })
{
    ui->setupUi(this);
    initForm();
    initConnections();
    readSettings();
}

TimingSetWindows::~TimingSetWindows()
{
    delete ui;
}

void TimingSetWindows::setClock(Clock newClock)
{
    clock = std::move(newClock);
}

void TimingSetWindows::initForm()
{
    timerId = 0;
    ui->model_cb->setView(new QListView);
    setUpToolWindow(this, ui->close_pbtn);
}

void TimingSetWindows::initConnections()
{
    connect(ui->close_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->starttime_btn, &QPushButton::clicked, this, &TimingSetWindows::applyTiming);
    connect(ui->on_off_btn, &QCheckBox::stateChanged, this, &TimingSetWindows::switchStateChanged);
}

// Runs after the connections, so a stored "Switch" of 1 also enables the
// controls; the schedule itself is armed only by "OK".
void TimingSetWindows::readSettings()
{
    const std::unique_ptr<QSettings> settings = openConfigGroupForReading(groupName);
    if (!settings)
        return;
    // A repeat type outside the list falls back to the first, "Everyday".
    const int model = storedNumber(settings->value(QStringLiteral("Model")));
    ui->model_cb->setCurrentIndex(model >= 0 && model < ui->model_cb->count() ? model : 0);
    // The spin boxes clamp stored values to their ranges.
    ui->bhour_sb->setValue(storedNumber(settings->value(QStringLiteral("StartHour"))));
    ui->bminute_sb->setValue(storedNumber(settings->value(QStringLiteral("StartMin"))));
    ui->shour_sb->setValue(storedNumber(settings->value(QStringLiteral("EndHour"))));
    ui->smimute_sb->setValue(storedNumber(settings->value(QStringLiteral("EndMin"))));
    const int on = storedNumber(settings->value(QStringLiteral("Switch")));
    if (on == 0 || on == 1)
        ui->on_off_btn->setChecked(on == 1);
}

void TimingSetWindows::writeSettings()
{
    const std::unique_ptr<QSettings> settings = openConfigGroupForWriting(groupName);
    if (!settings)
        return;
    settings->setValue(QStringLiteral("Model"), ui->model_cb->currentIndex());
    settings->setValue(QStringLiteral("StartHour"), ui->bhour_sb->value());
    settings->setValue(QStringLiteral("StartMin"), ui->bminute_sb->value());
    settings->setValue(QStringLiteral("EndHour"), ui->shour_sb->value());
    settings->setValue(QStringLiteral("EndMin"), ui->smimute_sb->value());
    settings->setValue(QStringLiteral("Switch"), ui->on_off_btn->isChecked() ? 1 : 0);
}

void TimingSetWindows::switchStateChanged(int state)
{
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    const bool enabled = state == Qt::Checked;
    for (QWidget *control : std::initializer_list<QWidget *>{ui->model_cb, ui->bhour_sb, ui->bminute_sb,
                                                             ui->shour_sb, ui->smimute_sb})
        control->setEnabled(enabled);
}

// "OK" arms a schedule that is not armed and disarms one that is, while
// "On/Off" is ticked; unticked it disarms. The window closes either way.
void TimingSetWindows::applyTiming()
{
    if (ui->on_off_btn->isChecked() && timerId == 0) {
        schedule.arm(clock());
        timerId = startTimer(tickMs);
    } else {
        disarm();
    }
    close();
}

void TimingSetWindows::disarm()
{
    if (timerId != 0)
        killTimer(timerId);
    timerId = 0;
}

void TimingSetWindows::timerEvent(QTimerEvent *event)
{
    if (timerId == 0 || event->timerId() != timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // The controls are read at every tick: edits apply without "OK".
    const PowerSchedule::Times times{QTime(ui->bhour_sb->value(), ui->bminute_sb->value()),
                                     QTime(ui->shour_sb->value(), ui->smimute_sb->value())};
    const QList<PowerSchedule::Event> events = schedule.tick(clock(), times);

    SendSequence sequence;
    for (PowerSchedule::Event powerEvent : events) {
        if (!sequence.live())
            return;
        sendPower(powerEvent);
        // A frame counts as sent also when the links are closed.
        if (schedule.markSent(powerEvent) && ui->model_cb->currentIndex() == onceIndex) {
            disarm();
            return;
        }
    }
}

void TimingSetWindows::sendPower(PowerSchedule::Event event)
{
    const QString command = commandTable[QStringLiteral("on_off")];
    const QString data = commandTable[event == PowerSchedule::PowerOn ? QStringLiteral("pow_on")
                                                                      : QStringLiteral("pow_off")];
    const QList<QByteArray> frames = spliceLink->buildSpliceCommand(command, data, false, allUnitsSelector);
    spliceLink->sendCommandList(frames, powerWaitMs, false);
}

void TimingSetWindows::closeEvent(QCloseEvent *event)
{
    writeSettings();
    event->accept();
}

void TimingSetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const int index = ui->model_cb->currentIndex();
        ui->retranslateUi(this);
        ui->model_cb->setCurrentIndex(index);
    } else {
        QWidget::changeEvent(event);
    }
}
