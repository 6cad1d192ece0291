/*
 * Tests the address assignment window, which holds a DrawBoard named canvas and a scrolling pool
 * of numbered DrawItem tiles. Create reads the row and column combo boxes, sends one frame and
 * rebuilds both board and pool. Dropping a tile number on the board sends three frames for each
 * cell it reaches and greys the tile, while a right click frees a cell and sends nothing. Each
 * test gets a fresh config directory, wire and exposed window from init, and cleanup destroys them
 * in reverse order. Further tests cover Create during a drop's waits, aborted waits, a language
 * switch and the rotation button without an X display.
 */
#include "contexttranslator.h"
#include "dragdrop.h"
#include "drawaddersetwindows.h"
#include "drawboard.h"
#include "drawitem.h"
#include "walltesting.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace {
// The frames of a tile placed on a cell, as spaced hex.
QStringList placementFrames(const QString &seqHigh, const QString &seqLow, const QString &row, const QString &column)
{
    // Sequence as high and low byte, then row, then column, each as two hex digits: tile 26 on row
    // 2, column 4 gives 00 1A, then 02, then 04.
    return {QStringLiteral("C6 FF 23 %1 %2 BB").arg(seqHigh, seqLow), QStringLiteral("C6 FF 20 %1 01 BB").arg(row),
            QStringLiteral("C6 FF 21 %1 01 BB").arg(column)};
}
// The single frame each Create sends, whatever the grid size.
const QString createFrame = QStringLiteral("C6 FF 22 00 00 BB");
} // namespace

// The address assignment window: Create, dropped tiles and their frames.
class TestDrawAdderSetWindows : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ConfigDir> config;
    std::unique_ptr<SpliceWire> wire;
    std::unique_ptr<DrawAdderSetWindows> window;

    DrawBoard *board() const { return window->findChild<DrawBoard *>("canvas"); }
    QList<DrawItem *> tiles() const
    {
        // The pool's tiles in number order; replaced ones are hidden until deleted.
        QList<DrawItem *> out;
        // DrawItem has no meta-object of its own, so it is told apart by its type.
        for (QWidget *child : window->findChild<QWidget *>("scrollAreaWidgetContents")->findChildren<QWidget *>())
            if (auto *tile = dynamic_cast<DrawItem *>(child))
                if (!tile->isHidden())
                    out << tile;
        // Sorting by seq makes the list follow the pool's numbering instead of child order.
        std::sort(out.begin(), out.end(), [](DrawItem *a, DrawItem *b) { return a->seq < b->seq; });
        return out;
    }
    DrawItem *tile(int seq) const
    {
        for (DrawItem *t : tiles())
            if (t->seq == seq)
                return t;
        return nullptr;
    }
    QPointF cellCentre(int row, int column) const
    {
        // Cells are stored row-major, so row r, column c sits at index r times the column count
        // plus c.
        return board()->cellList().at(row * board()->columnCount() + column)->rect.center();
    }
    void create(int rows, int columns)
    {
        // Combo index n selects n + 1 rows or columns, so index rows - 1 picks the wanted count.
        window->findChild<QComboBox *>("comboBox")->setCurrentIndex(rows - 1);
        window->findChild<QComboBox *>("comboBox_2")->setCurrentIndex(columns - 1);
        QTest::mouseClick(window->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    }

private slots:
    void init()
    {
        config.reset(new ConfigDir);
        wire.reset(new SpliceWire);
        QVERIFY(wire->opened);
        window.reset(new DrawAdderSetWindows);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // Reverse of init: the window goes first, while the wire and config directory it was built
        // with still exist.
        window.reset();
        wire.reset();
        config.reset();
    }

    void createRightAfterConstruction()
    {
        // Before any Create the board has no cells and the pool no tiles.
        QVERIFY(board()->cellList().isEmpty());
        QVERIFY(tiles().isEmpty());
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::mouseClick(window->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
        // The Create click returns only after about a second; 15 ms of slack is allowed.
        QVERIFY2(elapsed.elapsed() >= 1000 - 15, qPrintable(QString::number(elapsed.elapsed())));
        COMPARE_WIRE(*wire, QStringList{createFrame});
        // The combos start at 2 and 2, so one Create makes four cells and tiles 1 to 4, none
        // greyed.
        QCOMPARE(board()->cellList().size(), 4);
        QCOMPARE(tiles().size(), 4);
        for (int n = 1; n <= 4; ++n)
            QVERIFY(tile(n) && !tile(n)->dragOver);
        // The pool lays them out in one row.
        QTRY_VERIFY(tile(4)->isVisible());
        // Tile 2 sits at x 8 + 86 + 8 = 102: the margin, one tile width and the gap.
        QCOMPARE(tile(2)->geometry(), QRect(102, 8, 86, 64));
    }

    void droppedTiles_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("seq");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("tile 1 top left") << 2 << 2 << 1 << 0 << 0 << placementFrames("00", "01", "00", "00");
        // 26 is 1A in hex; a 6 x 5 board has 30 tiles, so tile 26 exists.
        QTest::newRow("tile 26 on row 2, column 4") << 6 << 5 << 26 << 2 << 4 << placementFrames("00", "1A", "02", "04");
        // Tile 225 is E1, and row and column 14 are both 0E.
        QTest::newRow("15 x 15, the last tile") << 15 << 15 << 225 << 14 << 14
                                               << placementFrames("00", "E1", "0E", "0E");
    }
    void droppedTiles()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, seq);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QStringList, frames);
        create(rows, columns);
        QCOMPARE(tiles().size(), rows * columns);
        // Create's frame is cleared so only the drop's frames are compared.
        wire->clear();
        QVERIFY(dropText(board(), cellCentre(row, column), QString::number(seq)).dropped);
        COMPARE_WIRE(*wire, frames);
        // Only the dropped tile is greyed; every other tile stays free.
        QVERIFY(tile(seq)->dragOver);
        for (DrawItem *other : tiles())
            QCOMPARE(other->dragOver, other->seq == seq);
    }

    void aFullPoolScrolls()
    {
        create(15, 15);
        auto *contents = window->findChild<QWidget *>("scrollAreaWidgetContents");
        // 225 tiles in rows of nine make 25 rows: 8 + 25 * 64 + 24 * 8 + 8 = 1808.
        QTRY_COMPARE(contents->height(), 1808);
        // Tile 225 is index 224, which is column 8 of row 24; each step is 94 across (86 + 8) and
        // 72 down (64 + 8).
        QCOMPARE(tile(225)->geometry().topLeft(), QPoint(8 + 8 * 94, 8 + 24 * 72));
    }

    void tilesGreyWhilePlacedAndFreedByARightClick()
    {
        create(2, 2);
        dropText(board(), cellCentre(1, 1), "3");
        QVERIFY(tile(3)->dragOver);
        // Tile 2 takes the cell: tile 3 is free again.
        dropText(board(), cellCentre(1, 1), "2");
        QVERIFY(tile(2)->dragOver);
        QVERIFY(!tile(3)->dragOver);
        wire->clear();
        // A right click on the cell frees the tile that held it.
        QTest::mouseClick(board(), Qt::RightButton, {}, cellCentre(1, 1).toPoint());
        QVERIFY(!tile(2)->dragOver);
        // Freeing sends nothing.
        COMPARE_WIRE(*wire, QStringList());
    }

    void dropsThatSendNothing_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QString>("text");
        // y 8 lies above the first row of cells, which starts at 16.
        QTest::newRow("on a header") << QPointF(300, 8) << "1";
        QTest::newRow("a foreign text") << QPointF(300, 200) << "some words";
        // A 2 x 2 board has tiles 1 to 4 only, so 5 and 0 name no tile.
        QTest::newRow("a number of no tile") << QPointF(300, 200) << "5";
        QTest::newRow("tile 0") << QPointF(300, 200) << "0";
    }
    void dropsThatSendNothing()
    {
        QFETCH(QPointF, pos);
        QFETCH(QString, text);
        create(2, 2);
        wire->clear();
        dropText(board(), pos, text);
        COMPARE_WIRE(*wire, QStringList());
        for (DrawItem *t : tiles())
            QVERIFY(!t->dragOver);
    }

    void aDropOnALineReachesBothCells()
    {
        create(2, 2);
        wire->clear();
        // x 16 + 352.5 is the line between the two columns of a 2 x 2 board, so both upper cells
        // take tile 4.
        dropText(board(), QPointF(16 + 352.5, 100), "4");
        // Frames go cell by cell, with the left cell's three before the right cell's three.
        COMPARE_WIRE(*wire, placementFrames("00", "04", "00", "00") + placementFrames("00", "04", "00", "01"));
    }

    void createAgainFreesEveryTile()
    {
        create(2, 2);
        dropText(board(), cellCentre(0, 0), "1");
        wire->clear();
        create(1, 3);
        COMPARE_WIRE(*wire, QStringList{createFrame});
        QCOMPARE(tiles().size(), 3);
        for (DrawItem *t : tiles())
            QVERIFY(!t->dragOver);
        for (const DRAWCELLDATA *cell : board()->cellList())
            QVERIFY(!cell->occupied && cell->text.isEmpty());
    }

    // A Create pressed while a drop's frames wait replaces board and pool; the
    // tile that was dropped lives until the drop is over, the drop's frames
    // for its first cell finish, and its walk stops there.
    void createDuringADropsWaits()
    {
        create(2, 2);
        wire->clear();
        // QPointers turn null once their tiles are deleted, so the later checks cannot touch freed
        // memory.
        QPointer<DrawItem> dropped = tile(1);
        QList<QPointer<QWidget>> oldTiles;
        for (DrawItem *t : tiles())
            oldTiles << t;
        bool aliveDuringCreate = false;
        // 10 ms in, during the first frame's wait, Create runs again.
        QTimer::singleShot(10, [this] { create(2, 2); });
        // At 500 ms the dropped tile must still exist but be hidden, the state replaced pool tiles
        // are in.
        QTimer::singleShot(500, [&] { aliveDuringCreate = dropped && dropped->isHidden(); });
        dropText(board(), QPointF(16 + 352.5, 100), "1"); // on the line: two cells
        QVERIFY(aliveDuringCreate);
        // The Create frame lands between the first cell's sequence frame and its row and column
        // frames; the second cell's frames never go out.
        COMPARE_WIRE(*wire, QStringList({"C6 FF 23 00 01 BB", createFrame, "C6 FF 20 00 01 BB", "C6 FF 21 00 01 BB"}));
        // The old tiles are deleted only after the drop has returned, so this waits for that.
        QTRY_VERIFY(!dropped);
        for (const auto &old : oldTiles)
            QVERIFY(!old);
        QCOMPARE(tiles().size(), 4);
        for (DrawItem *t : tiles())
            QVERIFY(!t->dragOver);
        for (const DRAWCELLDATA *cell : board()->cellList())
            QVERIFY(!cell->occupied);
    }

    void aDropStopsOnceTheConsoleCloses()
    {
        create(2, 2);
        wire->clear();
        QTimer::singleShot(10, [] { GlobalObject::abortWaits(); });
        dropText(board(), QPointF(16 + 352.5, 100), "2");
        // Aborting waits 10 ms in leaves only the first cell's sequence frame.
        COMPARE_WIRE(*wire, QStringList{"C6 FF 23 00 02 BB"});
    }

    void languageChangeKeepsTheChoices()
    {
        auto *rows = window->findChild<QComboBox *>("comboBox");
        auto *columns = window->findChild<QComboBox *>("comboBox_2");
        auto *direction = window->findChild<QComboBox *>("comboBox_3");
        // Defaults are 2 rows, 2 columns and direction 0, with 15 row choices and 4 directions.
        QCOMPARE(rows->currentText(), QString("2"));
        QCOMPARE(columns->currentText(), QString("2"));
        QCOMPARE(direction->currentText(), QString("0"));
        QCOMPARE(rows->count(), 15);
        QCOMPARE(direction->count(), 4);
        rows->setCurrentIndex(4);
        columns->setCurrentIndex(6);
        direction->setCurrentIndex(1);
        ContextTranslator translator("DrawAdderSetWindows");
        // Installing and removing the translator each post a LanguageChange, which
        // sendPostedEvents delivers at once.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCoreApplication::sendPostedEvents();
        // The bracketed texts show the window retranslated while the translator was installed.
        QCOMPARE(window->findChild<QPushButton *>("pushButton")->text(), QString("<Create>"));
        QCOMPARE(window->findChild<QLabel *>("label_4")->text(), QString("<direction>"));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents();
        // After removal, indices 4, 6 and 1 still show 5, 7 and 90, and the row list still holds
        // 15 entries.
        QCOMPARE(rows->currentText(), QString("5"));
        QCOMPARE(columns->currentText(), QString("7"));
        QCOMPARE(direction->currentText(), QString("90"));
        QCOMPARE(rows->count(), 15);
    }

    // Without a display the rotation writes its line and the window goes on.
    void rotationWithoutADisplay()
    {
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        // The rotation must log this warning; if it is not logged, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^screen rotation: no X display is set"));
        window->findChild<QComboBox *>("comboBox_3")->setCurrentIndex(1);
        QTest::mouseClick(window->findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
        // isNull tells an unset variable from an empty one, so DISPLAY is restored only if it was
        // set before.
        if (!display.isNull())
            qputenv("DISPLAY", display);
        // Rotation sends no frame, and Create still works afterwards.
        COMPARE_WIRE(*wire, QStringList());
        create(1, 1);
        COMPARE_WIRE(*wire, QStringList{createFrame});
    }
};

QTEST_MAIN(TestDrawAdderSetWindows)
#include "tst_drawaddersetwindows.moc"
