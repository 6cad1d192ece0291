/*
 * Runs the raw hex console: debugSend parses the typed pairs and writes them to spliceLink, whose
 * sendDebug signal comes back to showFeedback with the outcome. Input that fails to parse shows
 * the failure directly, without writing.
 */
#include "debugwindows.h"

#include "communication.h"
#include "hexpairs.h"
#include "ui_debugwindows.h"
#include "windowpattern.h"

DebugWindows::DebugWindows(QWidget *parent) : QWidget(parent), ui(new Ui::DebugWindows)
{
    ui->setupUi(this);
    ui->command_le->setFocus();
    setUpToolWindow(this, ui->close_pbtn);

    // There are two close buttons: setUpToolWindow wires close_pbtn, and close_btn is wired here.
    connect(ui->close_btn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->send_btn, &QPushButton::clicked, this, &DebugWindows::debugSend);
    connect(spliceLink, &Communication::sendDebug, this, &DebugWindows::showFeedback);
}

DebugWindows::~DebugWindows()
{
    delete ui;
}

void DebugWindows::showWindow()
{
    ui->command_le->setFocus(Qt::OtherFocusReason);
    raise();
    show();
}

void DebugWindows::showFeedback(bool ok)
{
    ui->result_tb->setPlainText(ok ? QStringLiteral("success!") : QStringLiteral("failed!"));
}

void DebugWindows::debugSend()
{
    // Taken as typed: blanks around the pairs are the operator's own spacing.
    const QString command = ui->command_le->text();
    if (command.isEmpty())
        return;
    QByteArray bytes;
    if (!parseHexPairs(command, &bytes)) {
        showFeedback(false);
        return;
    }
    // The link answers through sendDebug, which shows the word.
    spliceLink->writeDebugData(bytes);
}

void DebugWindows::changeEvent(QEvent *event)
{
    // A language switch rebuilds the form's texts; every other change event goes on to QWidget.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
