#ifndef DRAWBOARD_H
#define DRAWBOARD_H

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

// One cell of the drawn wall.
struct DRAWCELLDATA
{
    int row = 0;    // 0-based
    int column = 0; // 0-based
    bool occupied = false;
    QRectF rect;    // in board coordinates
    QString text;   // number of the last tile placed here; kept when the cell is freed
};

// The drawn wall: rows x columns cells under 1-based row and column headers,
// and the drop target of the numbered tiles. It reports each placement and
// each tile that became used or free; it knows nothing of frames or tiles.
class DrawBoard : public QWidget
{
    Q_OBJECT
public:
    explicit DrawBoard(QWidget *parent = nullptr);
    ~DrawBoard() override;

    // Replaces every cell by a free one, sized from the board's current size.
    void setGrid(int rows, int columns);

    // The cells in row-major order (for looking at the board from outside).
    const QList<DRAWCELLDATA *> &cellList() const { return cells; }
    int rowCount() const { return rows; }
    int columnCount() const { return columns; }

    // The point size of a cell's number: 0.3 of the cell's height, truncated.
    static int numberPointSize(qreal cellHeight);

signals:
    void drawItemChanged(int seq, int row, int column);
    void drawItemStatusChanged(int seq, bool dragOver);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool isTileNumber(const QString &text, int *seq) const;
    void retireCells();

    int rows = 2;
    int columns = 2;
    int currentSeq = 0;
    QList<DRAWCELLDATA *> cells;
    QPointF dropPos;
    QRectF cornerRect = QRectF(0, 0, 16, 16);
    // A drop's signals run the window's sends, whose waits may let a Create
    // rebuild the grid. The walk then stops, and the cells it still holds are
    // deleted only once no drop is walking them.
    int gridGeneration = 0;
    int walkingDrops = 0;
    QList<DRAWCELLDATA *> retiredCells;
};

#endif // DRAWBOARD_H
