#include "picturecontrolwindows.h"

#include "ui_picturecontrolwindows.h"
#include "windowpattern.h"

PictureControlWindows::PictureControlWindows(QWidget *parent)
    : QWidget(parent), ui(new Ui::PictureControlWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

PictureControlWindows::~PictureControlWindows()
{
    delete ui;
}

void PictureControlWindows::setAddressRange(const QString &first, const QString &last)
{
    ui->showrange_lb->setText(QStringLiteral("%1,%2 ~ %3,%4")
                                  .arg(first.mid(0, 1), first.mid(1, 1), last.mid(0, 1), last.mid(1, 1)));
}

void PictureControlWindows::setResetEnabled(bool enabled)
{
    ui->reset_btn->setEnabled(enabled);
}

void PictureControlWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Re-captioning empties the range label; the addressed units have not changed.
        const QString range = ui->showrange_lb->text();
        ui->retranslateUi(this);
        ui->showrange_lb->setText(range);
    } else {
        QWidget::changeEvent(event);
    }
}
