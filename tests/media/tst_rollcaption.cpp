#include "captionregions.h"
#include "captiontext.h"
#include "globalobject.h"
#include "rollcaptionwindows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <cmath>

namespace {
// A caption as the caption settings window makes one.
RollCaptionWindows *makeCaption(const QString &text, int interval, bool vertical = false)
{
    auto *caption = new RollCaptionWindows;
    caption->setCaptionFont(QApplication::font());
    caption->setCaptionColor(Qt::black);
    caption->setInterval(interval);
    if (vertical)
        caption->setVertical();
    caption->setCaptionText(vertical ? verticalCaptionText(text) : text);
    return caption;
}

void tick(RollCaptionWindows *caption)
{
    QTimerEvent event(caption->scrollTimerId());
    QCoreApplication::sendEvent(caption, &event);
}

// Ticks until the offset reaches the value; false when it wraps or runs out first.
bool tickDownTo(RollCaptionWindows *caption, int target)
{
    for (int i = 0; i < 5000 && caption->scrollOffset() > target; ++i) {
        const int before = caption->scrollOffset();
        tick(caption);
        if (caption->scrollOffset() > before) {
            qWarning("wrapped at %d", before);
            return false;
        }
    }
    return caption->scrollOffset() == target;
}

// A mouse event at a global position, delivered to the widget under test as
// the window system would (a child passes what it ignores to its window).
void mouse(QWidget *target, QEvent::Type type, const QPoint &global, Qt::MouseButton button = Qt::NoButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Relative luminance and contrast ratio of two colours, as for legible text
// on screen (sRGB).
double luminanceOf(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrastBetween(const QColor &a, const QColor &b)
{
    const double la = luminanceOf(a);
    const double lb = luminanceOf(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The skin in force for one test, taken off again at its end.
struct SkinInForce
{
    explicit SkinInForce(const char *path) { GlobalObject::loadSkin(QString::fromLatin1(path)); }
    ~SkinInForce()
    {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(palette);
    }
    QPalette palette = QApplication::palette();
};

struct CaptionHolder
{
    ~CaptionHolder() { delete caption.data(); }
    QPointer<RollCaptionWindows> caption;
};
} // namespace

class TestRollCaption : public QObject
{
    Q_OBJECT
private slots:
    void frameOnTopAndDeletedOnClose()
    {
        QPointer<RollCaptionWindows> caption = makeCaption("News", 10);
        QCOMPARE(caption->size(), QSize(360, 100));
        const Qt::WindowFlags flags = caption->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!caption->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!caption->property("CanMove").isValid());
        auto *close = caption->findChild<QPushButton *>("font_close_pbtn");
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("╳"));

        caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(caption));
        QVERIFY(close->isHidden());
        QWidget *area = caption->findChild<QWidget *>("font_widget");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(area, &enter);
        QVERIFY(close->isVisible());
        QCOMPARE(close->mapTo(caption, QPoint(0, 0)), QPoint(360 - 10 - 30, 0));
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(caption.isNull());
    }

    // One pixel per tick from the right edge, back to the right edge once the
    // text has fully left at the left.
    void horizontalScrollAndWrap()
    {
        CaptionHolder h{makeCaption("Evening news", 10)};
        RollCaptionWindows *caption = h.caption;
        caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(caption));
        caption->repaint();
        QCOMPARE(caption->scrollOffset(), 360);
        QVERIFY(caption->scrollTimerId() != 0);
        tick(caption);
        tick(caption);
        QCOMPARE(caption->scrollOffset(), 358);

        const int width = QFontMetrics(caption->font()).horizontalAdvance("Evening news");
        QVERIFY(width > 0);
        QVERIFY(tickDownTo(caption, -width + 1));
        tick(caption);
        QCOMPARE(caption->scrollOffset(), caption->width());
    }

    // A text that shrinks while scrolling still comes back once its new end
    // has passed the left edge.
    void shrunkTextStillWraps()
    {
        CaptionHolder h{makeCaption("A rather long evening bulletin", 10)};
        RollCaptionWindows *caption = h.caption;
        caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(caption));
        caption->repaint();
        QVERIFY(tickDownTo(caption, -60));
        caption->setCaptionText("A");
        caption->repaint();
        tick(caption);
        QCOMPARE(caption->scrollOffset(), caption->width());
    }

    // Upwards from the height before the turn (100), then from the new
    // height (360); the column is as tall as its lines plus four.
    void verticalScrollAndWrap()
    {
        CaptionHolder h{makeCaption("AB", 10, true)};
        RollCaptionWindows *caption = h.caption;
        QCOMPARE(caption->size(), QSize(100, 360));
        QCOMPARE(caption->scrollOffset(), 100);
        caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(caption));
        caption->repaint();
        tick(caption);
        QCOMPARE(caption->scrollOffset(), 99);
        const int height = QFontMetrics(QApplication::font()).lineSpacing() * (2 + 4);
        QVERIFY(tickDownTo(caption, -height + 1));
        tick(caption);
        QCOMPARE(caption->scrollOffset(), 360);
    }

    void scrollStep_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("extent");
        QTest::addColumn<int>("expected");
        QTest::newRow("on") << 10 << 50 << 9;
        QTest::newRow("last pixel in") << -48 << 50 << -49;
        QTest::newRow("just out") << -49 << 50 << 360;
        QTest::newRow("already past") << -80 << 50 << 360;
        QTest::newRow("nothing measured yet") << 360 << 0 << 359;
    }
    void scrollStep()
    {
        QFETCH(int, offset);
        QFETCH(int, extent);
        QFETCH(int, expected);
        QCOMPARE(nextScrollOffset(offset, extent, 360), expected);
    }

    // Interval 0 stands still 30 pixels in; a show never adds a second timer;
    // hiding stops the timer and a new show goes on from the same place.
    void showAndHide()
    {
        CaptionHolder still{makeCaption("Still", 0)};
        still.caption->show();
        QCOMPARE(still.caption->scrollTimerId(), 0);
        QCOMPARE(still.caption->scrollOffset(), 30);

        CaptionHolder h{makeCaption("Moving", 10)};
        RollCaptionWindows *caption = h.caption;
        caption->show();
        const int timer = caption->scrollTimerId();
        QVERIFY(timer != 0);
        QShowEvent again;
        QCoreApplication::sendEvent(caption, &again);
        QCOMPARE(caption->scrollTimerId(), timer);

        tick(caption);
        tick(caption);
        caption->hide();
        QCOMPARE(caption->scrollTimerId(), 0);
        caption->show();
        QVERIFY(caption->scrollTimerId() != 0);
        QCOMPARE(caption->scrollOffset(), 358);
    }

    void verticalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two letters") << "AB" << "A\nB\n";
        QTest::newRow("Chinese") << QStringLiteral("字幕") << QStringLiteral("字\n幕\n");
        QTest::newRow("surrogate pair") << QStringLiteral("a\U0001F600b") << QStringLiteral("a\n\U0001F600\nb\n");
        QTest::newRow("combining mark") << QStringLiteral("e\u0301x") << QStringLiteral("e\u0301\nx\n");
        QTest::newRow("surrogate pairs after Malayalam letters")
            << QStringLiteral("\u0d32\U0001F600\U0001F600") << QStringLiteral("\u0d32\n\U0001F600\n\U0001F600\n");
        QTest::newRow("empty") << "" << "";
    }
    void verticalText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(verticalCaptionText(text), expected);
    }

    void regions_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("cursor");
        // A 360 x 100 window.
        QTest::newRow("top left") << QPoint(0, 0) << int(TopLeft) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top") << QPoint(8, 7) << int(Top) << int(Qt::SizeVerCursor);
        QTest::newRow("top right") << QPoint(352, 7) << int(TopRight) << int(Qt::SizeBDiagCursor);
        QTest::newRow("right") << QPoint(359, 50) << int(Right) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom right") << QPoint(359, 99) << int(BottomRight) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom") << QPoint(351, 92) << int(Bottom) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom left") << QPoint(7, 92) << int(BottomLeft) << int(Qt::SizeBDiagCursor);
        QTest::newRow("left") << QPoint(7, 91) << int(Left) << int(Qt::SizeHorCursor);
        QTest::newRow("inside") << QPoint(8, 8) << int(NoRegion) << int(Qt::ArrowCursor);
        QTest::newRow("inside, far corner") << QPoint(351, 91) << int(NoRegion) << int(Qt::ArrowCursor);
    }
    // The band under the cursor, shown by the cursor of a real move.
    void regions()
    {
        QFETCH(QPoint, point);
        QFETCH(int, region);
        QFETCH(int, cursor);
        QCOMPARE(resizeRegionAt(resizeRegionRects(QSize(360, 100)), point), region);

        CaptionHolder h{makeCaption("Regions", 10)};
        RollCaptionWindows *caption = h.caption;
        caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(caption));
        mouse(caption, QEvent::MouseMove, caption->mapToGlobal(point));
        QCOMPARE(int(caption->cursor().shape()), cursor);
    }

    // Dragging the inside moves the caption; dragging an edge or a corner
    // resizes it, never below 100 x 100.
    void moveAndResizeByDragging()
    {
        CaptionHolder h{makeCaption("Drag me", 10)};
        RollCaptionWindows *caption = h.caption;
        caption->move(200, 150);
        caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(caption));
        QWidget *area = caption->findChild<QWidget *>("font_widget");

        // Inside: a move. Events over the caption area reach the window.
        QPoint start = caption->mapToGlobal(QPoint(100, 50));
        mouse(area, QEvent::MouseMove, start);
        mouse(area, QEvent::MouseButtonPress, start, Qt::LeftButton);
        mouse(area, QEvent::MouseMove, start + QPoint(30, 20), Qt::LeftButton);
        QTRY_COMPARE(caption->pos(), QPoint(230, 170));
        QCOMPARE(caption->size(), QSize(360, 100));
        mouse(area, QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::LeftButton);

        // Right edge: wider.
        start = caption->mapToGlobal(QPoint(356, 50));
        mouse(caption, QEvent::MouseMove, start);
        mouse(caption, QEvent::MouseButtonPress, start, Qt::LeftButton);
        mouse(caption, QEvent::MouseMove, start + QPoint(40, 15), Qt::LeftButton);
        QTRY_COMPARE(caption->geometry(), QRect(230, 170, 400, 100));
        mouse(caption, QEvent::MouseButtonRelease, start + QPoint(40, 15), Qt::LeftButton);

        // Top-left corner: both edges; then far past the minimum, which
        // leaves 100 x 100 at the current position.
        start = caption->mapToGlobal(QPoint(2, 2));
        mouse(caption, QEvent::MouseMove, start);
        mouse(caption, QEvent::MouseButtonPress, start, Qt::LeftButton);
        mouse(caption, QEvent::MouseMove, start + QPoint(-10, -20), Qt::LeftButton);
        QTRY_COMPARE(caption->geometry(), QRect(220, 150, 410, 120));
        mouse(caption, QEvent::MouseMove, start + QPoint(600, 300), Qt::LeftButton);
        QTRY_COMPARE(caption->geometry(), QRect(220, 150, 100, 100));
        mouse(caption, QEvent::MouseButtonRelease, start + QPoint(600, 300), Qt::LeftButton);

        // The bands follow the new size from the release on.
        mouse(caption, QEvent::MouseMove, caption->mapToGlobal(QPoint(95, 50)));
        QCOMPARE(caption->cursor().shape(), Qt::SizeHorCursor);
    }

    void resizeRules_data()
    {
        QTest::addColumn<int>("region");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("top") << int(Top) << QPoint(5, -20) << QRect(100, 80, 300, 220);
        QTest::newRow("bottom right") << int(BottomRight) << QPoint(10, 10) << QRect(100, 100, 310, 210);
        QTest::newRow("bottom left") << int(BottomLeft) << QPoint(-10, 10) << QRect(90, 100, 310, 210);
        QTest::newRow("left below minimum") << int(Left) << QPoint(250, 0) << QRect(100, 100, 100, 200);
        QTest::newRow("top below minimum") << int(Top) << QPoint(0, 150) << QRect(100, 100, 300, 100);
        QTest::newRow("no region") << int(NoRegion) << QPoint(50, 50) << QRect(100, 100, 300, 200);
    }
    void resizeRules()
    {
        QFETCH(int, region);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        QCOMPARE(resizedGeometry(QRect(100, 100, 300, 200), region, delta, QPoint(100, 100), QSize(100, 100)),
                 expected);
    }

    // A transparent caption has a real alpha channel: only the text shows,
    // and the area turns faintly dark under the cursor. An opaque one shows
    // its background colour.
    void translucencyByGrabbing()
    {
        CaptionHolder clear{makeCaption("Clear", 0)};
        clear.caption->setTransparent();
        clear.caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(clear.caption));
        QImage image = clear.caption->grab().toImage();
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
        QCOMPARE(qAlpha(image.pixel(300, 90)), 0);

        QWidget *area = clear.caption->findChild<QWidget *>("font_widget");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(area, &enter);
        image = clear.caption->grab().toImage();
        QCOMPARE(qAlpha(image.pixel(5, 90)), 32);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(area, &leave);
        image = clear.caption->grab().toImage();
        QCOMPARE(qAlpha(image.pixel(5, 90)), 0);

        CaptionHolder solid{makeCaption("Solid", 0)};
        solid.caption->setBackgroundColor(QColor("tomato"));
        solid.caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(solid.caption));
        image = solid.caption->grab().toImage();
        QCOMPARE(QColor(image.pixel(5, 5)), QColor("tomato"));
        QCOMPARE(qAlpha(image.pixel(5, 5)), 255);
    }

    // The close button is the only way to close a caption: on an opaque one
    // its glyph stands out from the background by at least 3:1 in either
    // skin, light background or dark; on a transparent one it is black.
    void closeGlyphStandsOut_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<QString>("background"); // empty: transparent
        for (const char *skin : {blueSkinPath, blackSkinPath}) {
            const QByteArray name = skin == blueSkinPath ? "blue skin, " : "black skin, ";
            for (const char *colour : {"aliceblue", "white", "gold", "black", "navy", "darkslategray", "crimson"})
                QTest::newRow(name + colour) << QByteArray(skin) << QString::fromLatin1(colour);
            QTest::newRow(name + "transparent") << QByteArray(skin) << QString();
        }
    }
    void closeGlyphStandsOut()
    {
        QFETCH(QByteArray, skin);
        QFETCH(QString, background);
        SkinInForce inForce(skin.constData());
        CaptionHolder h{makeCaption(QString(), 0)};
        if (background.isEmpty())
            h.caption->setTransparent();
        else
            h.caption->setBackgroundColor(QColor(background));
        h.caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.caption));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(h.caption->findChild<QWidget *>("font_widget"), &enter);
        auto *close = h.caption->findChild<QPushButton *>("font_close_pbtn");
        QVERIFY(close->isVisible());

        const QImage image = h.caption->grab().toImage();
        const QRect button(close->mapTo(h.caption, QPoint(0, 0)), close->size());
        int glyph = 0;
        for (int y = button.top(); y <= button.bottom(); ++y) {
            for (int x = button.left(); x <= button.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Over the faint dark of the hovered area (alpha 32), the
                // glyph's strokes are black and mostly opaque.
                if (background.isEmpty())
                    glyph += qAlpha(pixel) >= 128 && qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) <= 64;
                else
                    glyph += contrastBetween(QColor(pixel), QColor(background)) >= 3.0;
            }
        }
        // The two strokes of the glyph, not a stray pixel or two.
        QVERIFY2(glyph >= 20, qPrintable(QString("%1 pixels of the glyph stand out").arg(glyph)));
    }

    // The text is drawn in its colour; an empty text draws nothing.
    void textColourAndEmptyText()
    {
        CaptionHolder h{makeCaption(QString(200, QChar(0x2588)), 0)};
        h.caption->setCaptionColor(QColor(0, 0, 255));
        h.caption->setBackgroundColor(Qt::white);
        h.caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.caption));
        const QImage image = h.caption->grab().toImage();
        bool blue = false;
        for (int x = 30; x < 360 && !blue; ++x)
            for (int y = 0; y < 100 && !blue; ++y)
                blue = image.pixel(x, y) == qRgb(0, 0, 255);
        QVERIFY(blue);

        CaptionHolder empty{makeCaption("", 0)};
        empty.caption->setBackgroundColor(Qt::white);
        empty.caption->show();
        QVERIFY(QTest::qWaitForWindowExposed(empty.caption));
        const QImage blank = empty.caption->grab().toImage();
        for (int x = 0; x < 360; x += 7)
            for (int y = 0; y < 100; y += 7)
                QCOMPARE(blank.pixel(x, y), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestRollCaption)
#include "tst_rollcaption.moc"
