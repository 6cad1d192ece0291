/*
 * Drag board window. Create sizes the DrawBoard grid from the two count boxes, replaces the pool
 * of numbered DrawItem tiles in the flow layout and sends a board-creation frame. Each drop the
 * board reports becomes an address set of sequence, row and column through addressSetSteps. Status
 * signals mark the matching tile as placed or free. Replaced tiles are deleted only once no drag
 * and no drop send is running.
 */
#include "drawaddersetwindows.h"

#include "addresssteps.h"
#include "drawboard.h"
#include "drawitem.h"
#include "flowlayout.h"
#include "screenrotation.h"
#include "ui_drawaddersetwindows.h"
#include "windowpattern.h"

#include <QCloseEvent>
#include <QTimer>

namespace {
// The count boxes offer 1 to 15. Index 1 selects the second entry, so both start at 2.
const int largestWallCount = 15;
const int firstWallIndex = 1; // "2"
const int poolMargin = 8;
const int poolGap = 8;
// createWaitMs goes with the create frame to sendSpliceStep. retryDeleteMs is the pause between
// deletion attempts.
const int createWaitMs = 1000;
const int retryDeleteMs = 20;
} // namespace

DrawAdderSetWindows::DrawAdderSetWindows(QWidget *parent) : QWidget(parent), ui(new Ui::DrawAdderSetWindows)
{
    ui->setupUi(this);
    fillChoices();
    setUpToolWindow(this, ui->close_pbtn);
    // These filters let eventFilter swallow mouse moves over the board and the pool.
    ui->canvas->installEventFilter(this);
    ui->scrollArea->installEventFilter(this);
    flowLayout = new FlowLayout(ui->scrollAreaWidgetContents, poolMargin, poolGap, poolGap);

    connect(ui->pushButton, &QPushButton::clicked, this, &DrawAdderSetWindows::createBoard);
    connect(ui->pushButton_2, &QPushButton::clicked, this,
            [this] { rotateScreen(ui->comboBox_3->currentText().toInt()); });
    connect(ui->canvas, &DrawBoard::drawItemChanged, this, &DrawAdderSetWindows::sendInstructionOperation);
    connect(ui->canvas, &DrawBoard::drawItemStatusChanged, this, &DrawAdderSetWindows::onDrawItemStatusChanged);
}

DrawAdderSetWindows::~DrawAdderSetWindows()
{
    delete ui;
}

// The choices are numbers and not part of the translated form, so a language
// switch keeps them as chosen.
void DrawAdderSetWindows::fillChoices()
{
    QStringList counts;
    for (int count = 1; count <= largestWallCount; ++count)
        counts << QString::number(count);
    for (QComboBox *box : {ui->comboBox, ui->comboBox_2}) {
        box->addItems(counts);
        box->setCurrentIndex(firstWallIndex);
    }
    ui->comboBox_3->addItems({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
}

void DrawAdderSetWindows::createBoard()
{
    // Entry i reads i + 1, so index plus one is the count.
    const int rows = ui->comboBox->currentIndex() + 1;
    const int columns = ui->comboBox_2->currentIndex() + 1;
    // Board cells and tiles both cover rows x columns. For example, 2 x 3 gives tiles 1 to 6,
    // which are exactly the numbers the board accepts.
    ui->canvas->setGrid(rows, columns);

    // The layout lets go of the old tiles, which are then hidden and parked. The zero-delay timer
    // tries to delete them once control returns to the event loop.
    flowLayout->clearItems();
    for (DrawItem *item : qAsConst(drawItems))
        item->hide();
    retiredItems += drawItems;
    drawItems.clear();
    QTimer::singleShot(0, this, &DrawAdderSetWindows::deleteRetiredItems);

    for (int n = 1; n <= rows * columns; ++n) {
        auto *item = new DrawItem;
        item->seq = n;
        flowLayout->addWidget(item);
        drawItems.append(item);
    }
    // The board-creation frame to the address pair FF 22.
    sendSpliceStep({QStringLiteral("00"), QStringLiteral("00"), 3, QStringLiteral("create")}, createWaitMs);
}

void DrawAdderSetWindows::deleteRetiredItems()
{
    if (retiredItems.isEmpty())
        return;
    // Deletion is retried every 20 ms until no drag and no drop send is running.
    if (DrawItem::dragsInProgress() > 0 || dropsSending > 0) {
        QTimer::singleShot(retryDeleteMs, this, &DrawAdderSetWindows::deleteRetiredItems);
        return;
    }
    qDeleteAll(retiredItems);
    retiredItems.clear();
}

void DrawAdderSetWindows::sendInstructionOperation(int seq, int row, int column)
{
    AddressNumbers numbers;
    numbers.sequence = seq;
    numbers.row = row;
    numbers.column = column;
    // The counter brackets the sends, whose waits can run a Create and its timer, so
    // deleteRetiredItems postpones during them. No identifier is set, so the frames are sequence,
    // row and column.
    ++dropsSending;
    sendSpliceSteps(addressSetSteps(numbers));
    --dropsSending;
}

void DrawAdderSetWindows::onDrawItemStatusChanged(int seq, bool dragOver)
{
    // Every tile carrying that number is updated. Create numbers them uniquely, so this is one
    // tile.
    for (DrawItem *item : qAsConst(drawItems)) {
        if (item->seq != seq)
            continue;
        item->dragOver = dragOver;
        item->update();
    }
}

void DrawAdderSetWindows::rotateScreen(int angle)
{
    ScreenRotation::rotateScreen(angle);
}

bool DrawAdderSetWindows::eventFilter(QObject *watched, QEvent *event)
{
    // Moves over the board and the pool must not drag the window.
    if ((watched == ui->canvas || watched == ui->scrollArea) && event->type() == QEvent::MouseMove)
        return true;
    return QWidget::eventFilter(watched, event);
}

void DrawAdderSetWindows::closeEvent(QCloseEvent *event)
{
    // Nothing is saved on close.
    event->accept();
}

void DrawAdderSetWindows::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
