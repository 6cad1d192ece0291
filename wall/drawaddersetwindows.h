#ifndef DRAWADDERSETWINDOWS_H
#define DRAWADDERSETWINDOWS_H

#include <QList>
#include <QWidget>

class DrawItem;
class FlowLayout;

namespace Ui {
class DrawAdderSetWindows;
}

// Address assignment by dragging numbered tiles onto a drawn wall: Create
// draws an empty wall and a pool of tiles, and each tile dropped on a cell
// gives that unit the tile's sequence number, row and column. Also turns the
// PC's own screen. Nothing of it is saved.
class DrawAdderSetWindows : public QWidget
{
    Q_OBJECT
public:
    explicit DrawAdderSetWindows(QWidget *parent = nullptr);
    ~DrawAdderSetWindows() override;

public slots:
    void sendInstructionOperation(int seq, int row, int column);
    void onDrawItemStatusChanged(int seq, bool dragOver);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createBoard();
    void rotateScreen(int angle);
    void fillChoices();
    void deleteRetiredItems();

    Ui::DrawAdderSetWindows *ui;
    FlowLayout *flowLayout = nullptr;
    QList<DrawItem *> drawItems;
    // Tiles a Create replaced. One of them may be the source of the drag
    // whose drop is being sent, so they are hidden at once and deleted only
    // when no drag and no drop's sends are running.
    QList<DrawItem *> retiredItems;
    int dropsSending = 0;
};

#endif // DRAWADDERSETWINDOWS_H
