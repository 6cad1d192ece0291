/*
 * Tests the two widgets the address assignment window is built from. FlowLayout lays 86 x 64 tiles
 * out in wrapping rows. DrawBoard splits its area, starting 16 pixels from the top and left, into
 * a grid of cells that take dropped tile numbers; at 721 x 451 each cell is (721 - 16) / columns
 * by (451 - 16) / rows pixels. BoardLog turns the board's two signals into text lines, and
 * cellStates shows each cell as its text with a # prefix when occupied, so a test can compare both
 * the signal order and the end state of a drop, a right click or a new grid. The last test checks
 * a DrawItem's cursors, press position and colour.
 */
#include "dragdrop.h"
#include "drawboard.h"
#include "drawitem.h"
#include "flowlayout.h"

#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {
// The board's two signals in the order they came.
class BoardLog : public QObject
{
public:
    // The log connects at construction, so it records only signals sent after it is made; tests
    // create it after their setup drops.
    explicit BoardLog(DrawBoard *board)
    {
        connect(board, &DrawBoard::drawItemChanged, this, [this](int seq, int row, int column) {
            lines << QStringLiteral("placed %1 at %2,%3").arg(seq).arg(row).arg(column);
        });
        connect(board, &DrawBoard::drawItemStatusChanged, this, [this](int seq, bool used) {
            lines << QStringLiteral("%1 %2").arg(used ? "used" : "free").arg(seq);
        });
    }
    QStringList lines;
};

std::unique_ptr<DrawBoard> boardOf(int rows, int columns)
{
    std::unique_ptr<DrawBoard> board(new DrawBoard);
    // 721 x 451 leaves 705 x 435 for cells after the 16-pixel offset, so a 2 x 2 grid makes cells
    // of 352.5 x 217.5.
    board->resize(721, 451);
    board->setGrid(rows, columns);
    return board;
}

QPointF centreOf(const DrawBoard &board, int row, int column)
{
    return board.cellList().at(row * board.columnCount() + column)->rect.center();
}

QStringList cellStates(const DrawBoard &board)
{
    QStringList out;
    for (const DRAWCELLDATA *cell : board.cellList())
        out << (cell->occupied ? "#" : "") + cell->text;
    return out;
}

void rightClick(QWidget *target, const QPoint &pos, Qt::MouseButton button = Qt::RightButton)
{
    // Sends only a press, with no release; the board acts on the press. The button defaults to
    // right, but a left button can be passed.
    QMouseEvent press(QEvent::MouseButtonPress, pos, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}
} // namespace

// The flow layout of the tile pool, and the drawn wall that takes the tiles.
class TestDrawBoard : public QObject
{
    Q_OBJECT
private:
    // A pool of 86 x 64 tiles with margin 8 and gaps 8, as the window makes it.
    struct Pool
    {
        // Each tile added to the layout is reparented to widget.
        explicit Pool(int tiles) : layout(new FlowLayout(&widget, 8, 8, 8))
        {
            for (int n = 0; n < tiles; ++n) {
                auto *tile = new DrawItem;
                layout->addWidget(tile);
                this->tiles << tile;
            }
        }
        // widget must stay declared before layout: members are built in declaration order, and the
        // layout's constructor takes &widget.
        QWidget widget;
        FlowLayout *layout;
        QList<DrawItem *> tiles;
    };

private slots:
    void flowPlacesRowsOfNine()
    {
        Pool pool(10);
        pool.layout->setGeometry(QRect(0, 0, 902, 400));
        for (int n = 0; n < 9; ++n)
            QCOMPARE(pool.tiles.at(n)->geometry(), QRect(8 + 94 * n, 8, 86, 64));
        // The tenth tile starts the second row at y 8 + 64 + 8 = 80.
        QCOMPARE(pool.tiles.at(9)->geometry(), QRect(8, 80, 86, 64));
        // 152 is the top margin, one row plus its gap, the last row and the bottom margin.
        QCOMPARE(pool.layout->heightForWidth(902), 8 + 72 + 64 + 8);
    }

    void flowHeightOfAFullPool()
    {
        Pool pool(225);
        QVERIFY(pool.layout->hasHeightForWidth());
        // 1808 is 25 rows of nine: 8 + 25 * 64 + 24 * 8 + 8.
        QCOMPARE(pool.layout->heightForWidth(902), 1808);
        QCOMPARE(pool.layout->expandingDirections(), Qt::Orientations());
        // Tiles have no minimum size of their own: only the margins count.
        QCOMPARE(pool.layout->minimumSize(), QSize(16, 16));
        // sizeHint is the same margin-only size.
        QCOMPARE(pool.layout->sizeHint(), pool.layout->minimumSize());
    }

    void flowWrapsOnTheLastColumn_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("second");
        // 8 + 86 + 8 + 86 + 8 = 196 already wraps the second tile, so one pixel more is needed to
        // keep both on one row.
        QTest::newRow("197 holds two") << 197 << QRect(102, 8, 86, 64);
        QTest::newRow("196 wraps the second") << 196 << QRect(8, 80, 86, 64);
        // A first tile never wraps, even when the row is narrower than it; only later tiles move
        // down.
        QTest::newRow("too narrow for one: it stands alone") << 50 << QRect(8, 80, 86, 64);
    }
    void flowWrapsOnTheLastColumn()
    {
        QFETCH(int, width);
        QFETCH(QRect, second);
        Pool pool(2);
        pool.layout->setGeometry(QRect(0, 0, width, 300));
        QCOMPARE(pool.tiles.at(0)->geometry(), QRect(8, 8, 86, 64));
        QCOMPARE(pool.tiles.at(1)->geometry(), second);
    }

    void flowEmptyAndOutOfRange()
    {
        Pool pool(0);
        // An empty pool is as tall as its two margins.
        QCOMPARE(pool.layout->heightForWidth(902), 16);
        QCOMPARE(pool.layout->minimumSize(), QSize(15, 15));
        Pool two(2);
        // Indices below 0 or at count give null from itemAt and takeAt, and remove nothing.
        for (int index : {-1, 2}) {
            QVERIFY(!two.layout->itemAt(index));
            QVERIFY(!two.layout->takeAt(index));
            QCOMPARE(two.layout->count(), 2);
        }
        QCOMPARE(two.layout->itemAt(1)->widget(), two.tiles.at(1));
    }

    void flowClearKeepsTheWidgets()
    {
        Pool pool(3);
        QPointer<DrawItem> tile = pool.tiles.at(2);
        // clearItems drops the layout items but neither deletes the tiles nor takes them from
        // their parent.
        pool.layout->clearItems();
        QCOMPARE(pool.layout->count(), 0);
        QVERIFY(tile);
        QCOMPARE(tile->parentWidget(), &pool.widget);
    }

    void cellSizes_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QSizeF>("cell");
        QTest::addColumn<int>("pointSize");
        // 705 / 2 = 352.5 wide and 435 / 2 = 217.5 high.
        QTest::newRow("2 x 2") << 2 << 2 << QSizeF(352.5, 217.5) << 65;
        // 705 / 15 = 47 and 435 / 15 = 29.
        QTest::newRow("15 x 15") << 15 << 15 << QSizeF(47, 29) << 8;
        // Three rows of 145 and five columns of 141.
        QTest::newRow("3 x 5") << 3 << 5 << QSizeF(141, 145) << 43;
    }
    void cellSizes()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QSizeF, cell);
        QFETCH(int, pointSize);
        const auto board = boardOf(rows, columns);
        QCOMPARE(board->cellList().size(), rows * columns);
        for (const DRAWCELLDATA *c : board->cellList()) {
            QCOMPARE(c->rect, QRectF(16 + c->column * cell.width(), 16 + c->row * cell.height(), cell.width(),
                                     cell.height()));
            QVERIFY(!c->occupied && c->text.isEmpty());
        }
        // Row-major order.
        QCOMPARE(board->cellList().last()->row, rows - 1);
        // With a single column, the second cell would be row 1, column 0.
        QCOMPARE(board->cellList().at(1)->column, columns > 1 ? 1 : 0);
        // The number's point size grows with the cell height: 217.5 gives 65, 145 gives 43 and 29
        // gives 8.
        QCOMPARE(DrawBoard::numberPointSize(cell.height()), pointSize);
        // It draws without failing, headers, cells and numbers.
        dropText(board.get(), centreOf(*board, 0, 0), "1");
        QVERIFY(!board->grab().isNull());
    }

    // Drops on a 2 x 2 board: cell (0,0) holds 1 and (1,1) holds 3 beforehand.
    void drops_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QStringList>("signalsSent");
        QTest::addColumn<QStringList>("cells");
        const qreal midX = 16 + 352.5; // the line between the two columns
        const qreal midY = 16 + 217.5;
        // A free cell gives one placement line and one used line.
        QTest::newRow("on a free cell") << QPointF(600, 100) << "4" << true
                                        << QStringList{"placed 4 at 0,1", "used 4"}
                                        << QStringList{"#1", "#4", "", "#3"};
        // A drop on the line reaches both upper cells left to right; tile 1 is freed before tile 2
        // takes its cell.
        QTest::newRow("on the line between two cells")
            << QPointF(midX, 100) << "2" << true
            << QStringList{"free 1", "placed 2 at 0,0", "used 2", "placed 2 at 0,1", "used 2"}
            << QStringList{"#2", "#2", "", "#3"};
        // A crossing reaches all four cells in row-major order, freeing each earlier tile just
        // before its cell is taken.
        QTest::newRow("on a crossing: four cells")
            << QPointF(midX, midY) << "4" << true
            << QStringList{"free 1", "placed 4 at 0,0", "used 4", "placed 4 at 0,1", "used 4", "placed 4 at 1,0",
                           "used 4", "free 3", "placed 4 at 1,1", "used 4"}
            << QStringList{"#4", "#4", "#4", "#4"};
        // Drops outside the cells are taken but change nothing and signal nothing.
        QTest::newRow("on the header strip") << QPointF(200, 8) << "4" << true << QStringList()
                                             << QStringList{"#1", "", "", "#3"};
        QTest::newRow("on the corner") << QPointF(8, 8) << "4" << true << QStringList()
                                       << QStringList{"#1", "", "", "#3"};
        QTest::newRow("onto an occupied cell") << QPointF(600, 300) << "2" << true
                                               << QStringList{"free 3", "placed 2 at 1,1", "used 2"}
                                               << QStringList{"#1", "", "", "#2"};
        // Dropping a tile onto its own cell still frees it and places it again.
        QTest::newRow("the same tile again") << QPointF(100, 100) << "1" << true
                                             << QStringList{"free 1", "placed 1 at 0,0", "used 1"}
                                             << QStringList{"#1", "", "", "#3"};
        // Only tile numbers of this board count; other programs keep their text.
        QTest::newRow("a foreign text") << QPointF(600, 100) << "hello" << false << QStringList()
                                        << QStringList{"#1", "", "", "#3"};
        QTest::newRow("tile 0") << QPointF(600, 100) << "0" << false << QStringList()
                                << QStringList{"#1", "", "", "#3"};
        QTest::newRow("beyond the board's tiles") << QPointF(600, 100) << "5" << false << QStringList()
                                                  << QStringList{"#1", "", "", "#3"};
        // Only plain digits count: a blank, a plus sign or a minus sign refuses the drop.
        QTest::newRow("a number with a blank") << QPointF(600, 100) << " 4" << false << QStringList()
                                               << QStringList{"#1", "", "", "#3"};
        QTest::newRow("a number with a sign") << QPointF(600, 100) << "+4" << false << QStringList()
                                              << QStringList{"#1", "", "", "#3"};
        QTest::newRow("a negative number") << QPointF(600, 100) << "-1" << false << QStringList()
                                           << QStringList{"#1", "", "", "#3"};
    }
    void drops()
    {
        QFETCH(QPointF, pos);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(QStringList, signalsSent);
        QFETCH(QStringList, cells);
        const auto board = boardOf(2, 2);
        // Setup drops happen before the log exists, so their signals are not compared.
        QVERIFY(dropText(board.get(), centreOf(*board, 0, 0), "1").dropped);
        QVERIFY(dropText(board.get(), centreOf(*board, 1, 1), "3").dropped);
        BoardLog log(board.get());
        const DropResult result = dropText(board.get(), pos, text);
        // Every text drag is entered; dropped tells whether the board took the drop.
        QVERIFY(result.entered);
        QCOMPARE(result.dropped, taken);
        QCOMPARE(log.lines, signalsSent);
        QCOMPARE(cellStates(*board), cells);
    }

    // A drag without text is never taken in, so no drop follows.
    void dropsWithoutText()
    {
        const auto board = boardOf(2, 2);
        BoardLog log(board.get());
        QMimeData image;
        image.setImageData(QImage(4, 4, QImage::Format_RGB32));
        // The drag is refused at entry, so no drop event reaches the board.
        QVERIFY(!dropOn(board.get(), centreOf(*board, 0, 0), &image).entered);
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(cellStates(*board), QStringList({"", "", "", ""}));
    }

    void dropBeforeAnyGrid()
    {
        DrawBoard board;
        board.resize(721, 451);
        BoardLog log(&board);
        // Without setGrid there are no cells, so the drop is refused, yet painting still works.
        QVERIFY(!dropText(&board, QPointF(300, 200), "1").dropped);
        QVERIFY(log.lines.isEmpty());
        QVERIFY(!board.grab().isNull());
    }

    void rightClickFreesACell()
    {
        const auto board = boardOf(2, 2);
        dropText(board.get(), QPointF(16 + 352.5, 100), "2"); // lies on both upper cells
        BoardLog log(board.get());
        // A right click on a free cell and a left click on a taken cell both do nothing.
        rightClick(board.get(), QPoint(100, 300)); // a free cell
        rightClick(board.get(), QPoint(100, 100), Qt::LeftButton);
        QVERIFY(log.lines.isEmpty());
        rightClick(board.get(), QPoint(100, 100));
        // Freeing signals only the status change, with no placement line.
        QCOMPARE(log.lines, QStringList{"free 2"});
        // The number stays on the freed cell; the other cell still holds it.
        QCOMPARE(cellStates(*board), QStringList({"2", "#2", "", ""}));
        // A second right click on the now free cell signals nothing.
        rightClick(board.get(), QPoint(100, 100));
        QCOMPARE(log.lines, QStringList{"free 2"});
    }

    void setGridFreesEverything()
    {
        const auto board = boardOf(2, 2);
        dropText(board.get(), centreOf(*board, 0, 0), "1");
        // A new grid replaces every cell with an empty one, forgetting earlier placements.
        board->setGrid(3, 4);
        QCOMPARE(cellStates(*board), QVector<QString>(12).toList());
        QCOMPARE(board->rowCount(), 3);
        QCOMPARE(board->columnCount(), 4);
    }

    void tileCursorsAndPicture()
    {
        DrawItem tile;
        tile.seq = 12;
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        // 86 x 64 is the tile size the flow tests lay out.
        QCOMPARE(tile.sizeHint(), QSize(86, 64));
        // A press on a free tile shows a closed hand and records where it was pressed.
        QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(tile.cursor().shape(), Qt::ClosedHandCursor);
        QCOMPARE(tile.pressPos, QPoint(10, 10));
        // Far enough to start the drag, which returns at once offscreen.
        QMouseEvent move(QEvent::MouseMove, QPoint(40, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&tile, &move);
        // Once the drag returns, no drag is counted and the cursor is the open hand again.
        QCOMPARE(DrawItem::dragsInProgress(), 0);
        QCOMPARE(tile.cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(40, 40));

        const QImage freeLook = tile.grab().toImage();
        tile.dragOver = true;
        // On a used tile a press shows the forbidden cursor and does not record its position, so
        // pressPos keeps 10,10.
        QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(tile.cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(tile.pressPos, QPoint(10, 10));
        QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(tile.cursor().shape(), Qt::OpenHandCursor);
        // Blue when free, grey when used.
        const QColor blue = freeLook.pixelColor(20, 50);
        const QColor grey = tile.grab().toImage().pixelColor(20, 50);
        QVERIFY2(blue.blue() > blue.red() + 40, qPrintable(blue.name()));
        QVERIFY2(qAbs(grey.red() - grey.blue()) < 30, qPrintable(grey.name()));
    }
};

QTEST_MAIN(TestDrawBoard)
#include "tst_drawboard.moc"
