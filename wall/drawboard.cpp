/*
 * Grid widget that tiles are dropped on. setGrid lays out rows x columns cells below and to the
 * right of cornerRect, and paintEvent draws the headers, cells and numbers. A drop of a valid tile
 * number marks the cell under it and emits drawItemChanged and drawItemStatusChanged; a right
 * click frees a cell. Cells replaced while a drop is walking the old list are parked in
 * retiredCells until no walk remains. gridGeneration tells a walk that the grid has changed.
 */
#include "drawboard.h"

#include "sendsequence.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor lineColour(130, 135, 144);
const QColor occupiedColour(66, 88, 149);

// This turns a cell's stored number back into a tile sequence; text that is not a number gives 0.
int decimalOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace

DrawBoard::DrawBoard(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

DrawBoard::~DrawBoard()
{
    qDeleteAll(cells);
    qDeleteAll(retiredCells);
}

int DrawBoard::numberPointSize(qreal cellHeight)
{
    // The number font is 30% of the cell height and at least 1 point. For example, a 50-pixel cell
    // gives 15.
    return qMax(1, int(0.3 * cellHeight));
}

void DrawBoard::setGrid(int rows, int columns)
{
    this->rows = rows;
    this->columns = columns;
    // For example, a width of 600, a corner 40 wide and 4 columns give cells 140 wide.
    const float cellWidth = float(width() - cornerRect.width()) / float(columns);
    const float cellHeight = float(height() - cornerRect.height()) / float(rows);

    retireCells();
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < columns; ++k) {
            auto *cell = new DRAWCELLDATA;
            cell->row = r;
            cell->column = k;
            cell->rect = QRectF(k * cellWidth + cornerRect.width(), r * cellHeight + cornerRect.height(), cellWidth,
                                cellHeight);
            cells.append(cell);
        }
    }
    update();
}

void DrawBoard::retireCells()
{
    // Raising the generation lets a running dropEvent notice the change and stop its walk.
    ++gridGeneration;
    // A running walk holds a copy of the old pointers, so they must stay alive until walkingDrops
    // returns to 0.
    if (walkingDrops > 0)
        retiredCells += cells;
    else
        qDeleteAll(cells);
    cells.clear();
}

bool DrawBoard::isTileNumber(const QString &text, int *seq) const
{
    // Exactly the digits a tile writes: no sign, blank or leading zero.
    bool ok = false;
    *seq = text.toInt(&ok, 10);
    // For example, with 2 x 3 cells, "4" passes, while "04", "+4", "7" and "0" fail. With no
    // cells, nothing passes.
    return ok && text == QString::number(*seq) && !cells.isEmpty() && *seq >= 1 && *seq <= rows * columns;
}

void DrawBoard::mousePressEvent(QMouseEvent *event)
{
    // Only the right button frees cells. Other presses end here without reaching QWidget's
    // handler.
    if (event->button() != Qt::RightButton)
        return;
    const QPointF point(event->pos());
    for (DRAWCELLDATA *cell : cells) {
        if (!cell->rect.contains(point))
            continue;
        // The tile is told it is free only if the cell held one; the cell's number text is kept.
        if (cell->occupied)
            emit drawItemStatusChanged(decimalOrZero(cell->text), false);
        cell->occupied = false;
    }
    update();
}

void DrawBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPen gridPen(lineColour, 2);
    const QPen numberPen(Qt::white, 2);
    QFont font(QStringLiteral("Arial"), 8);

    painter.fillRect(rect(), Qt::white);
    painter.setPen(gridPen);
    painter.setFont(font);
    const QRectF border(1, 1, width() - 2, height() - 2);
    painter.drawRect(border);
    if (cells.isEmpty())
        return;

    // Cells exist only after setGrid with at least one row and one column, so neither divisor is 0
    // here.
    const float cellWidth = float(width() - cornerRect.width()) / float(columns);
    const float cellHeight = float(height() - cornerRect.height()) / float(rows);
    painter.drawRect(cornerRect);
    for (int r = 0; r < rows; ++r)
        painter.drawText(QRectF(0, r * cellHeight + cornerRect.height(), cornerRect.width(), cellHeight),
                         Qt::AlignCenter, QString::number(r + 1));
    for (int k = 0; k < columns; ++k)
        painter.drawText(QRectF(k * cellWidth + cornerRect.width(), 0, cellWidth, cornerRect.height()),
                         Qt::AlignCenter, QString::number(k + 1));

    for (const DRAWCELLDATA *cell : cells) {
        painter.setPen(gridPen);
        painter.fillRect(cell->rect, cell->occupied ? occupiedColour : QColor(Qt::white));
        painter.drawRect(cell->rect);
        if (cell->text.isEmpty())
            continue;
        // A freed cell keeps its number, drawn white on white.
        font.setPointSize(numberPointSize(cell->rect.height()));
        painter.setFont(font);
        painter.setPen(numberPen);
        painter.drawText(cell->rect, Qt::AlignCenter, cell->text);
    }
    // The border is drawn again last, so cell fills at the edge cannot cover it.
    painter.setPen(gridPen);
    painter.drawRect(border);
}

void DrawBoard::dragEnterEvent(QDragEnterEvent *event)
{
    // Any text drag is accepted on entry; the number is checked only on drop.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void DrawBoard::dropEvent(QDropEvent *event)
{
    dropPos = event->posF();
    int seq = 0;
    if (event->mimeData()->hasText() && !isTileNumber(event->mimeData()->text(), &seq)) {
        // Not one of this board's tiles: refused, so a program that offered
        // the text keeps it, and no cell changes.
        event->ignore();
        update();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (!event->mimeData()->hasText()) {
        update();
        return;
    }
    // Dropping a number that already sits in another cell leaves that cell marked. Only the cell
    // under the drop point changes.
    currentSeq = seq;

    // Each signal may run sends whose waits let a Create replace the grid or
    // the console begin to close; the walk then ends where it stands.
    const SendSequence sequence;
    const int generation = gridGeneration;
    const auto current = [&] { return generation == gridGeneration && sequence.live(); };
    ++walkingDrops;
    // The walk runs over a copy, so a setGrid during a signal does not disturb the loop, and
    // walkingDrops keeps the copied cells from being deleted.
    const QList<DRAWCELLDATA *> walk = cells;
    for (DRAWCELLDATA *cell : walk) {
        if (!current())
            break;
        if (!cell->rect.contains(dropPos))
            continue;
        // A cell that already holds a tile frees that tile first, so the replaced tile shows as
        // unplaced again.
        if (cell->occupied) {
            emit drawItemStatusChanged(decimalOrZero(cell->text), false);
            if (!current())
                break;
        }
        cell->occupied = true;
        cell->text = QString::number(currentSeq);
        // The address set is sent before the tile is marked as placed. The check after it stops
        // before touching tiles that a Create may have replaced meanwhile.
        emit drawItemChanged(currentSeq, cell->row, cell->column);
        if (!current())
            break;
        emit drawItemStatusChanged(currentSeq, true);
    }
    // Parked cells are deleted when the last running walk ends.
    if (--walkingDrops == 0) {
        qDeleteAll(retiredCells);
        retiredCells.clear();
    }
    update();
}
