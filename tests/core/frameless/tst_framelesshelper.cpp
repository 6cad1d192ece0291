/*
 * Drives the frameless helper through its native hooks and through synthetic mouse input on real
 * shown windows. Most cases build a TitledWindow through shownWindow, and the cleanup slot
 * destroys it after each test. They then feed hand-made Windows messages through hitTestMessage or
 * dispatchWindowsMessage and compare the hit-test code or result with the window's layout. Message
 * points are screen coordinates, so screenPoint adds the native window's top-left to a
 * window-relative point. The native helper is looked up as a direct child of the QWindow, so tests
 * can check when it exists and when it is gone.
 */
#include "framelesshelper.h"
#include "nativewindowfilter.h"
#include "nativewindowhelper.h"
#include "windowsmessages.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {
// Counts double-clicks that reach the widget as ordinary input. Tests use it to tell a
// double-click the widget handled from one taken as a native caption double-click, which leaves
// the count at 0.
class TitleLabel : public QLabel
{
public:
    using QLabel::QLabel;
    int doubleClicks = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};

// A frameless window laid out like the console's: a 30 px title bar with the
// title and a close button in a menu widget, over the main area. It sets up
// the helper as the main window does.
class TitledWindow : public QWidget
{
public:
    // The title bar covers rows 0 to 29, but the helper's strip is 10 rows, so window rows 0 to 9
    // over the title are caption and rows 10 to 29 are client. The close button sits at 300 + 70 =
    // 370 to 399 in window x and rows 0 to 27. So (385, 9) lands on it inside the strip and (385,
    // 20) lands on it below the strip. The right border of 3 px covers columns 397 to 399.
    TitledWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(100, 50, 400, 300);
        // The object names let the data-driven cases find widgets with findChild from a string
        // column.
        titleBar = named(new QWidget(this), "widget_title", {0, 0, 400, 30});
        titleLabel = named(new TitleLabel(QStringLiteral("Tilemind"), titleBar), "label_title", {40, 0, 200, 30});
        menuWidget = named(new QWidget(titleBar), "menu_widget", {300, 0, 100, 30});
        closeButton = named(new QPushButton(menuWidget), "close_pbtn", {70, 0, 30, 28});
        mainArea = named(new QWidget(this), "widget_main", {0, 30, 400, 270});
        // The helper is a child of the widget, so it dies with the window unless a test deletes it
        // first.
        helper = new FramelessHelper(this);
        helper->setDraggableMargins(3, 3, 3, 3);
        helper->setMaximizedMargins(3, 3, 3, 3);
        helper->setTitleBarHeight(10);
    }

    using QWidget::create;
    using QWidget::destroy;

    QWidget *titleBar;
    TitleLabel *titleLabel;
    QWidget *menuWidget;
    QPushButton *closeButton;
    QWidget *mainArea;
    FramelessHelper *helper;

private:
    // Returns the widget with its own type, so each member keeps its concrete pointer type after
    // naming and placing.
    template <typename W>
    W *named(W *widget, const char *name, const QRect &geometry)
    {
        widget->setObjectName(QLatin1String(name));
        widget->setGeometry(geometry);
        return widget;
    }
};

// Returns null for a null window. Only direct children count, so a helper parented deeper in the
// tree is not found.
NativeWindowHelper *nativeHelperOf(QWindow *window)
{
    return window ? window->findChild<NativeWindowHelper *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Reads the state from the native QWindow, which must already exist, or windowHandle() is null.
bool isMaximized(const QWidget &w)
{
    return w.windowHandle()->windowStates() & Qt::WindowMaximized;
}

// With the window at (100, 50), window point (1, 200) becomes screen point (101, 250).
QPoint screenPoint(const QWidget &w, const QPoint &windowPoint)
{
    return w.windowHandle()->geometry().topLeft() + windowPoint;
}

// These are stored as long so they compare directly with the message result, which the tests
// expect to be -1 when the message is not handled.
constexpr long htClient = long(HitTestCode::HTCLIENT);
constexpr long htCaption = long(HitTestCode::HTCAPTION);
constexpr long htLeft = long(HitTestCode::HTLEFT);
} // namespace

class TestFramelessHelper : public QObject
{
    Q_OBJECT
private:
    // Holding the window in a unique_ptr lets cleanup destroy it between tests and data rows.
    std::unique_ptr<TitledWindow> window;

    // Replaces any earlier window. It uses qFatal because QVERIFY returns void and cannot be used
    // in a function that returns a reference.
    TitledWindow &shownWindow()
    {
        window = std::make_unique<TitledWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the test window was never exposed");
        return *window;
    }

private slots:
    // Qt Test calls this after every test function and every data row, so each case starts with a
    // fresh window.
    void cleanup() { window.reset(); }

    // The widget has no native window before show. Afterwards exactly one helper hangs under it,
    // and point (1, 200) falls inside the 3 px left border.
    void nativeHelperIsMadeOnceWithTheNativeWindow()
    {
        TitledWindow w;
        QVERIFY(!w.windowHandle());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowHandle()->findChildren<NativeWindowHelper *>().size(), 1);
        const WId firstHandle = w.winId();
        const QPoint leftBorder = screenPoint(w, {1, 200});
        QCOMPARE(hitTestMessage(firstHandle, leftBorder), htLeft);

        // The native window goes, and its helper with it; a later native
        // window of the same widget gets none.
        w.destroy();
        // The old handle no longer routes to any helper, so the message is passed on with -1.
        QCOMPARE(hitTestMessage(firstHandle, leftBorder), -1);
        // Recreating the native window must not bring back a helper.
        w.create();
        QVERIFY(w.windowHandle());
        QVERIFY(!nativeHelperOf(w.windowHandle()));
    }

    // Once the helper is deleted, the caption point is no longer answered. A double-click there
    // reaches the title label as plain widget input instead of maximising.
    void deletingTheHelperUnroutesTheWindow()
    {
        TitledWindow &w = shownWindow();
        const QPoint caption(60, 5);
        QCOMPARE(hitTestMessage(w.winId(), screenPoint(w, caption)), htCaption);
        delete w.helper;
        QVERIFY(!nativeHelperOf(w.windowHandle()));
        QCOMPARE(hitTestMessage(w.winId(), screenPoint(w, caption)), -1);
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, caption);
        QVERIFY(!isMaximized(w));
        QCOMPARE(w.titleLabel->doubleClicks, 1);
    }

    // A helper set directly on a bare QWindow, with no caption tester, must follow the window onto
    // a new native handle.
    void newHandleReplacesTheOldRoute()
    {
        QWindow plain;
        plain.setFlags(Qt::FramelessWindowHint);
        plain.setGeometry(100, 50, 200, 100);
        auto *helper = new NativeWindowHelper(&plain);
        const WId oldHandle = plain.winId();
        // Screen point (200, 100) is window point (100, 50), the middle of the window and away
        // from every border.
        const QPoint middle(200, 100);
        // Without a tester every point off the borders is caption.
        QCOMPARE(hitTestMessage(oldHandle, middle), htCaption);
        // Registering the same helper explicitly leaves the answer for the old handle unchanged.
        NativeWindowFilter::setWindowHelper(&plain, helper);
        QCOMPARE(hitTestMessage(oldHandle, middle), htCaption);

        // Destroying and showing again yields a new handle. The same helper must answer on it, and
        // the old handle must be forgotten.
        plain.destroy();
        plain.show();
        const WId newHandle = plain.winId();
        QVERIFY(newHandle != oldHandle);
        QCOMPARE(nativeHelperOf(&plain), helper);
        QCOMPARE(hitTestMessage(newHandle, middle), htCaption);
        QCOMPARE(hitTestMessage(oldHandle, middle), -1);
    }

    // Without Qt::FramelessWindowHint the hit test is not answered, and a double-click does not
    // maximise.
    void windowWithoutTheFramelessFlagIsLeftAlone()
    {
        QWindow framed;
        framed.setGeometry(100, 50, 200, 100);
        new NativeWindowHelper(&framed);
        QCOMPARE(hitTestMessage(framed.winId(), {200, 100}), -1);
        framed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&framed));
        QTest::mouseDClick(&framed, Qt::LeftButton, {}, {100, 50});
        QVERIFY(!(framed.windowStates() & Qt::WindowMaximized));
    }

    void missingWindowIsAProgrammingError()
    {
        QVERIFY_EXCEPTION_THROWN(FramelessHelper(nullptr), std::bad_alloc);
        QVERIFY_EXCEPTION_THROWN(NativeWindowHelper(nullptr), std::bad_alloc);
        QVERIFY_EXCEPTION_THROWN(NativeWindowFilter::setWindowHelper(nullptr, nullptr), std::bad_alloc);
    }

    void onlyWindowsMessageTypesAreRead_data()
    {
        QTest::addColumn<QByteArray>("eventType");
        QTest::addColumn<bool>("read");
        // Only the two Windows event-type names are expected to be read; the X11 and macOS names
        // must be ignored.
        QTest::newRow("Windows message") << QByteArray("windows_generic_MSG") << true;
        QTest::newRow("Windows dispatcher message") << QByteArray("windows_dispatcher_MSG") << true;
        QTest::newRow("X11 event") << QByteArray("xcb_generic_event_t") << false;
        QTest::newRow("macOS event") << QByteArray("mac_generic_NSEvent") << false;
    }

    void onlyWindowsMessageTypesAreRead()
    {
        QFETCH(QByteArray, eventType);
        QFETCH(bool, read);
        TitledWindow &w = shownWindow();
        long result = -1;
        // The event type is passed explicitly. When it is ignored, the result must stay at its -1
        // start value.
        const bool handled = dispatchWindowsMessage(w.winId(), Win32::WM_NCHITTEST, 0,
                                                    screenPointParam(screenPoint(w, {1, 200})), &result, eventType);
        QCOMPARE(handled, read);
        QCOMPARE(result, read ? htLeft : -1);
    }

    void messageForAnUnknownHandleIsPassedOn()
    {
        TitledWindow &w = shownWindow();
        // A handle offset from the real one is not known to any helper, so the message must be
        // passed on.
        QCOMPARE(hitTestMessage(w.winId() + 1000, screenPoint(w, {1, 200})), -1);
    }

    void hitTestMessageReadsSignedScreenCoordinates()
    {
        TitledWindow &w = shownWindow();
        // The window is moved left of the primary screen, so message points carry negative x.
        w.move(-200, 50);
        QTRY_COMPARE(w.windowHandle()->geometry().topLeft(), QPoint(-200, 50));
        // (-200, 200) is window point (0, 150) on the left border. (-100, 200) is window point
        // (100, 150), off the borders and below the strip.
        QCOMPARE(hitTestMessage(w.winId(), {-200, 200}), htLeft);
        QCOMPARE(hitTestMessage(w.winId(), {-100, 200}), htClient);
    }

    // With a 10 px strip, row 9 is caption and row 10 is client. (385, 9) is on the close button
    // and (320, 9) is on the menu widget left of it. (385, 1) lies in the top border, which beats
    // any exclusion. A height of 0 gives no strip, and -1 makes the whole window a strip.
    void captionTestFollowsTheWidgetsUnderThePoint_data()
    {
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<QStringList>("included");
        QTest::addColumn<int>("titleBarHeight");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("expected");

        const QStringList none;
        // The expected codes are stored as int to match the column type and are widened to long
        // when compared.
        const int caption = htCaption;
        const int client = htClient;
        QTest::newRow("title in the strip") << none << none << 10 << QPoint(60, 9) << caption;
        QTest::newRow("title below the strip") << none << none << 10 << QPoint(60, 10) << client;
        QTest::newRow("button in the strip") << none << none << 10 << QPoint(385, 9) << caption;
        QTest::newRow("excluded button") << QStringList{"close_pbtn"} << none << 10 << QPoint(385, 9) << client;
        QTest::newRow("button in an excluded container")
            << QStringList{"menu_widget"} << none << 10 << QPoint(385, 9) << client;
        QTest::newRow("button in an excluded title bar")
            << QStringList{"widget_title"} << none << 10 << QPoint(385, 9) << client;
        QTest::newRow("container around an excluded button")
            << QStringList{"close_pbtn"} << none << 10 << QPoint(320, 9) << caption;
        QTest::newRow("included button in an excluded container")
            << QStringList{"menu_widget"} << QStringList{"close_pbtn"} << 10 << QPoint(385, 9) << caption;
        QTest::newRow("button in both sets")
            << QStringList{"close_pbtn"} << QStringList{"close_pbtn"} << 10 << QPoint(385, 9) << caption;
        QTest::newRow("top border over an excluded button")
            << QStringList{"close_pbtn"} << none << 10 << QPoint(385, 1) << int(HitTestCode::HTTOP);
        QTest::newRow("no strip") << none << none << 0 << QPoint(60, 5) << client;
        QTest::newRow("whole-window strip") << none << none << -1 << QPoint(200, 200) << caption;
        QTest::newRow("whole-window strip, excluded main area")
            << QStringList{"widget_main"} << none << -1 << QPoint(200, 200) << client;
    }

    void captionTestFollowsTheWidgetsUnderThePoint()
    {
        QFETCH(QStringList, excluded);
        QFETCH(QStringList, included);
        QFETCH(int, titleBarHeight);
        QFETCH(QPoint, point);
        QFETCH(int, expected);

        TitledWindow &w = shownWindow();
        // Each name must match an object name set by TitledWindow::named, or findChild yields
        // null.
        for (const QString &name : excluded)
            w.helper->addExcludeItem(w.findChild<QWidget *>(name));
        for (const QString &name : included)
            w.helper->addIncludeItem(w.findChild<QWidget *>(name));
        // This overrides the 10 px set in the constructor, so rows that use 0 or -1 take effect.
        w.helper->setTitleBarHeight(titleBarHeight);
        QCOMPARE(hitTestMessage(w.winId(), screenPoint(w, point)), long(expected));
    }

    void removedWidgetsCountAsCaptionAgain()
    {
        TitledWindow &w = shownWindow();
        const QPoint button = screenPoint(w, {385, 9});
        // The button is added twice. One removal must still restore it to caption, so duplicate
        // adds do not stack.
        w.helper->addExcludeItem(w.closeButton);
        w.helper->addExcludeItem(w.closeButton);
        QCOMPARE(hitTestMessage(w.winId(), button), htClient);
        w.helper->removeExcludeItem(w.closeButton);
        QCOMPARE(hitTestMessage(w.winId(), button), htCaption);
        // After the include is removed, the button falls back to its excluded container and is
        // client.
        w.helper->addExcludeItem(w.menuWidget);
        w.helper->addIncludeItem(w.closeButton);
        w.helper->removeIncludeItem(w.closeButton);
        QCOMPARE(hitTestMessage(w.winId(), button), htClient);
    }

    // The rows check that an exclusion 31 levels down is honoured and that one at level 32 or
    // deeper is ignored.
    void captionTestLooksAt31LevelsBelowTheWindow_data()
    {
        QTest::addColumn<int>("excludedLevel");
        QTest::addColumn<int>("expected");
        QTest::newRow("level 1") << 1 << int(htClient);
        QTest::newRow("level 31") << 31 << int(htClient);
        QTest::newRow("level 32 is too deep") << 32 << int(htCaption);
        QTest::newRow("level 40 is too deep") << 40 << int(htCaption);
    }

    // Forty nested widgets all cover the whole window. Screen point (300, 55) is window point
    // (200, 5), inside the strip and inside every level.
    void captionTestLooksAt31LevelsBelowTheWindow()
    {
        QFETCH(int, excludedLevel);
        QFETCH(int, expected);
        QWidget w;
        w.setWindowFlags(Qt::FramelessWindowHint);
        w.setGeometry(100, 50, 400, 300);
        auto *helper = new FramelessHelper(&w);
        helper->setDraggableMargins(3, 3, 3, 3);
        helper->setTitleBarHeight(10);
        QWidget *parent = &w;
        for (int level = 1; level <= 40; ++level) {
            parent = new QWidget(parent);
            parent->setGeometry(0, 0, 400, 300);
            if (level == excludedLevel)
                helper->addExcludeItem(parent);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(hitTestMessage(w.winId(), {300, 55}), long(expected));
    }

    // With wParam 0 the message is left to the system and the result stays -1. With wParam 1 it is
    // answered with 0, and the proposed rectangle is left as given, so the whole window stays
    // client area.
    void calcSizeKeepsARestoredWindowAllClient()
    {
        TitledWindow &w = shownWindow();
        Win32::NCCALCSIZE_PARAMS params{};
        params.rgrc[0] = {100, 50, 500, 350};
        long result = -1;
        QVERIFY(!dispatchWindowsMessage(w.winId(), Win32::WM_NCCALCSIZE, 0, qintptr(&params), &result));
        QCOMPARE(result, -1);
        QVERIFY(dispatchWindowsMessage(w.winId(), Win32::WM_NCCALCSIZE, 1, qintptr(&params), &result));
        QCOMPARE(result, 0);
        QCOMPARE(params.rgrc[0].left, 100);
        QCOMPARE(params.rgrc[0].top, 50);
        QCOMPARE(params.rgrc[0].right, 500);
        QCOMPARE(params.rgrc[0].bottom, 350);
    }

    // When maximised, the client rectangle reaches 3 px (the maximised margins) past each side of
    // the available area. Right and bottom add 1 more because QRect::right() is left + width - 1,
    // while a Win32 RECT's right edge is exclusive. The MINMAXINFO answer uses the same 3 px
    // overhang, and its track sizes come from the widget's minimum and maximum sizes.
    void maximisedWindowReachesBeyondTheWorkArea()
    {
        TitledWindow &w = shownWindow();
        w.setMinimumSize(200, 100);
        w.setMaximumSize(1000, 800);
        w.showMaximized();
        QTRY_VERIFY(isMaximized(w));
        const QRect area = w.windowHandle()->screen()->availableGeometry();

        Win32::NCCALCSIZE_PARAMS params{};
        long result = -1;
        QVERIFY(dispatchWindowsMessage(w.winId(), Win32::WM_NCCALCSIZE, 1, qintptr(&params), &result));
        QCOMPARE(result, 0);
        QCOMPARE(params.rgrc[0].left, area.left() - 3);
        QCOMPARE(params.rgrc[0].top, area.top() - 3);
        QCOMPARE(params.rgrc[0].right, area.right() + 3 + 1);
        QCOMPARE(params.rgrc[0].bottom, area.bottom() + 3 + 1);

        Win32::MINMAXINFO info{};
        result = -1;
        QVERIFY(dispatchWindowsMessage(w.winId(), Win32::WM_GETMINMAXINFO, 0, qintptr(&info), &result));
        QCOMPARE(result, 0);
        QCOMPARE(info.ptMaxPosition.x, -3);
        QCOMPARE(info.ptMaxPosition.y, -3);
        QCOMPARE(info.ptMaxSize.x, area.width() + 6);
        QCOMPARE(info.ptMaxSize.y, area.height() + 6);
        QCOMPARE(info.ptMinTrackSize.x, 200);
        QCOMPARE(info.ptMinTrackSize.y, 100);
        QCOMPARE(info.ptMaxTrackSize.x, 1000);
        QCOMPARE(info.ptMaxTrackSize.y, 800);
    }

    // A window resizable in both directions leaves the message to the system. A window fixed in
    // either direction has it swallowed with result 0.
    void captionDoubleClickMessage_data()
    {
        QTest::addColumn<QSize>("minimumSize");
        QTest::addColumn<QSize>("maximumSize");
        QTest::addColumn<bool>("swallowed");
        QTest::newRow("resizable both ways goes to the system") << QSize(0, 0) << QSize(2000, 2000) << false;
        QTest::newRow("fixed width does nothing") << QSize(400, 0) << QSize(400, 2000) << true;
        QTest::newRow("fixed height does nothing") << QSize(0, 300) << QSize(2000, 300) << true;
    }

    void captionDoubleClickMessage()
    {
        QFETCH(QSize, minimumSize);
        QFETCH(QSize, maximumSize);
        QFETCH(bool, swallowed);
        TitledWindow &w = shownWindow();
        w.setMinimumSize(minimumSize);
        w.setMaximumSize(maximumSize);
        long result = -1;
        QCOMPARE(dispatchWindowsMessage(w.winId(), Win32::WM_NCLBUTTONDBLCLK, 2, 0, &result), swallowed);
        QCOMPARE(result, swallowed ? 0 : -1);
    }

    void messagesLeftToTheSystem_data()
    {
        QTest::addColumn<quint32>("message");
        QTest::newRow("activation with composition") << Win32::WM_NCACTIVATE;
        QTest::newRow("mouse move") << quint32(512);
    }

    // These messages must not be handled, and the result must stay untouched.
    void messagesLeftToTheSystem()
    {
        QFETCH(quint32, message);
        TitledWindow &w = shownWindow();
        long result = -1;
        QVERIFY(!dispatchWindowsMessage(w.winId(), message, 0, 0, &result));
        QCOMPARE(result, -1);
    }

    // On Linux the window system maximises and restores from the caption strip.
    void captionDoubleClickMaximises_data()
    {
        QTest::addColumn<QSize>("minimumSize");
        QTest::addColumn<QSize>("maximumSize");
        QTest::addColumn<bool>("maximises");
        QTest::newRow("resizable both ways") << QSize(0, 0) << QSize(2000, 2000) << true;
        QTest::newRow("fixed width") << QSize(400, 0) << QSize(400, 2000) << false;
        QTest::newRow("fixed height") << QSize(0, 300) << QSize(2000, 300) << false;
    }

    // (60, 5) is over the title inside the strip. The first double-click maximises only a window
    // resizable both ways, and a second one restores it.
    void captionDoubleClickMaximises()
    {
        QFETCH(QSize, minimumSize);
        QFETCH(QSize, maximumSize);
        QFETCH(bool, maximises);
        TitledWindow &w = shownWindow();
        w.setMinimumSize(minimumSize);
        w.setMaximumSize(maximumSize);
        const QPoint overTheTitle(60, 5);

        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, overTheTitle);
        QTRY_COMPARE(isMaximized(w), maximises);
        if (maximises) {
            QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, overTheTitle);
            QTRY_VERIFY(!isMaximized(w));
        }
        // A native caption double-click never reaches the title.
        QCOMPARE(w.titleLabel->doubleClicks, 0);
    }

    // (60, 20) is over the title but below the 10 px strip, so it is client and reaches the label
    // without maximising.
    void doubleClickBelowTheStripReachesTheTitle()
    {
        TitledWindow &w = shownWindow();
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, {60, 20});
        QCOMPARE(w.titleLabel->doubleClicks, 1);
        QVERIFY(!isMaximized(w));
    }

    // A click counts only where the hit test gives client. In the strip or on the right border
    // columns 397 to 399, the button gets no click. At (385, 20) or (396, 20) it does.
    void bordersAndCaptionKeepTheirClicks_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("clicks");
        QTest::newRow("button in the strip") << QPoint(385, 5) << 0;
        QTest::newRow("button below the strip") << QPoint(385, 20) << 1;
        QTest::newRow("button on the right border") << QPoint(398, 20) << 0;
        QTest::newRow("button 3 px inside the right border") << QPoint(396, 20) << 1;
    }

    void bordersAndCaptionKeepTheirClicks()
    {
        QFETCH(QPoint, point);
        QFETCH(int, clicks);
        TitledWindow &w = shownWindow();
        QSignalSpy clicked(w.closeButton, &QPushButton::clicked);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, point);
        QCOMPARE(clicked.count(), clicks);
    }
};

// QTEST_MAIN creates a QApplication because the widgets headers are included.
QTEST_MAIN(TestFramelessHelper)
#include "tst_framelesshelper.moc"
