#include "factorytest.h"

#include "ui_factorytest.h"
#include "windowpattern.h"

FactoryTest::FactoryTest(QWidget *parent) : QWidget(parent), ui(new Ui::FactoryTest)
{
    ui->setupUi(this);
    setUpToolWindow(this, ui->close_pbtn);
}

FactoryTest::~FactoryTest()
{
    delete ui;
}
