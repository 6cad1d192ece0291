/*
 * Builds a frameless prompt dialog whose title and text setMessage fills in; its close button and
 * OK button both close it, and it retranslates its form on a language change.
 */
#include "messagebox.h"

#include "globalobject.h"
#include "ui_messagebox.h"

MessageBox::MessageBox(QWidget *parent) : QDialog(parent), ui(new Ui::MessageBox)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The dialog has no frame, so this property marks it as one that may be moved.
    setProperty("CanMove", true);
    GlobalObject::setTitleButtonIcon(ui->close_pbtn, QStringLiteral("close"));
    connect(ui->close_pbtn, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->ok, &QPushButton::clicked, this, &QWidget::close);
}

MessageBox::~MessageBox()
{
    delete ui;
}

void MessageBox::setMessage(const QString &title, const QString &message)
{
    ui->label_title->setText(title);
    ui->text_lb->setText(message);
}

void MessageBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
