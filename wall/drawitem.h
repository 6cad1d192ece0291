#ifndef DRAWITEM_H
#define DRAWITEM_H

#include <QPoint>
#include <QRect>
#include <QWidget>

// One numbered tile of the pool, 86 x 64. A free tile is blue and can be
// dragged onto the board, carrying its number as the drag's text; a used tile
// (one that lies on the board) is grey and stays put.
class DrawItem : public QWidget
{
public:
    explicit DrawItem(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Drags started by tiles that have not finished yet. A tile must outlive
    // its own drag, so the window deletes replaced tiles only when this is 0.
    static int dragsInProgress();

    int seq = 0;
    bool dragOver = false;
    QRect itemRect = QRect(0, 0, 86, 64);
    QPoint pressPos;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif // DRAWITEM_H
