#include "matrixconfigurationwindows.h"

#include "ui_matrixconfigurationwindows.h"
#include "windowpattern.h"

MatrixConfigurationWindows::MatrixConfigurationWindows(QWidget *parent)
    : QWidget(parent), ui(new Ui::MatrixConfigurationWindows)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

MatrixConfigurationWindows::~MatrixConfigurationWindows()
{
    delete ui;
}

void MatrixConfigurationWindows::setOutputTableSize(int rows, int columns)
{
    outputRows = rows;
    outputColumns = columns;
}

QString MatrixConfigurationWindows::modelName(const QString &) const
{
    return QString();
}

void MatrixConfigurationWindows::collectMatrixOutputs(const QStringList &)
{
}

void MatrixConfigurationWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
