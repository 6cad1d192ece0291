/*
 * A small dialog that edits one name. setCurrentName fills the field and selects its text. The
 * modify button emits setname with the text and closes the dialog, while cancel closes it without
 * emitting anything.
 */
#include "changenamewindows.h"

#include "ui_changenamewindows.h"
#include "windowpattern.h"

ChangeNameWindows::ChangeNameWindows(QWidget *parent) : QWidget(parent), ui(new Ui::ChangeNameWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
    connect(ui->modify_btn, &QPushButton::clicked, this, &ChangeNameWindows::modifyOk);
    connect(ui->cancle_btn, &QPushButton::clicked, this, &QWidget::close);
}

ChangeNameWindows::~ChangeNameWindows()
{
    delete ui;
}

void ChangeNameWindows::setCurrentName(const QString &name)
{
    ui->chname_le->setText(name);
    // Selecting the whole text lets the first keystroke replace the old name.
    ui->chname_le->selectAll();
    ui->chname_le->setFocus();
}

void ChangeNameWindows::modifyOk()
{
    emit setname(ui->chname_le->text());
    close();
}

void ChangeNameWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
