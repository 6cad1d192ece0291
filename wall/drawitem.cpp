/*
 * Paints a numbered tile over one of two resource pictures and, once the mouse has moved far
 * enough from the press, starts a move drag whose text is the tile's number; a tile with dragOver
 * set refuses both press and drag. The drag's pixmap is the free picture scaled to itemRect with
 * the same number drawn on it. A counter shared by every tile tracks drags whose exec has not yet
 * returned, and dragsInProgress reads it.
 */
#include "drawitem.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {
const char *const freePicture = ":/images/staticfile/images/bg_enable.png";
const char *const usedPicture = ":/images/staticfile/images/bg_disable.png";
const QPoint dragHotSpot(62, 42);

// Raised just before exec and lowered after it returns, so it stays above 0 for as long as any
// drop handler may still be running.
int runningDrags = 0;

// Shared by paintEvent and the drag pixmap, so the tile and its drag image show the same white,
// centred 30-point number.
void drawNumber(QPainter &painter, const QRect &area, int seq)
{
    painter.setFont(QFont(QStringLiteral("Arial"), 30));
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, QString::number(seq));
}
} // namespace

DrawItem::DrawItem(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::OpenHandCursor);
}

QSize DrawItem::sizeHint() const
{
    return itemRect.size();
}

int DrawItem::dragsInProgress()
{
    return runningDrags;
}

void DrawItem::mousePressEvent(QMouseEvent *event)
{
    // The press is not recorded; mouseMoveEvent also returns at once on dragOver, so no drag can
    // start from a used tile.
    if (dragOver) {
        setCursor(Qt::ForbiddenCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    pressPos = event->pos();
}

void DrawItem::mouseReleaseEvent(QMouseEvent *)
{
    setCursor(Qt::OpenHandCursor);
}

void DrawItem::mouseMoveEvent(QMouseEvent *event)
{
    if (dragOver)
        return;
    // Below the platform's drag distance, measured from the press point, nothing starts: with a
    // distance of 10, a move of 4 right and 5 down has length 9 and is ignored.
    if ((event->pos() - pressPos).manhattanLength() < QApplication::startDragDistance())
        return;

    auto *mime = new QMimeData;
    mime->setText(QString::number(seq));
    QPixmap picture = QPixmap(QLatin1String(freePicture))
                          .scaled(itemRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        QPainter painter(&picture);
        drawNumber(painter, picture.rect(), seq);
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->setHotSpot(dragHotSpot);
    // The drop runs inside exec; the window keeps replaced tiles alive until
    // every drag has come back here.
    ++runningDrags;
    // exec runs a nested event loop until the drop or a cancel; its result is not used.
    drag->exec(Qt::MoveAction);
    --runningDrags;
    // Resets the cursor however the drag ended.
    setCursor(Qt::OpenHandCursor);
}

void DrawItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(itemRect, QPixmap(QLatin1String(dragOver ? usedPicture : freePicture)));
    drawNumber(painter, itemRect, seq);
}
