/*
 * Calibrates one unit's colour from a photo of the wall: the user opens a picture, splits it into
 * a rows-by-columns grid with two combo boxes, and clicks it to take a standard sample, then,
 * after locking, a contrast sample whose cell gives the unit's column and row. The drawboard is
 * painted and clicked only through this widget's event filter, which draws a copy of the picture
 * scaled to the board with dashed guide lines. Calibration passes both colours and that cell to
 * calibrationFrameTexts and sends the frames in order.
 */
#include "samplecontrol.h"

#include "calibrationframes.h"
#include "communication.h"
#include "picturefile.h"
#include "sendsequence.h"
#include "ui_samplecontrol.h"
#include "windowpattern.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {

const char *const lockedLook = "background:url(':/images/staticfile/images/lock.png') no-repeat center;border:none";
const char *const unlockedLook =
    "background:url(':/images/staticfile/images/unlock.png') no-repeat center;border:none";
const char *const strawPicture = ":/images/staticfile/images/straw.png";
// Camera files on Linux often carry upper-case extensions.
const char *const imageFilter = "Images(*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)";

// A copy of the application palette with the given colour as Window brush in every group; the
// labels show it because initForm turns on their autoFillBackground.
QPalette swatchPalette(const QColor &colour)
{
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(colour, Qt::SolidPattern));
    return palette;
}

} // namespace

SampleControl::SampleControl(QWidget *parent) : QWidget(parent), ui(new Ui::SampleControl)
{
    ui->setupUi(this);
    initForm();
    initConnections();
}

SampleControl::~SampleControl()
{
    delete ui;
}

void SampleControl::initForm()
{
    cellWidth = 1;
    cellHeight = 1;
    locked = false;
    standardTaken = false;
    contrastTaken = false;
    ui->color_label->setAutoFillBackground(true);
    ui->color_label_2->setAutoFillBackground(true);
    ui->drawboard->installEventFilter(this);
    // The lock button stays hidden until a first standard sample is taken.
    ui->lockBtn->hide();
    setLockLook(false);
    setUpToolWindow(this, ui->close_pbtn);
}

void SampleControl::initConnections()
{
    connect(ui->openBtn, &QPushButton::clicked, this, &SampleControl::openImage);
    connect(ui->reBtn_3, &QPushButton::clicked, this, &SampleControl::clearFlag);
    connect(ui->lockBtn, &QPushButton::clicked, this, &SampleControl::updateLock);
    connect(ui->cbBtn_2, &QPushButton::clicked, this, &SampleControl::sendInstructionOperation);
    for (QComboBox *box : {ui->comboBox, ui->comboBox_2})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SampleControl::updateSubline);
}

int SampleControl::rows() const
{
    // Combo index 0 means one row, so index 3 gives 4 rows.
    return ui->comboBox->currentIndex() + 1;
}

int SampleControl::columns() const
{
    return ui->comboBox_2->currentIndex() + 1;
}

void SampleControl::setLockLook(bool showLocked)
{
    ui->lockBtn->setStyleSheet(QString::fromLatin1(showLocked ? lockedLook : unlockedLook));
}

void SampleControl::updateSubline()
{
    ui->drawboard->update();
}

void SampleControl::updateLock()
{
    locked = !locked;
    setLockLook(locked);
}

void SampleControl::clearFlag()
{
    locked = false;
    standardTaken = false;
    contrastTaken = false;
    ui->lockBtn->hide();
    setLockLook(false);
    // The labels go back to the application palette, dropping the sample colours.
    ui->color_label->setPalette(QApplication::palette());
    ui->color_label_2->setPalette(QApplication::palette());
}

bool SampleControl::openImage()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Choose Image"), QString(), QString::fromLatin1(imageFilter));
    if (path.isEmpty()) {
        qDebug() << "Open Image failed!";
        return false;
    }
    // Once a file is chosen the previous picture is replaced even when the new one fails to load,
    // which leaves the board white on its next paint.
    original = PictureFile(path).read();
    // The copy is scaled afresh from the new picture.
    image = QImage();
    if (original.isNull()) {
        qDebug() << "Image failed to load!";
        return false;
    }
    updateSubline();
    return true;
}

// Example: a 400 by 300 board with 3 columns and 4 rows gives cells of 133 by 75 pixels, leaving a
// one-pixel strip at the right that no cell covers.
void SampleControl::fitToBoard(int gridRows, int gridColumns)
{
    const QSize board = ui->drawboard->size();
    // A board narrower than its column count still has cells of one pixel.
    cellWidth = qMax(1, board.width() / gridColumns);
    cellHeight = qMax(1, board.height() / gridRows);
    if (original.isNull() || board.isEmpty()) {
        image = QImage();
        return;
    }
    // Scaled from the original each time the board's size changes, so a
    // resize never degrades the picture.
    if (image.size() != board)
        image = original.scaled(board, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void SampleControl::paintDrawboard(int gridRows, int gridColumns)
{
    fitToBoard(gridRows, gridColumns);
    const int w = ui->drawboard->width();
    const int h = ui->drawboard->height();
    // Painting on the drawboard here is allowed because this runs inside the board's own Paint
    // event, passed on by eventFilter.
    QPainter painter(ui->drawboard);
    // The board's own painting never runs, its white included.
    painter.fillRect(0, 0, w, h, Qt::white);
    if (!image.isNull())
        painter.drawImage(0, 0, image);

    QPen pen;
    pen.setColor(QColor(132, 223, 223, 255));
    pen.setDashPattern({3, 5});
    painter.setPen(pen);
    // Only the inner lines are drawn: rows minus one horizontals at multiples of cellHeight and
    // columns minus one verticals at multiples of cellWidth; the board's edges get none.
    for (int i = 1; i < gridRows; ++i)
        painter.drawLine(0, i * cellHeight, w, i * cellHeight);
    for (int i = 1; i < gridColumns; ++i)
        painter.drawLine(i * cellWidth, 0, i * cellWidth, h);
}

void SampleControl::takeSample(const QPoint &position)
{
    if (original.isNull())
        return;
    const int gridRows = rows();
    const int gridColumns = columns();
    // Recomputed here so the cells match the current combo boxes and board size even when no paint
    // has run since either changed.
    fitToBoard(gridRows, gridColumns);
    // Only a pixel of the picture inside the whole cells addresses a unit; a
    // release beyond the board or in the strip the cells leave takes nothing.
    const QRect grid(0, 0, gridColumns * cellWidth, gridRows * cellHeight);
    if (image.isNull() || !image.rect().contains(position) || !grid.contains(position))
        return;

    const QColor colour = image.pixelColor(position);
    // Unlocked, each click replaces the standard sample; locked, each click replaces the contrast
    // sample and leaves the standard as it is.
    if (!locked) {
        ui->lockBtn->show();
        ui->color_label->setPalette(swatchPalette(colour));
        standard = colour;
        standardTaken = true;
    } else {
        ui->color_label_2->setPalette(swatchPalette(colour));
        // Row and column count from 1: with 133 by 75 cells, a release at x 300, y 80 gives column
        // 3, row 2.
        contrastRow = position.y() / cellHeight + 1;
        contrastColumn = position.x() / cellWidth + 1;
        contrast = colour;
        contrastTaken = true;
    }
}

void SampleControl::sendInstructionOperation()
{
    // Without both samples nothing is sent.
    if (!standardTaken || !contrastTaken)
        return;
    const QStringList frames = calibrationFrameTexts(contrastColumn, contrastRow, standard, contrast);
    SendSequence sequence;
    for (const QString &frame : frames) {
        if (!sequence.live())
            return;
        spliceLink->sendCommand(Communication::hexToBytes(frame), frame, 50);
    }
}

bool SampleControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->drawboard)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        paintDrawboard(rows(), columns());
        break;
    case QEvent::Enter: {
        const QPixmap straw(QString::fromLatin1(strawPicture));
        // The straw cursor is set on the whole window, with its hotspot 4 pixels in from the
        // picture's left and bottom edges; Leave puts the arrow back.
        setCursor(QCursor(straw, 4, straw.height() - 4));
        break;
    }
    case QEvent::Leave:
        setCursor(Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonRelease:
        // A sample is taken on release, not on press.
        takeSample(static_cast<QMouseEvent *>(event)->pos());
        break;
    default:
        break;
    }
    // All of the board's drawing and mouse handling is the window's.
    return true;
}

void SampleControl::keyPressEvent(QKeyEvent *event)
{
    // Alt repaints the board; no key, Alt included, reaches QWidget's own handler.
    if (event->key() == Qt::Key_Alt)
        updateSubline();
}

void SampleControl::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Re-captioning refills the combo boxes; the grid stays as chosen.
    const int rowIndex = ui->comboBox->currentIndex();
    const int columnIndex = ui->comboBox_2->currentIndex();
    ui->retranslateUi(this);
    // A restored index that differs from the refilled one emits currentIndexChanged and so
    // repaints the board through updateSubline.
    ui->comboBox->setCurrentIndex(rowIndex);
    ui->comboBox_2->setCurrentIndex(columnIndex);
}
