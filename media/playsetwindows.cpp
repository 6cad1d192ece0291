/*
 * Runs the playback control window, where each control sends one virtual-key command. The table
 * pairs each control's object name with what is sent for it. The constructor hands the table to a
 * KeyPanel, which finds each control by name under this window and connects its clicked signal to
 * one shared slot. That slot asks the panel which table entry the sender stands for and sends it.
 */
#include "playsetwindows.h"

#include "ui_playsetwindows.h"
#include "windowpattern.h"

namespace {
// Every control sends the virtual-key command with one key code; the option
// names are spelled as the command table keeps them.
const VirtualKey playKeys[] = {
    {"cycle_btn", "vir_control", "21", true, 0},
    {"manual_btn", "vir_control", "20", true, 0},
    {"pic_rbtn", "vir_control", "picture_model", false, 0},
    {"video_rbtn", "vir_control", "video_model", false, 0},
    {"bvp_rbtn0", "vir_control", "50", true, 0},
    {"bvp_rbtn1", "vir_control", "51", true, 0},
    {"bvp_rbtn2", "vir_control", "52", true, 0},
    {"bvp_rbtn3", "vir_control", "53", true, 0},
    {"deg_rbtn0", "vir_control", "deg0", false, 0},
    {"deg_rbtn1", "vir_control", "deg1", false, 0},
    {"deg_rbtn2", "vir_control", "deg2", false, 0},
    {"deg_rbtn3", "vir_control", "deg3", false, 0},
    {"no1_btn", "vir_control", "31", true, 0},
    {"no2_btn", "vir_control", "32", true, 0},
    {"no3_btn", "vir_control", "33", true, 0},
    {"no4_btn", "vir_control", "34", true, 0},
    {"no5_btn", "vir_control", "35", true, 0},
    {"no6_btn", "vir_control", "36", true, 0},
    {"no7_btn", "vir_control", "37", true, 0},
    {"auto_btn", "vir_control", "30", true, 0},
    {"up_btn", "vir_control", "vup", false, 0},
    {"down_btn", "vir_control", "vdown", false, 0},
    {"left_btn", "vir_control", "vleft", false, 0},
    {"right_btn", "vir_control", "vrigth", false, 0},
    {"enter_btn", "vir_control", "venter", false, 0},
    {"play_btn", "vir_control", "vpaly", false, 0},
    {"pause_btn", "vir_control", "vpause", false, 0},
    {"pre_btn", "vir_control", "vpre", false, 0},
    {"next_btn", "vir_control", "vnext", false, 0},
    {"exit_btn", "vir_control", "vexit", false, 0},
};
} // namespace

PlaySetWindows::PlaySetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::PlaySetWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
    // Must come after setupUi, because the controls are looked up by object name under this
    // window. The table is static, so the entry pointers the panel stores stay valid for the
    // window's lifetime.
    keyPanel.connectKeys(this, playKeys, this, &PlaySetWindows::sendInstructionOperation);
}

PlaySetWindows::~PlaySetWindows()
{
    delete ui;
}

// A radio button sends its code on every click, also when already checked.
void PlaySetWindows::sendInstructionOperation()
{
    // A sender that is not in the table, or a direct call with no sender, gives null and sends
    // nothing.
    if (const VirtualKey *key = keyPanel.keyOf(sender()))
        sendVirtualKey(*key);
}

void PlaySetWindows::changeEvent(QEvent *event)
{
    // Only the texts are retranslated; the controls and their connections stay as they are, so the
    // key table still applies.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
