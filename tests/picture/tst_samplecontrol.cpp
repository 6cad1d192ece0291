#include "samplecontrol.h"
#include "bigpicture.h"
#include "splicewire.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using CellColours = QList<QColor>; // row by row, left to right

// A photograph of a wall of columns x rows units, each unit one solid colour.
QString writePicture(const QTemporaryDir &dir, const QString &name, int columns, int rows, const CellColours &cells,
                     const char *format)
{
    const int cell = 64; // whole JPEG blocks, so each unit stays one colour
    QImage picture(columns * cell, rows * cell, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.fillRect(c * cell, r * cell, cell, cell, cells.value(r * columns + c, Qt::white));
    painter.end();
    const QString path = dir.path() + "/" + name;
    picture.save(path, format, 100);
    return path;
}

// A picture whose unit at (column, row) has the given colour, the others white.
CellColours withCells(int columns, int rows, const QList<QPair<QPoint, QColor>> &units)
{
    CellColours cells;
    for (int i = 0; i < columns * rows; ++i)
        cells << QColor(Qt::white);
    for (const auto &unit : units)
        cells[(unit.first.y() - 1) * columns + unit.first.x() - 1] = unit.second;
    return cells;
}

class Calibration
{
public:
    Calibration()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("calibration window not exposed");
        board = window.findChild<QLabel *>("drawboard");
        lock = window.findChild<QPushButton *>("lockBtn");
        standardSwatch = window.findChild<QLabel *>("color_label");
        contrastSwatch = window.findChild<QLabel *>("color_label_2");
    }
    // Chooses the file in the window's own file dialog, as the operator does;
    // an empty path cancels the dialog. The window's time from the answer to
    // the end of its loading goes to afterAnswer.
    QStringList load(const QString &path, qint64 *afterAnswer = nullptr)
    {
        QStringList filters;
        QElapsedTimer answered;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name field, as the operator would; tried again
            // while the dialog is still busy reading its directory.
            if (auto *name = dialog->findChild<QLineEdit *>("fileNameEdit"))
                name->setText(path);
            answered.start();
            static_cast<QDialog *>(dialog)->accept();
        });
        answer.start();
        // Never left open: a dialog still up after 10 s is closed unanswered.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        guard.start(10000);
        click("openBtn");
        if (afterAnswer)
            *afterAnswer = answered.isValid() ? answered.elapsed() : -1;
        answer.stop();
        QCoreApplication::processEvents();
        return filters;
    }
    void setGrid(int rows, int columns)
    {
        window.findChild<QComboBox *>("comboBox")->setCurrentIndex(rows - 1);
        window.findChild<QComboBox *>("comboBox_2")->setCurrentIndex(columns - 1);
        gridRows = rows;
        gridColumns = columns;
    }
    // The middle of a grid cell of the drawboard.
    QPoint cellCentre(int column, int row) const
    {
        const int w = qMax(1, board->width() / gridColumns);
        const int h = qMax(1, board->height() / gridRows);
        return QPoint((column - 1) * w + w / 2, (row - 1) * h + h / 2);
    }
    void pick(const QPoint &at) { QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, at); }
    void click(const char *name) { window.findChild<QPushButton *>(name)->click(); }
    static QColor swatch(const QLabel *label) { return label->palette().color(QPalette::Window); }

    SampleControl window;
    QLabel *board = nullptr;
    QPushButton *lock = nullptr;
    QLabel *standardSwatch = nullptr;
    QLabel *contrastSwatch = nullptr;
    int gridRows = 2;
    int gridColumns = 2;
};

// ---- Pictures that must not load ----

QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.path() + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// Opens a FIFO for writing once a while has passed, so that a reader blocked
// in its open is let go and a test of it fails instead of hanging.
class FifoRescue
{
public:
    explicit FifoRescue(const QString &path) : name(QFile::encodeName(path))
    {
        worker = std::thread([this] {
            for (int waited = 0; !done; waited += 20) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (waited < 3000)
                    continue;
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        });
    }
    ~FifoRescue()
    {
        done = true;
        worker.join();
    }

private:
    QByteArray name;
    std::atomic<bool> done{false};
    std::thread worker;
};

const QString lockedLook = "background:url(':/images/staticfile/images/lock.png') no-repeat center;border:none";
const QString unlockedLook = "background:url(':/images/staticfile/images/unlock.png') no-repeat center;border:none";

} // namespace

class TestSampleControl : public QObject
{
    Q_OBJECT
    QTemporaryDir pictures;

private slots:
    void cleanup() { selectedAddresses = QStringList{"11"}; }

    // Standard sample, lock, contrast sample, Calibration: three frames to
    // the unit under the contrast sample.
    void calibrationFrames_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QPoint>("standardAt");
        QTest::addColumn<QColor>("standard");
        QTest::addColumn<QPoint>("contrastAt");
        QTest::addColumn<QColor>("contrast");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("column 2, row 3: red 200 against 180")
            << 3 << 2 << QPoint(1, 1) << QColor(180, 90, 40) << QPoint(2, 3) << QColor(200, 90, 10)
            << QStringList{"C623236E14BB", "C6232369 00BB", "C623236A1EBB"};
        QTest::newRow("equal colours send the lower codes with 00")
            << 2 << 2 << QPoint(1, 1) << QColor(10, 20, 30) << QPoint(2, 1) << QColor(10, 20, 30)
            << QStringList{"C621216800BB", "C621216900BB", "C621216A00BB"};
        QTest::newRow("column 1, row 1, widest distances")
            << 15 << 15 << QPoint(15, 15) << QColor(0, 0, 0) << QPoint(1, 1) << QColor(255, 255, 255)
            << QStringList{"C611116EFFBB", "C611116FFFBB", "C6111170FFBB"};
        QTest::newRow("column 15, row 15, below by 1")
            << 15 << 15 << QPoint(1, 1) << QColor(1, 1, 1) << QPoint(15, 15) << QColor(0, 0, 0)
            << QStringList{"C6FFFF6801BB", "C6FFFF6901BB", "C6FFFF6A01BB"};
    }
    void calibrationFrames()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QPoint, standardAt);
        QFETCH(QColor, standard);
        QFETCH(QPoint, contrastAt);
        QFETCH(QColor, contrast);
        QFETCH(QStringList, frames);
        for (QString &frame : frames)
            frame.remove(' ');

        const QString path = writePicture(pictures, "wall.png", columns, rows,
                                          withCells(columns, rows, {{standardAt, standard}, {contrastAt, contrast}}),
                                          "PNG");
        SpliceWire wire;
        QVERIFY(wire.connected);
        // The units selected in the main window play no part.
        selectedAddresses = QStringList{"33", "44"};
        Calibration c;
        QVERIFY(c.load(path).join(' ').contains("*.PNG"));
        c.setGrid(rows, columns);

        c.pick(c.cellCentre(standardAt.x(), standardAt.y()));
        QCOMPARE(Calibration::swatch(c.standardSwatch), standard);
        QVERIFY(c.lock->isVisible());
        c.click("lockBtn");
        c.pick(c.cellCentre(contrastAt.x(), contrastAt.y()));
        QCOMPARE(Calibration::swatch(c.contrastSwatch), contrast);

        QElapsedTimer elapsed;
        elapsed.start();
        c.click("cbBtn_2");
        QVERIFY(elapsed.elapsed() >= 148);
        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));
        QCOMPARE(wire.logged, frames);

        // The samples stay: a second press sends the same frames.
        wire.clear();
        c.click("cbBtn_2");
        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));
    }

    // A camera's JPEG, named the way cameras name them on Linux.
    void jpegPicture()
    {
        const QColor standardColour(180, 90, 40);
        const QColor contrastColour(200, 60, 10);
        const QString path = writePicture(pictures, "DSC0001.JPG", 2, 3,
                                          withCells(2, 3, {{QPoint(1, 1), standardColour},
                                                           {QPoint(2, 3), contrastColour}}),
                                          "JPEG");
        SpliceWire wire;
        QVERIFY(wire.connected);
        Calibration c;
        c.load(path);
        c.setGrid(3, 2);
        c.pick(c.cellCentre(1, 1));
        c.click("lockBtn");
        c.pick(c.cellCentre(2, 3));
        const QColor standard = Calibration::swatch(c.standardSwatch);
        const QColor contrast = Calibration::swatch(c.contrastSwatch);
        // JPEG keeps a solid colour to within a step or two.
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
        };
        QVERIFY2(near(standard, standardColour), qPrintable(standard.name()));
        QVERIFY2(near(contrast, contrastColour), qPrintable(contrast.name()));

        // Red above the standard, green and blue below, by what the samples show.
        c.click("cbBtn_2");
        const auto hex = [](int value) { return QString("%1").arg(value, 2, 16, QChar('0')).toUpper(); };
        const QStringList frames{"C623236E" + hex(contrast.red() - standard.red()) + "BB",
                                 "C6232369" + hex(standard.green() - contrast.green()) + "BB",
                                 "C623236A" + hex(standard.blue() - contrast.blue()) + "BB"};
        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));
    }

    // A release beyond the picture or in the strip that whole cells leave at
    // the right and bottom takes no sample and keeps the earlier one.
    void releaseOutsideTheGridTakesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("left of the board") << "left";
        QTest::newRow("beyond the right edge") << "right";
        QTest::newRow("below the board") << "below";
        QTest::newRow("right strip of whole cells") << "strip";
        QTest::newRow("bottom strip of whole cells") << "bottomstrip";
    }
    void releaseOutsideTheGridTakesNothing()
    {
        QFETCH(QString, where);
        const QColor red(250, 0, 0);
        const QString path = writePicture(pictures, "red.png", 1, 1, {red}, "PNG");
        SpliceWire wire;
        QVERIFY(wire.connected);
        Calibration c;
        c.load(path);
        // Four columns and rows leave a strip unless the board divides evenly.
        const int w = c.board->width();
        const int h = c.board->height();
        int columns = 2;
        while (w % columns == 0 && columns < 15)
            ++columns;
        int rows = 2;
        while (h % rows == 0 && rows < 15)
            ++rows;
        QVERIFY(w % columns && h % rows);
        c.setGrid(rows, columns);
        const QPoint outside = where == "left"    ? QPoint(-3, 10)
                               : where == "right" ? QPoint(w + 4, 10)
                               : where == "below" ? QPoint(10, h + 4)
                               : where == "strip" ? QPoint(w - 1, 10)
                                                  : QPoint(10, h - 1);

        // Before any sample: nothing taken, no lock offered.
        c.pick(outside);
        QVERIFY(c.lock->isHidden());
        c.click("lockBtn");
        c.pick(outside);
        c.click("cbBtn_2");

        // With both samples taken, an outside release changes neither.
        c.click("reBtn_3");
        c.pick(c.cellCentre(1, 1));
        c.click("lockBtn");
        c.pick(c.cellCentre(columns, rows));
        c.pick(outside);
        QCOMPARE(Calibration::swatch(c.contrastSwatch), red);
        c.click("cbBtn_2");
        const QString address = QString::number(columns * 16 + rows, 16).toUpper();
        const QStringList frames{"C6" + address + address + "6800BB", "C6" + address + address + "6900BB",
                                 "C6" + address + address + "6A00BB"};
        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));
    }

    // A board narrower than its column count has one-pixel cells: no
    // division by zero, and the address stays within the grid.
    void boardNarrowerThanItsColumns()
    {
        const QString path = writePicture(pictures, "grey.png", 1, 1, {QColor(90, 90, 90)}, "PNG");
        SpliceWire wire;
        QVERIFY(wire.connected);
        Calibration c;
        c.load(path);
        c.setGrid(2, 15);
        c.board->setMaximumWidth(6);
        QTRY_COMPARE(c.board->width(), 6);
        c.window.grab(); // paints the board at its new size
        c.pick(QPoint(2, 10));
        c.click("lockBtn");
        c.pick(QPoint(4, 10));
        c.click("cbBtn_2");
        const QStringList frames{"C651516800BB", "C651516900BB", "C651516A00BB"};
        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));

        // No board at all: nothing to sample, nothing breaks.
        c.board->setMaximumWidth(0);
        QTRY_COMPARE(c.board->width(), 0);
        c.window.grab();
        c.pick(QPoint(0, 10));
    }

    // The picture is drawn on every paint, from the loaded original at the
    // board's current size, so resizing never blanks or degrades it.
    void pictureSurvivesRepaintsAndResizes()
    {
        const QColor left(20, 120, 220);
        const QColor right(240, 200, 10);
        const QString path = writePicture(pictures, "halves.png", 2, 1, {left, right}, "PNG");
        Calibration c;
        c.load(path);
        c.setGrid(1, 2);
        const auto boardPixel = [&](const QPoint &at) {
            return c.window.grab().toImage().pixelColor(c.board->mapTo(&c.window, at));
        };
        QCOMPARE(boardPixel(QPoint(5, 5)), left);
        QCOMPARE(boardPixel(QPoint(5, 5)), left); // a second paint still draws it
        QCOMPARE(boardPixel(QPoint(c.board->width() - 5, 5)), right);

        // Shrink hard, then grow again: the right half is still sharp and right.
        const int fullWidth = c.board->width();
        c.board->setMaximumWidth(8);
        QTRY_COMPARE(c.board->width(), 8);
        c.window.grab();
        c.board->setMaximumWidth(QWIDGETSIZE_MAX);
        QTRY_COMPARE(c.board->width(), fullWidth);
        QCOMPARE(boardPixel(QPoint(c.board->width() / 2 + 2, 5)), right);
        QCOMPARE(boardPixel(QPoint(c.board->width() / 2 - 3, 5)), left);
        c.pick(QPoint(c.board->width() / 2 + 2, 5));
        QCOMPARE(Calibration::swatch(c.standardSwatch), right);
    }

    // The lock, Reset and a second picture, and what Calibration sends in each state.
    void lockResetAndSecondPicture()
    {
        const QColor a(100, 100, 100);
        const QColor b(110, 90, 100);
        const QString first = writePicture(pictures, "first.png", 2, 1, {a, b}, "PNG");
        const QString second = writePicture(pictures, "second.png", 1, 1, {QColor(0, 0, 0)}, "PNG");
        SpliceWire wire;
        QVERIFY(wire.connected);
        Calibration c;

        // No picture: clicks take nothing.
        c.pick(c.cellCentre(1, 1));
        QVERIFY(c.lock->isHidden());
        QCOMPARE(c.lock->styleSheet(), unlockedLook);

        // A cancelled choice changes nothing.
        c.load(QString());
        c.pick(c.cellCentre(1, 1));
        QVERIFY(c.lock->isHidden());

        c.load(first);
        c.setGrid(1, 2);
        c.pick(c.cellCentre(2, 1));
        QVERIFY(c.lock->isVisible());
        QCOMPARE(Calibration::swatch(c.standardSwatch), b);
        // A standard sample alone sends nothing.
        c.click("cbBtn_2");
        // Unlocked, each click replaces the standard sample.
        c.pick(c.cellCentre(1, 1));
        QCOMPARE(Calibration::swatch(c.standardSwatch), a);
        c.click("lockBtn");
        QCOMPARE(c.lock->styleSheet(), lockedLook);
        c.pick(c.cellCentre(2, 1));
        QCOMPARE(Calibration::swatch(c.standardSwatch), a);
        QCOMPARE(Calibration::swatch(c.contrastSwatch), b);

        // A second picture keeps both samples and the lock.
        c.load(second);
        QCOMPARE(c.lock->styleSheet(), lockedLook);
        c.click("cbBtn_2");
        const QStringList frames{"C621216E0ABB", "C62121690ABB", "C621216A00BB"};
        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));

        // Reset: no samples, no lock; the picture stays.
        wire.clear();
        c.click("reBtn_3");
        QVERIFY(c.lock->isHidden());
        QCOMPARE(c.lock->styleSheet(), unlockedLook);
        QCOMPARE(Calibration::swatch(c.standardSwatch), QApplication::palette().color(QPalette::Window));
        QCOMPARE(Calibration::swatch(c.contrastSwatch), QApplication::palette().color(QPalette::Window));
        c.click("cbBtn_2");
        QTest::qWait(80);
        QVERIFY(wire.receiver.all().isEmpty());
        c.pick(c.cellCentre(1, 1));
        QVERIFY(c.lock->isVisible());
        QCOMPARE(Calibration::swatch(c.standardSwatch), QColor(0, 0, 0));
        QCOMPARE(c.lock->styleSheet(), unlockedLook);
    }

    // A file that does not load, or that must not be read, is refused at once
    // with one debug line, as a picture that does not load always was: the
    // board no longer shows the earlier picture, and the samples and the lock
    // stay. A FIFO is never waited on; a picture too large to decode is
    // refused by what its header says, before any of it is decoded, and one
    // whose data goes on past the rows its header describes once they are.
    // Nor is anything but PNG, JPEG or BMP decoded, whatever its name, or a
    // JPEG of more scans than a real one has.
    void refusedPictures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty file") << "empty";
        QTest::newRow("not a picture") << "text";
        QTest::newRow("truncated PNG") << "truncated";
        QTest::newRow("FIFO named x.png") << "fifo";
        QTest::newRow("20000 x 20000 PNG of a few MB") << "huge";
        QTest::newRow("100 x 100 PNG whose data inflates past its rows") << "inflating";
        QTest::newRow("picture in a file over 256 MB") << "long";
        QTest::newRow("GIF named x.png") << "gif";
        QTest::newRow("icon wrapping a PNG") << "ico";
        QTest::newRow("WebP") << "webp";
        QTest::newRow("TIFF") << "tiff";
        QTest::newRow("progressive JPEG of 300 scans") << "scans";
        QTest::newRow("9000 x 9000 BMP stored top row first") << "bmp";
    }
    void refusedPictures()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString good = writePicture(dir, "wall.png", 2, 1, {QColor(30, 60, 90), QColor(40, 70, 100)}, "PNG");
        QFile goodFile(good);
        QVERIFY(goodFile.open(QIODevice::ReadOnly));
        const QByteArray goodBytes = goodFile.readAll();
        QString path = dir.path() + "/x.png";
        std::unique_ptr<FifoRescue> rescue;
        if (kind == "empty") {
            writeBytes(dir, "x.png", QByteArray());
        } else if (kind == "text") {
            writeBytes(dir, "x.png", "not a picture\n");
        } else if (kind == "truncated") {
            writeBytes(dir, "x.png", goodBytes.left(goodBytes.size() / 2));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            rescue = std::make_unique<FifoRescue>(path);
        } else if (kind == "huge") {
            writeBytes(dir, "x.png", blackRgbPng(20000, 20000));
        } else if (kind == "inflating") {
            writeBytes(dir, "x.png", blackRgbPng(100, 100, 64 * 1024 * 1024));
        } else if (kind == "gif") {
            writeBytes(dir, "x.png", redPixelGif());
        } else if (kind == "ico") {
            writeBytes(dir, "x.png", iconWrapping(goodBytes));
        } else if (kind == "webp" || kind == "tiff") {
            if (!QImageWriter::supportedImageFormats().contains(kind.toLatin1()))
                QSKIP("Qt cannot write this format here");
            QVERIFY(QImage(good).save(path, kind.toLatin1()));
        } else if (kind == "scans") {
            writeBytes(dir, "x.png", greyProgressiveJpeg(64, 32, 300));
        } else if (kind == "bmp") {
            writeBytes(dir, "x.png", blackRunLengthBmp(9000, -9000));
        } else {
            // A good picture, then a hole of zeros that takes no disk.
            writeBytes(dir, "x.png", goodBytes);
            QVERIFY(QFile::resize(path, qint64(257) * 1024 * 1024));
        }

        Calibration c;
        c.load(good);
        c.setGrid(1, 2);
        c.pick(c.cellCentre(1, 1));
        c.click("lockBtn");
        const QColor standard = Calibration::swatch(c.standardSwatch);
        QCOMPARE(standard, QColor(30, 60, 90));

        const qint64 peakBefore = peakMegabytes();
        QTest::ignoreMessage(QtDebugMsg, "Image failed to load!");
        qint64 loading = -1;
        c.load(path, &loading);
        QVERIFY2(loading >= 0 && loading < 1000, qPrintable(QString("%1 ms").arg(loading)));
        const qint64 growth = peakMegabytes() - peakBefore;
        QVERIFY2(growth < 100, qPrintable(QString("%1 MB more").arg(growth)));

        const QImage shown = c.window.grab().toImage();
        QCOMPARE(shown.pixelColor(c.board->mapTo(&c.window, c.cellCentre(1, 1))), QColor(Qt::white));
        QVERIFY(c.lock->isVisible());
        QCOMPARE(c.lock->styleSheet(), lockedLook);
        QCOMPARE(Calibration::swatch(c.standardSwatch), standard);
    }

    void strawCursorOverTheBoard()
    {
        Calibration c;
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(c.board, &enter);
        QCOMPARE(c.window.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(c.window.cursor().hotSpot(), QPoint(4, 20));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(c.board, &leave);
        QCOMPARE(c.window.cursor().shape(), Qt::ArrowCursor);
    }

    // Once the console begins to close, the rest of a calibration stays unsent.
    void closingStopsACalibration()
    {
        const QString path = writePicture(pictures, "two.png", 2, 1, {QColor(10, 10, 10), QColor(20, 20, 20)}, "PNG");
        SpliceWire wire;
        QVERIFY(wire.connected);
        Calibration c;
        c.load(path);
        c.setGrid(1, 2);
        c.pick(c.cellCentre(1, 1));
        c.click("lockBtn");
        c.pick(c.cellCentre(2, 1));
        // The console begins to close while the first frame's wait runs.
        QObject context;
        connect(spliceLink, &Communication::sendComData, &context, [&context] {
            GlobalObject::abortWaits();
            QObject::disconnect(spliceLink, nullptr, &context, nullptr);
        });
        c.click("cbBtn_2");
        QTest::qWait(150);
        QCOMPARE(wire.receiver.all(), SpliceWire::bytesOf({"C621216E0ABB"}));
    }
};

QTEST_MAIN(TestSampleControl)
#include "tst_samplecontrol.moc"
