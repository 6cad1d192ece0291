#ifndef FACTORYTEST_H
#define FACTORYTEST_H

#include <QWidget>

namespace Ui {
class FactoryTest;
}

// Fixed test frames for the processor. Its texts are Chinese in every
// language, so it has no language-change handling.
class FactoryTest : public QWidget
{
    Q_OBJECT
public:
    explicit FactoryTest(QWidget *parent = nullptr);
    ~FactoryTest() override;

public slots:
    // The frames of the pressed test button.
    void sendInstructionOperation();

private:
    Ui::FactoryTest *ui;
};

#endif // FACTORYTEST_H
