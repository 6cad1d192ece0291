/*
 * Tests the application-wide mouse filter AppInit, made once on qApp. For a widget whose CanMove
 * property is true, a left press followed by moves with the left button held drags the window by
 * the cursor. The filter also swallows that press and the release that follows. CountingWidget
 * counts the mouse events that get through, so each test can tell which events the filter kept
 * back. Events go through QApplication::sendEvent, so application filters see them before the
 * widget does.
 */
#include "appinit.h"

#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace {
class CountingWidget : public QWidget
{
public:
    CountingWidget() { setMouseTracking(true); }

    int presses = 0;
    int releases = 0;
    int moves = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void mouseMoveEvent(QMouseEvent *) override { ++moves; }
};

void sendMouse(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
} // namespace

// The application-wide drag filter.
class TestAppInit : public QObject
{
    Q_OBJECT
private:
    AppInit *filter = nullptr;

private slots:
    // Parented to qApp, so it lasts the whole run; no test removes it.
    void initTestCase() { filter = new AppInit(qApp); }

    void leftDragMovesAWindowThatCanMove()
    {
        CountingWidget w;
        w.setProperty("CanMove", true);
        w.move(100, 100);
        sendMouse(&w, QEvent::MouseButtonPress, {110, 105}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&w, QEvent::MouseMove, {150, 145}, Qt::NoButton, Qt::LeftButton);
        // The press at 110,105 lies 10,5 inside the window at 100,100; the move to 150,145 shifts
        // it by 40,40 to 140,140.
        QCOMPARE(w.pos(), QPoint(140, 140));
        sendMouse(&w, QEvent::MouseButtonRelease, {150, 145}, Qt::LeftButton, Qt::NoButton);
        // A move after the release no longer drags, held button or not.
        sendMouse(&w, QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::NoButton);
        sendMouse(&w, QEvent::MouseMove, {210, 210}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w.pos(), QPoint(140, 140));
        // The press and the release are swallowed, and so is the dragging move. Only the two moves
        // after the release arrive, which makes the count 2 of 3 sent.
        QCOMPARE(w.presses, 0);
        QCOMPARE(w.releases, 0);
        QCOMPARE(w.moves, 2);
    }

    void moveWithoutHeldButtonDoesNotDrag()
    {
        CountingWidget w;
        w.setProperty("CanMove", true);
        w.move(10, 10);
        sendMouse(&w, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&w, QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::NoButton);
        // The left button is not held, so even after a left press the move reaches the widget and
        // drags nothing.
        QCOMPARE(w.pos(), QPoint(10, 10));
        QCOMPARE(w.moves, 1);
        // Releases the button so the drag state ends before the widget is destroyed.
        sendMouse(&w, QEvent::MouseButtonRelease, {60, 60}, Qt::LeftButton, Qt::NoButton);
    }

    void rightPressReachesTheWindowAndReleaseIsConsumed()
    {
        CountingWidget w;
        w.setProperty("CanMove", true);
        w.move(10, 10);
        sendMouse(&w, QEvent::MouseButtonPress, {20, 20}, Qt::RightButton, Qt::RightButton);
        sendMouse(&w, QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::RightButton);
        sendMouse(&w, QEvent::MouseButtonRelease, {60, 60}, Qt::RightButton, Qt::NoButton);
        // The right press and its move get through without dragging, but the release is still
        // swallowed.
        QCOMPARE(w.presses, 1);
        QCOMPARE(w.moves, 1);
        QCOMPARE(w.releases, 0);
        QCOMPARE(w.pos(), QPoint(10, 10));
    }

    void windowsWithoutThePropertyAreLeftAlone_data()
    {
        QTest::addColumn<QVariant>("canMove");
        // An absent property and a false one must both leave all three events alone.
        QTest::newRow("absent") << QVariant();
        QTest::newRow("false") << QVariant(false);
    }
    void windowsWithoutThePropertyAreLeftAlone()
    {
        QFETCH(QVariant, canMove);
        CountingWidget w;
        if (canMove.isValid())
            w.setProperty("CanMove", canMove);
        w.move(10, 10);
        sendMouse(&w, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&w, QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, {60, 60}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w.pos(), QPoint(10, 10));
        QCOMPARE(w.presses, 1);
        QCOMPARE(w.moves, 1);
        QCOMPARE(w.releases, 1);
    }
};

QTEST_MAIN(TestAppInit)
#include "tst_appinit.moc"
