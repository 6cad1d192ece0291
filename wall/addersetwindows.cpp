/*
 * Sends address commands to the wall's units. Four buttons each send one fixed frame, with the
 * command and option looked up by name in commandTable. The set button instead reads the four
 * number fields and passes them to addressSetSteps. It then either sends the resulting frames or
 * emits commandRefused with the reason. The checkbox enables or disables the identifier field, and
 * so decides whether the identifier joins a set; its state is read from the config group at
 * construction and written back on close.
 */
#include "addersetwindows.h"

#include "addresssteps.h"
#include "configfile.h"
#include "globalobject.h"
#include "ui_addersetwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QRegExpValidator>

namespace {
// The checkbox state is stored as an int under this group and key: 0 for unchecked, 2 for checked.
const char *const settingsGroup = "Addr";
const char *const checkKey = "AddrCheck";

// A one-frame button: command and option names, and the address selector.
struct OneFrameButton
{
    const char *command;
    const char *option;
    int selector;
};
} // namespace

// readSettings runs after initConnections, so a stored check state goes through the stateChanged
// connection and enables or disables the identifier field.
AdderSetWindows::AdderSetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::AdderSetWindows)
{
    ui->setupUi(this);
    initForm();
    initConnections();
    initValidator();
    readSettings();
}

AdderSetWindows::~AdderSetWindows()
{
    delete ui;
}

void AdderSetWindows::showWindow()
{
    ui->num_le->setFocus();
    raise();
    show();
}

void AdderSetWindows::initForm()
{
    ui->num_le->setFocus();
    // This matches the identifier field to the form's default check state before any stored state
    // is loaded.
    ui->num_le_2->setEnabled(ui->checkBox->isChecked());
    setUpToolWindow(this, ui->close_pbtn);
}

void AdderSetWindows::initConnections()
{
    for (QPushButton *button : {ui->getnum_btn, ui->lookadd_btn, ui->lock_btn, ui->unlock_btn, ui->setadder_btn})
        connect(button, &QPushButton::clicked, this, &AdderSetWindows::sendInstructionOperation);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &AdderSetWindows::checkStatusChanged);
}

void AdderSetWindows::initValidator()
{
    // The pattern allows up to five decimal digits, so a field holds 0 to 99999, and empty is
    // allowed. Values above 65535 for sequence and identifier, or above 255 for row and column,
    // pass here and are refused later by addressSetSteps.
    fieldValidator = new QRegExpValidator(QRegExp(QStringLiteral("^\\d{0,5}$"), Qt::CaseSensitive), this);
    for (QLineEdit *field : {ui->num_le, ui->num_le_2, ui->x_le, ui->y_le})
        field->setValidator(fieldValidator);
}

void AdderSetWindows::sendInstructionOperation()
{
    // sender() tells which connected button fired. A direct call has no sender, matches no entry
    // and sends nothing.
    const QObject *source = sender();
    if (source == ui->setadder_btn) {
        sendAddressSet();
        return;
    }
    const QList<QPair<const QObject *, OneFrameButton>> buttons = {
        {ui->getnum_btn, {"get_address", "get", 3}},
        {ui->lookadd_btn, {"look_address", "look", 4}},
        {ui->lock_btn, {"address_set", "lock", 0}},
        {ui->unlock_btn, {"address_set", "unlock", 0}},
    };
    for (const auto &button : buttons) {
        if (button.first != source)
            continue;
        // Command and option both go through commandTable. For example, the lock button sends the
        // address_set entry as command, the lock entry as option, and selector 0.
        sendSpliceStep({commandTable[QLatin1String(button.second.command)],
                        commandTable[QLatin1String(button.second.option)], button.second.selector, QString()});
        return;
    }
}

void AdderSetWindows::sendAddressSet()
{
    AddressNumbers numbers;
    numbers.sequence = addressFieldNumber(ui->num_le->text());
    // The identifier joins only while its field is enabled and holds text. An empty enabled field
    // leaves it out instead of sending 0.
    numbers.withIdentifier = ui->num_le_2->isEnabled() && !ui->num_le_2->text().isEmpty();
    numbers.identifier = addressFieldNumber(ui->num_le_2->text());
    numbers.row = addressFieldNumber(ui->x_le->text());
    numbers.column = addressFieldNumber(ui->y_le->text());

    QString refusal;
    const QList<SpliceStep> steps = addressSetSteps(numbers, &refusal);
    // A successful set always holds at least the sequence, row and column frames, so an empty list
    // means a refusal.
    if (steps.isEmpty()) {
        emit commandRefused(QStringLiteral("address set: ") + refusal);
        return;
    }
    sendSpliceSteps(steps);
}

void AdderSetWindows::checkStatusChanged(int states)
{
    // PartiallyChecked leaves the field as it is.
    if (states == Qt::Unchecked)
        ui->num_le_2->setEnabled(false);
    else if (states == Qt::Checked)
        ui->num_le_2->setEnabled(true);
}

void AdderSetWindows::readSettings()
{
    const auto settings = openConfigGroupForReading(QLatin1String(settingsGroup));
    if (!settings)
        return;
    // A missing key reads as 0, unchecked. Only the box's own two states
    // count; any other value leaves the form's choice.
    const QVariant stored = settings->value(QLatin1String(checkKey));
    const int state = stored.isValid() ? storedNumber(stored, INT_MIN, INT_MAX, -1) : 0;
    if (state == Qt::Unchecked || state == Qt::Checked)
        ui->checkBox->setCheckState(Qt::CheckState(state));
}

void AdderSetWindows::writeSettings()
{
    const auto settings = openConfigGroupForWriting(QLatin1String(settingsGroup));
    if (!settings)
        return;
    // The state is saved as a plain int, which is the form readSettings accepts back.
    settings->setValue(QLatin1String(checkKey), int(ui->checkBox->checkState()));
}

void AdderSetWindows::closeEvent(QCloseEvent *event)
{
    // Settings are written on each close, before the event is accepted.
    writeSettings();
    event->accept();
}

void AdderSetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
