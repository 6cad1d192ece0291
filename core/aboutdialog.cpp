/*
 * Shows the about dialog as a tool window, turns its two query buttons into processorQuery signals
 * and keeps the "Up" check box mirrored in upCheckFlag. The box is restored from group "About"
 * when the dialog is built and saved when it closes, so upStatus answers from the stored state
 * even if the dialog is never shown.
 */
#include "aboutdialog.h"

#include "configfile.h"
#include "globalobject.h"
#include "ui_aboutdialog.h"
#include "windowpattern.h"

#include <QCloseEvent>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    upCheckFlag = false;
    setUpToolWindow(this, ui->close_pbtn);
    connect(ui->look_pbtn, &QPushButton::clicked, this, &AboutDialog::sendInstructionOperation);
    connect(ui->time_pbtn, &QPushButton::clicked, this, &AboutDialog::sendInstructionOperation);
    connect(ui->upCheck, &QCheckBox::stateChanged, this, &AboutDialog::updateUpStatus);
    // Runs after the stateChanged connection, so a restored Checked state goes through
    // updateUpStatus into upCheckFlag.
    readSettings();
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

bool AboutDialog::upStatus() const
{
    return upCheckFlag;
}

void AboutDialog::updateUpStatus(int status)
{
    upCheckFlag = status != Qt::Unchecked;
}

// The run-time query has no entry in the command table; the processor knows
// it only by these two codes.
void AboutDialog::sendInstructionOperation()
{
    if (sender() == ui->look_pbtn)
        emit processorQuery(commandTable.value(QStringLiteral("version")), commandTable.value(QStringLiteral("update")));
    else if (sender() == ui->time_pbtn)
        emit processorQuery(QStringLiteral("EB"), QStringLiteral("5B"));
}

void AboutDialog::readSettings()
{
    const auto settings = openConfigGroupForReading(QStringLiteral("About"));
    if (!settings)
        return;
    const int state = storedNumber(settings->value(QStringLiteral("UpCheck")));
    // Only 0 (Unchecked) or 2 (Checked) is applied; a stored 1 or any other number leaves the box
    // as the form set it.
    if (state == Qt::Unchecked || state == Qt::Checked)
        ui->upCheck->setCheckState(Qt::CheckState(state));
}

void AboutDialog::writeSettings()
{
    if (const auto settings = openConfigGroupForWriting(QStringLiteral("About")))
        settings->setValue(QStringLiteral("UpCheck"), int(ui->upCheck->checkState()));
}

void AboutDialog::closeEvent(QCloseEvent *event)
{
    writeSettings();
    event->accept();
}

void AboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
