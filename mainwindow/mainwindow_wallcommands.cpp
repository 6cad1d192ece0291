/*
 * Turns the wall-command buttons and menu actions into processor frames. initCommandRoutes fills
 * two lookup tables keyed by the sending object. A simple route holds a command key, an option
 * key, a selector and a literal flag. A radio route holds a command key and the radio buttons
 * whose checked one picks the option. sendInstructionOperation is the slot for all of these
 * sources: it handles power-on, address set and power management first, then looks in the radio
 * table and then the simple table, maps keys to codes through commandTable and calls
 * sendWallCommand. Sends of several frames stop early once SendSequence no longer reports live.
 */
#include "tq5500_windows.h"

#include "addresssteps.h"
#include "communication.h"
#include "globalobject.h"
#include "hexcodec.h"
#include "matrixconfigurationwindows.h"
#include "sendsequence.h"
#include "ui_tq5500_windows.h"

#include <QAction>

void TQ5500_Windows::initCommandRoutes()
{
    // Each entry is {command key, option key, selector, literal}. The keys are names looked up in
    // commandTable at send time. Only manyScreensAction sets literal, so its "02" goes out as
    // written. The address buttons getnum and lookadd are the only ones with a nonzero selector, 3
    // and 4.
    const QList<QPair<const QObject *, WallCommandRoute>> simple = {
        {ui->off_btn, {"on_off", "pow_off", 0, false}},
        {ui->getnum_btn1, {"get_address", "get", 3, false}},
        {ui->lookadd_btn1, {"look_address", "look", 4, false}},
        {ui->lock_btn1, {"address_set", "lock", 0, false}},
        {ui->unlock_btn1, {"address_set", "unlock", 0, false}},
        {ui->software_btn, {"version", "versonnum", 0, false}},
        {ui->pupdate_btn, {"package_updated", "update", 0, false}},
        {ui->age_open, {"aging_off_on", "aging_open", 0, false}},
        {ui->age_close, {"aging_off_on", "aging_close", 0, false}},
        {ui->logo_open, {"logo_off_on", "logoopen", 0, false}},
        {ui->logo_close, {"logo_off_on", "logoclose", 0, false}},
        {ui->joinmodel_btn, {"logo_model", "joinmodel", 0, false}},
        {ui->alonemodel_btn, {"logo_model", "alonemodel", 0, false}},
        {ui->amd_btn, {"amd_norm_card", "amd", 0, false}},
        {ui->common_btn, {"amd_norm_card", "common", 0, false}},
        {stillAction, {"still", "adjust", 0, false}},
        {localSaveAction, {"save", "adjust", 0, false}},
        {blackScreenAction, {"no_signal_black", "black", 0, false}},
        {blueScreenAction, {"no_signal_blue", "blue", 0, false}},
        {modeOpenAction, {"aging_off_on", "aging_open", 0, false}},
        {modeOffAction, {"aging_off_on", "aging_close", 0, false}},
        {positiveAction, {"image_pos_rev", "positive", 0, false}},
        {inverseAction, {"image_pos_rev", "inverse", 0, false}},
        {updateAction, {"package_updated", "update", 0, false}},
        {mode2kAction, {"splicing_patterns", "2k", 0, false}},
        {mode4kAction, {"splicing_patterns", "4k", 0, false}},
        {manyScreensAction, {"splicing_patterns", "02", 0, true}},
    };
    // insert replaces an existing key, so a source listed twice keeps only its last route.
    // age_open and modeOpenAction are separate keys that share one route.
    for (const auto &route : simple)
        wallCommandRoutes.insert(route.first, route.second);

    // The fan's manual mode sends its two speeds as well; sendInstructionOperation handles it.
    radioCommandRoutes.insert(ui->fan_apply, {"ft_control",
                                              {{ui->fan_open, "open"}, {ui->fan_close, "close"}, {ui->fan_auto, "auto"}}});
    // For each apply button, the option comes from whichever listed radio button is checked at
    // send time.
    radioCommandRoutes.insert(ui->ti_apply, {"ti_mode_aj", {{ui->ti0_btn, "ti0"}, {ui->ti1_btn, "ti1"}}});
    radioCommandRoutes.insert(ui->group_apply, {"ab_group_aj", {{ui->agroup_btn, "agroup"}, {ui->bgroup_btn, "bgroup"}}});
    radioCommandRoutes.insert(ui->ad_apply, {"eight_ten_bit", {{ui->eightbit_btn, "8bit"}, {ui->tenbit_btn, "10bit"}}});
}

void TQ5500_Windows::sendWallCommand(const QString &command, const QString &data, bool perUnit, int selector,
                                     int waitMs)
{
    // An empty command or data drops the call silently: no frame and no message.
    if (command.isEmpty() || data.isEmpty())
        return;
    // perUnit and selector go unchanged to buildSpliceCommand. The resulting frame list is sent
    // with the caller's wait.
    spliceLink->sendCommandList(spliceLink->buildSpliceCommand(command, data, perUnit, selector), waitMs, false);
}

void TQ5500_Windows::sendInstructionOperation()
{
    const QObject *source = sender();
    // The default wait for each command is 200 ms in network mode and 50 ms otherwise. Only
    // delayed power-on uses a different wait.
    const int linkWait = networkMode ? 200 : 50;
    // Maps a key name to its code with commandTable.value.
    const auto code = [](const char *name) { return commandTable.value(QLatin1String(name)); };

    if (source == ui->on_btn) {
        // Selector 2 when the 4K option is checked, otherwise 0.
        const int selector = ui->_4k_btn->isChecked() ? 2 : 0;
        // Delayed power-on sends per unit and waits set_sec seconds, so 3 becomes 3000 ms. Without
        // the delay, perUnit is false and the link wait applies.
        if (ui->retard_btn->isChecked())
            sendWallCommand(code("on_off"), code("pow_on"), true, selector, ui->set_sec->value() * 1000);
        else
            sendWallCommand(code("on_off"), code("pow_on"), false, selector, linkWait);
        return;
    }
    if (source == ui->setadder_btn1) {
        sendAddressSet(linkWait);
        return;
    }
    // Power management skips commandTable and sends one of two fixed hex frames through
    // sendPowerManagementFrame.
    if (source == powerOnAction || source == powerOffAction) {
        sendPowerManagementFrame(source == powerOnAction ? "AA8800008300000000000000000000B5"
                                                         : "AA8800008300010000000000000000B6");
        return;
    }
    // Radio routes are checked before simple ones. The apply buttons are only in the radio table.
    const auto radio = radioCommandRoutes.constFind(source);
    if (radio != radioCommandRoutes.constEnd()) {
        for (const auto &option : radio->options) {
            // Options are scanned in list order and the first checked one is sent. Its code is
            // looked up like any key.
            if (static_cast<const QAbstractButton *>(option.first)->isChecked()) {
                sendWallCommand(code(radio->command), code(option.second), false, 0, linkWait);
                return;
            }
        }
        // Reached only when none of the listed fan options is checked. With fan_manual checked,
        // three frames with the ft_control code go out: the manual code, then speed 1 and speed 2
        // as hex byte text from HexCodec::hexByteText. With nothing checked, nothing is sent.
        if (source == ui->fan_apply && ui->fan_manual->isChecked()) {
            const QString fan = code("ft_control");
            const QStringList data = {code("manual"), HexCodec::hexByteText(ui->fan_sp1->value()),
                                      HexCodec::hexByteText(ui->fan_sp2->value())};
            // Once the console begins to close, the speeds still to come stay unsent.
            const SendSequence sequence;
            for (const QString &value : data) {
                if (!sequence.live())
                    return;
                sendWallCommand(fan, value, false, 0, linkWait);
            }
        }
        return;
    }
    // A source in neither table and none of the cases above sends nothing.
    const auto route = wallCommandRoutes.constFind(source);
    if (route != wallCommandRoutes.constEnd()) {
        // A literal option is sent as its own text; otherwise the option is a key looked up in
        // commandTable.
        const QString data = route->literalData ? QString::fromLatin1(route->option) : code(route->option);
        sendWallCommand(code(route->command), data, false, route->selector, linkWait);
    }
}

void TQ5500_Windows::sendAddressSet(int linkWait)
{
    // The sequence frame selects the unit the later frames act on, so a number
    // that does not fit its frame field refuses the whole set. An empty or
    // non-numeric field counts as 0.
    AddressNumbers numbers;
    numbers.sequence = addressFieldNumber(ui->num_le1->text());
    // The identifier is used only when its field is both filled and enabled. checkStatusChanged
    // enables the field from checkBox.
    numbers.withIdentifier = !ui->num_le_2->text().isEmpty() && ui->num_le_2->isEnabled();
    // Parsed even when it is not used; withIdentifier alone decides whether it counts.
    numbers.identifier = addressFieldNumber(ui->num_le_2->text());
    numbers.row = addressFieldNumber(ui->x_le1->text());
    numbers.column = addressFieldNumber(ui->y_le1->text());
    QString refusal;
    // An empty step list means the set was refused, and refusal holds the reason shown below.
    const QList<SpliceStep> steps = addressSetSteps(numbers, &refusal);
    if (steps.isEmpty()) {
        showRefusal(QStringLiteral("address set: ") + refusal);
        return;
    }
    const SendSequence sequence;
    for (const SpliceStep &step : steps) {
        if (!sequence.live())
            return;
        // Identifier steps always wait 50 ms. The other steps wait the link wait, which is 200 ms
        // in network mode.
        sendSpliceStep(step, step.role == QLatin1String("identifier") ? 50 : linkWait);
    }
}

void TQ5500_Windows::sendPowerManagementFrame(const char *hexFrame)
{
    // Switches the link to 115200 baud for this one frame, waits 100 ms, then sets 9600. The rate
    // is set back to 9600 whatever it was before the call.
    const QString text = QString::fromLatin1(hexFrame);
    spliceLink->setBaudRate(115200);
    spliceLink->sendCommand(Communication::hexToBytes(text), text, 100);
    spliceLink->setBaudRate(9600);
}

void TQ5500_Windows::CheckStatus(int status)
{
    // The delay box enables or disables the seconds field and its label. A partially checked state
    // leaves both as they are.
    if (sender() == ui->retard_btn && status != Qt::PartiallyChecked) {
        ui->set_sec->setEnabled(status == Qt::Checked);
        ui->sec_lb->setEnabled(status == Qt::Checked);
    } else if (sender() == ui->link_cb) {
        // Any state other than unchecked counts as linked here, unlike the delay box above.
        const bool linked = status != Qt::Unchecked;
        ui->matrix_type_cb->setEnabled(linked);
        ui->linktitle_lb->setVisible(linked);
        ui->linktitle_lb_2->setVisible(linked);
        if (linked)
            ui->linktitle_lb_2->setText(matrixSetWindow->modelName(ui->signal_type_cb->currentText()));
    }
}

void TQ5500_Windows::RadioStatus()
{
    if (sender() != ui->fan_manual)
        return;
    // toggled fires both when the button is checked and when it is unchecked, so the two speed
    // boxes follow fan_manual both ways.
    ui->fan_sp1->setEnabled(ui->fan_manual->isChecked());
    ui->fan_sp2->setEnabled(ui->fan_manual->isChecked());
}

void TQ5500_Windows::checkStatusChanged(int states)
{
    // A partially checked state leaves the identifier field as it is.
    if (states != Qt::PartiallyChecked)
        ui->num_le_2->setEnabled(states == Qt::Checked);
}

