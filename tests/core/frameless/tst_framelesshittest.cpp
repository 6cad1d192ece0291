/*
 * Tests the hit-test functions on plain values with no application: framelessHitTest on a
 * FramelessWindowShape, the caption strip check, and the rule that decides caption from the marks
 * on widgets under a point. Each hit-test row gives geometry, size limits, margins, pixel ratio
 * and a native point, and compares the returned HitTestCode. Off the borders, the caption test
 * passed in decides between caption and client. Here it is only the strip check, so the widget
 * marks are tested on their own through isCaptionChain and captionMarkOf.
 */
#include "captiontest.h"
#include "framelesshittest.h"

#include <QtTest>

// These types must be known to the meta-type system to be used as QTest data columns.
Q_DECLARE_METATYPE(HitTestCode)
Q_DECLARE_METATYPE(CaptionMark)
Q_DECLARE_METATYPE(QMargins)

namespace {
using H = HitTestCode;
// A maximum size no row reaches, so these rows fix neither width nor height.
constexpr QSize anySize(16777215, 16777215);

// The main window's settings on a window at (100, 50), 400 x 300: its last
// pixel column is 499 and its last row 349.
const QRect mainGeometry(100, 50, 400, 300);
const QMargins mainMargins(3, 3, 3, 3);
constexpr int mainTitleBarHeight = 10;
} // namespace

class TestFramelessHitTest : public QObject
{
    Q_OBJECT
private slots:
    void hitTestAtTheMargins_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("minimumSize");
        QTest::addColumn<QSize>("maximumSize");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("nativePoint");
        QTest::addColumn<int>("titleBarHeight");
        QTest::addColumn<HitTestCode>("expected");

        const QRect g = mainGeometry;
        const QMargins m = mainMargins;
        const int t = mainTitleBarHeight;
        const QSize none;
        // Every plain row shares the main geometry, margins and strip height, with no minimum size
        // and a default ratio of 1.
        auto row = [&](const char *name, QPoint p, H code, qreal ratio = 1.0) {
            QTest::newRow(name) << g << none << anySize << m << ratio << p << t << code;
        };
        // With 3 px margins, the left border is columns 100 to 102 and the right is 497 to 499.
        // The top is rows 50 to 52 and the bottom is 347 to 349. The strip is window rows 0 to 9,
        // screen rows 50 to 59, and the top border takes its first three rows.
        row("left edge", {100, 200}, H::HTLEFT);
        row("2 px inside the left edge", {102, 200}, H::HTLEFT);
        row("3 px inside the left edge", {103, 200}, H::HTCLIENT);
        row("right edge", {499, 200}, H::HTRIGHT);
        row("2 px inside the right edge", {497, 200}, H::HTRIGHT);
        row("3 px inside the right edge", {496, 200}, H::HTCLIENT);
        row("top edge", {300, 50}, H::HTTOP);
        row("2 px inside the top edge", {300, 52}, H::HTTOP);
        row("bottom edge", {300, 349}, H::HTBOTTOM);
        row("2 px inside the bottom edge", {300, 347}, H::HTBOTTOM);
        row("3 px inside the bottom edge", {300, 346}, H::HTCLIENT);
        row("top-left corner", {100, 50}, H::HTTOPLEFT);
        row("top-left corner inside", {102, 52}, H::HTTOPLEFT);
        row("top-right corner", {499, 50}, H::HTTOPRIGHT);
        row("bottom-left corner", {100, 349}, H::HTBOTTOMLEFT);
        row("bottom-right corner", {499, 349}, H::HTBOTTOMRIGHT);
        row("strip just below the top border", {300, 53}, H::HTCAPTION);
        row("last row of the strip", {300, 59}, H::HTCAPTION);
        row("first row below the strip", {300, 60}, H::HTCLIENT);
        row("middle of the window", {300, 200}, H::HTCLIENT);

        // Ratio 2: the native pixels are halved and truncated first.
        row("ratio 2, 2 px inside the left edge", {204, 400}, H::HTLEFT, 2.0);
        // 205 / 2 = 102.5 truncates to 102, still 2 px inside the left edge.
        row("ratio 2, odd native pixel rounds down", {205, 400}, H::HTLEFT, 2.0);
        row("ratio 2, 3 px inside the left edge", {206, 400}, H::HTCLIENT, 2.0);
        // 998 / 2 = 499 and 698 / 2 = 349 are the last column and the last row.
        row("ratio 2, bottom-right corner", {998, 698}, H::HTBOTTOMRIGHT, 2.0);
        row("ratio 2, last row of the strip", {600, 118}, H::HTCAPTION, 2.0);
        row("ratio 2, first row below the strip", {600, 120}, H::HTCLIENT, 2.0);

        // Left of the primary screen: -795 / 2 truncates to -397, which lies
        // just inside the border (x < -397); rounding down would hit it.
        QTest::newRow("ratio 2, negative point truncates toward zero")
            << QRect(-400, 50, 400, 300) << none << anySize << m << 2.0 << QPoint(-795, 400) << t << H::HTCLIENT;
        // -796 / 2 = -398, inside border columns -400 to -398.
        QTest::newRow("ratio 2, negative point on the border")
            << QRect(-400, 50, 400, 300) << none << anySize << m << 2.0 << QPoint(-796, 400) << t << H::HTLEFT;

        // With width fixed, the side borders and all four corners give client rather than caption,
        // even the corner that lies in the strip. The top and bottom borders still resize.
        const QSize fixedWidthMin(400, 100);
        const QSize fixedWidthMax(400, 800);
        auto fixedWidth = [&](const char *name, QPoint p, H code) {
            QTest::newRow(name) << g << fixedWidthMin << fixedWidthMax << m << 1.0 << p << t << code;
        };
        fixedWidth("fixed width: left border", {100, 200}, H::HTCLIENT);
        fixedWidth("fixed width: right border", {499, 200}, H::HTCLIENT);
        fixedWidth("fixed width: top-left corner in the strip", {100, 50}, H::HTCLIENT);
        fixedWidth("fixed width: top-right corner", {499, 50}, H::HTCLIENT);
        fixedWidth("fixed width: bottom-left corner", {100, 349}, H::HTCLIENT);
        fixedWidth("fixed width: bottom-right corner", {499, 349}, H::HTCLIENT);
        fixedWidth("fixed width: top border still resizes", {300, 50}, H::HTTOP);
        fixedWidth("fixed width: bottom border still resizes", {300, 349}, H::HTBOTTOM);

        const QSize fixed(400, 300);
        // With height fixed, the top border gives client even though it lies in the strip, while
        // the side borders still resize.
        QTest::newRow("fixed height: top border in the strip is client")
            << g << QSize(100, 300) << QSize(800, 300) << m << 1.0 << QPoint(300, 50) << t << H::HTCLIENT;
        QTest::newRow("fixed height: left border still resizes")
            << g << QSize(100, 300) << QSize(800, 300) << m << 1.0 << QPoint(100, 200) << t << H::HTLEFT;
        // With both dimensions fixed, a point off the borders inside the strip is still caption.
        QTest::newRow("fixed size: the strip below the border is still caption")
            << g << fixed << fixed << m << 1.0 << QPoint(300, 55) << t << H::HTCAPTION;

        // Margins of 0 or less take the system frame (4 px), not a zero-width border.
        QTest::newRow("zero margins: 3 px inside the left edge")
            << g << none << anySize << QMargins() << 1.0 << QPoint(103, 200) << t << H::HTLEFT;
        // With the 4 px system frame, the left border is columns 100 to 103, so 104 is the first
        // client column.
        QTest::newRow("zero margins: 4 px inside the left edge")
            << g << none << anySize << QMargins() << 1.0 << QPoint(104, 200) << t << H::HTCLIENT;
        QTest::newRow("negative margins: 3 px inside the bottom edge")
            << g << none << anySize << QMargins(-1, -1, -1, -1) << 1.0 << QPoint(300, 346) << t << H::HTBOTTOM;

        // A window narrower than its two side borders hits both at once: caption test.
        QTest::newRow("left and right at once")
            << QRect(100, 50, 5, 300) << none << anySize << m << 1.0 << QPoint(102, 55) << t << H::HTCAPTION;
        QTest::newRow("no strip: off the borders is client")
            << g << none << anySize << m << 1.0 << QPoint(300, 53) << 0 << H::HTCLIENT;
        QTest::newRow("negative height: the whole window is caption")
            << g << none << anySize << m << 1.0 << QPoint(300, 300) << -1 << H::HTCAPTION;
    }

    // Each row builds its own shape, and the caption test checks only the strip height against the
    // window-relative y.
    void hitTestAtTheMargins()
    {
        QFETCH(QRect, geometry);
        QFETCH(QSize, minimumSize);
        QFETCH(QSize, maximumSize);
        QFETCH(QMargins, margins);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, nativePoint);
        QFETCH(int, titleBarHeight);
        QFETCH(HitTestCode, expected);

        const FramelessWindowShape shape{geometry, minimumSize, maximumSize, margins, systemFrameSize()};
        const CaptionTest inStrip = [titleBarHeight](const QPoint &pos) {
            return isInCaptionStrip(titleBarHeight, pos.y());
        };
        QCOMPARE(framelessHitTest(shape, nativePoint, ratio, inStrip), expected);
    }

    // An empty CaptionTest makes every point off the borders caption, while (101, 300) still hits
    // the left border of the 4 px system frame.
    void withoutCaptionTestEverythingOffTheBordersIsCaption()
    {
        const FramelessWindowShape shape{mainGeometry, QSize(), anySize, QMargins(), systemFrameSize()};
        QCOMPARE(framelessHitTest(shape, {300, 300}, 1.0, {}), H::HTCAPTION);
        QCOMPARE(framelessHitTest(shape, {101, 300}, 1.0, {}), H::HTLEFT);
    }

    // (250, 114) at ratio 2 halves to (125, 57). Subtracting the top-left (100, 50) gives window
    // point (25, 7), which is what the caption test must receive.
    void captionTestGetsWindowCoordinates()
    {
        const FramelessWindowShape shape{mainGeometry, QSize(), anySize, mainMargins, systemFrameSize()};
        QPoint seen;
        framelessHitTest(shape, {250, 114}, 2.0, [&seen](const QPoint &pos) {
            seen = pos;
            return true;
        });
        QCOMPARE(seen, QPoint(25, 7));
    }

    // A positive height marks rows 0 to height - 1. A height of 0 marks no row, and a negative
    // height marks every row.
    void captionStrip_data()
    {
        QTest::addColumn<int>("titleBarHeight");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("inStrip");
        QTest::newRow("top row") << 10 << 0 << true;
        QTest::newRow("last row") << 10 << 9 << true;
        QTest::newRow("first row below") << 10 << 10 << false;
        QTest::newRow("no strip") << 0 << 0 << false;
        QTest::newRow("negative height, far down") << -1 << 5000 << true;
    }

    void captionStrip()
    {
        QFETCH(int, titleBarHeight);
        QFETCH(int, y);
        QFETCH(bool, inStrip);
        QCOMPARE(isInCaptionStrip(titleBarHeight, y), inStrip);
    }

    // Chains run from the outermost widget to the innermost. The innermost marked entry decides,
    // and an empty or all-unmarked chain counts as caption.
    void captionChain_data()
    {
        QTest::addColumn<QVector<CaptionMark>>("chain");
        QTest::addColumn<bool>("caption");
        const CaptionMark u = CaptionMark::Unmarked;
        const CaptionMark in = CaptionMark::Included;
        const CaptionMark ex = CaptionMark::Excluded;
        QTest::newRow("nothing under the point") << QVector<CaptionMark>{} << true;
        QTest::newRow("unmarked widgets") << QVector<CaptionMark>{u, u, u} << true;
        QTest::newRow("excluded widget") << QVector<CaptionMark>{u, ex} << false;
        QTest::newRow("inside an excluded container") << QVector<CaptionMark>{ex, u, u} << false;
        QTest::newRow("included inside an excluded container") << QVector<CaptionMark>{ex, in} << true;
        QTest::newRow("unmarked inside an included one inside an excluded one")
            << QVector<CaptionMark>{ex, in, u} << true;
        QTest::newRow("excluded inside an included container") << QVector<CaptionMark>{in, ex} << false;
    }

    void captionChain()
    {
        QFETCH(QVector<CaptionMark>, chain);
        QFETCH(bool, caption);
        QCOMPARE(isCaptionChain(chain), caption);
    }

    // A node in both the include and the exclude sets must be marked Included.
    void includeWinsForANodeInBothSets()
    {
        int node = 0;
        const QSet<int *> both{&node};
        QCOMPARE(captionMarkOf(&node, both, both), CaptionMark::Included);
    }
};

// No QApplication is created, which these value-only functions do not need.
QTEST_APPLESS_MAIN(TestFramelessHitTest)
#include "tst_framelesshittest.moc"
