#ifndef SAMPLECONTROL_H
#define SAMPLECONTROL_H

#include <QWidget>

namespace Ui {
class SampleControl;
}

// Colour calibration of one unit against another from a photograph of the wall.
class SampleControl : public QWidget
{
    Q_OBJECT
public:
    explicit SampleControl(QWidget *parent = nullptr);
    ~SampleControl() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::SampleControl *ui;
};

#endif // SAMPLECONTROL_H
