#ifndef SAMPLECONTROL_H
#define SAMPLECONTROL_H

#include <QColor>
#include <QImage>
#include <QWidget>

namespace Ui {
class SampleControl;
}

// Colour calibration of one unit against another from a photograph of the
// wall: a standard sample, locked, then a contrast sample on the unit to
// correct; Calibration sends that unit the three channel differences.
class SampleControl : public QWidget
{
    Q_OBJECT
public:
    explicit SampleControl(QWidget *parent = nullptr);
    ~SampleControl() override;

public slots:
    // Redraws picture and guide grid (rows or columns changed).
    void updateSubline();
    // Reset: drops both samples and the lock; the picture stays.
    void clearFlag();
    void updateLock();
    // Calibration: the three frames for the unit under the contrast sample.
    void sendInstructionOperation();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool openImage();
    void paintDrawboard(int gridRows, int gridColumns);
    void initForm();
    void initConnections();
    int rows() const;
    int columns() const;
    void fitToBoard(int gridRows, int gridColumns);
    void takeSample(const QPoint &position);
    void setLockLook(bool showLocked);

    Ui::SampleControl *ui;
    int cellWidth = 1;
    int cellHeight = 1;
    // The loaded picture, and the copy scaled from it to the drawboard's size
    // that is drawn and sampled: one of its pixels is one pixel of the board.
    QImage original;
    QImage image;
    bool locked = false;
    QColor standard;
    bool standardTaken = false;
    int contrastRow = 0;
    int contrastColumn = 0;
    QColor contrast;
    bool contrastTaken = false;
};

#endif // SAMPLECONTROL_H
