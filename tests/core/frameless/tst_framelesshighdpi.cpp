/*
 * Runs the frameless helper at a forced scale factor of 2, with one window built in initTestCase
 * and shared by every test. Native hit-test points are expected to be halved before they meet the
 * 3 px borders and the 10 px strip. Mouse events sent through QTest are already in
 * device-independent pixels and must not be halved again.
 */
#include "framelesshelper.h"
#include "framelesshittest.h"
#include "windowsmessages.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// A scaled screen: Windows messages carry native pixels, while the window
// system's mouse events come in device-independent pixels already.
class TestFramelessHighDpi : public QObject
{
    Q_OBJECT
private:
    QWidget window;

private slots:
    void initTestCase()
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(100, 50, 400, 300);
        auto *helper = new FramelessHelper(&window);
        helper->setDraggableMargins(3, 3, 3, 3);
        helper->setTitleBarHeight(10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Confirms the scale factor took effect; every expectation below depends on a ratio of
        // exactly 2.
        QCOMPARE(window.windowHandle()->devicePixelRatio(), 2.0);
    }

    void nativePointsAreScaledDown_data()
    {
        QTest::addColumn<QPoint>("nativePoint");
        QTest::addColumn<long>("expected");
        // Native (204, 400) halves to (102, 200), 2 px inside the left edge at x 100, while 206
        // halves to 103 and is client. y 118 halves to 59, the strip's last row (50 + 9), and 120
        // halves to 60, the first client row.
        QTest::newRow("2 px inside the left edge") << QPoint(204, 400) << long(HitTestCode::HTLEFT);
        QTest::newRow("3 px inside the left edge") << QPoint(206, 400) << long(HitTestCode::HTCLIENT);
        QTest::newRow("last row of the strip") << QPoint(600, 118) << long(HitTestCode::HTCAPTION);
        QTest::newRow("first row below the strip") << QPoint(600, 120) << long(HitTestCode::HTCLIENT);
    }

    void nativePointsAreScaledDown()
    {
        QFETCH(QPoint, nativePoint);
        QFETCH(long, expected);
        QCOMPARE(hitTestMessage(window.winId(), nativePoint), expected);
    }

    void captionDoubleClickIsNotScaledTwice()
    {
        // (60, 15) lies below the strip; halved once more it would fall into it.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, {60, 15});
        QVERIFY(!(window.windowHandle()->windowStates() & Qt::WindowMaximized));
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, {60, 5});
        QTRY_VERIFY(window.windowHandle()->windowStates() & Qt::WindowMaximized);
    }
};

int main(int argc, char **argv)
{
    // This must be set before QApplication is built so the screens pick up the factor.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestFramelessHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_framelesshighdpi.moc"
