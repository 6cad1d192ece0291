/*
 * A panel of fixed processor test buttons: a click looks up the pressed button's steps by object
 * name and sends them in order, each frame as hex bytes through spliceLink and each pause through
 * a SendSequence that may end the run early.
 */
#include "factorytest.h"

#include "communication.h"
#include "factoryframes.h"
#include "sendsequence.h"
#include "ui_factorytest.h"
#include "windowpattern.h"

FactoryTest::FactoryTest(QWidget *parent) : QWidget(parent), ui(new Ui::FactoryTest)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
    // All eight buttons share one slot, which tells them apart by object name.
    for (QPushButton *button : {ui->hdmi_btn, ui->dvi_btn, ui->vga_btn, ui->av_btn, ui->bgTest_btn,
                                ui->factoryReset_btn, ui->auto_color_btn, ui->auto_pos_btn})
        connect(button, &QPushButton::clicked, this, &FactoryTest::sendInstructionOperation);
}

FactoryTest::~FactoryTest()
{
    delete ui;
}

void FactoryTest::sendInstructionOperation()
{
    // Only the panel's own buttons send; any other caller gets nothing.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button || !isAncestorOf(button))
        return;
    SendSequence sequence;
    for (const FactoryStep &step : factoryTestSteps(button->objectName())) {
        // An empty frame text marks a pause; a false return from wait drops the remaining steps.
        if (step.frame.isEmpty()) {
            if (!sequence.wait(step.pauseMs))
                return;
            continue;
        }
        if (!sequence.live())
            return;
        spliceLink->sendCommand(Communication::hexToBytes(step.frame), step.frame, 50);
    }
}
