/*
 * Builds the virtual remote, whose buttons each send one key's frame on the processor link.
 * KeyPanel connects every control named in the table to the single slot below; the slot finds the
 * pressed control's row again and passes it to sendVirtualKey. ON differs from the other rows in
 * its command name and selector.
 */
#include "remotecontrolwindows.h"

#include "ui_remotecontrol.h"
#include "windowpattern.h"

namespace {
// ON is the wall's own power-on for all units; OFF is the remote's power key
// for the selected units only.
const VirtualKey remoteKeys[] = {
    {"off_btn", "vir_control", "vpower", false, 0},
    {"on_btn", "on_off", "pow_on", false, 2},
    {"adjust_btn", "vir_control", "vadjust", false, 0},
    {"mode_btn", "vir_control", "vmode", false, 0},
    {"up_btn", "vir_control", "vup", false, 0},
    {"menu_btn", "vir_control", "vmenu", false, 0},
    {"left_btn", "vir_control", "vleft", false, 0},
    {"enter_btn", "vir_control", "venter", false, 0},
    {"right_btn", "vir_control", "vrigth", false, 0},
    {"down_btn", "vir_control", "vdown", false, 0},
    {"exit_btn", "vir_control", "vexit", false, 0},
    {"play_btn", "vir_control", "vpaly", false, 0},
    {"pause_btn", "vir_control", "vpause", false, 0},
    {"pre_btn", "vir_control", "vpre", false, 0},
    {"next_btn", "vir_control", "vnext", false, 0},
};
} // namespace

RemoteControlWindows::RemoteControlWindows(QWidget *parent) : QWidget(parent), ui(new Ui::RemoteControl)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
    // The slot identifies the key from sender(), so only signals from the controls connected here
    // lead to a send.
    keyPanel.connectKeys(this, remoteKeys, this, &RemoteControlWindows::sendInstructionOperation);
}

RemoteControlWindows::~RemoteControlWindows()
{
    delete ui;
}

void RemoteControlWindows::sendInstructionOperation()
{
    // Nothing is sent when keyOf finds no key for the sender.
    if (const VirtualKey *key = keyPanel.keyOf(sender()))
        sendVirtualKey(*key);
}

void RemoteControlWindows::changeEvent(QEvent *event)
{
    // The language change is consumed here after the form's texts are rebuilt, so the base class
    // does not see it.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
