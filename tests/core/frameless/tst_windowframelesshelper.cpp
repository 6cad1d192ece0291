/*
 * Tests for WindowFramelessHelper: its eight margin properties notify only on a real change, and
 * its meta-object lists properties, signals and invokables in a fixed order. It stays inert
 * outside a window, and it answers hit-test and min/max messages for a frameless Quick window it
 * sits in. SceneWindow builds that window from sceneQml, and loading it alone attaches a
 * NativeWindowHelper child to the window. Messages go through dispatchWindowsMessage to the
 * installed native event filters, as the Windows dispatcher would pass them.
 */
#include "nativewindowhelper.h"
#include "windowframelesshelper.h"
#include "windowsmessages.h"

#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {
// The scene needs only plain items; the test registers them itself so that it
// runs without the QtQuick QML plugin installed.
const char sceneQml[] = R"(
import FramelessTestScene 1.0
import Tilemind.Frameless 1.0

Item {
    width: 400; height: 300
    Item {
        objectName: "titleBar"; width: 400; height: 30
        Item { objectName: "title"; x: 40; width: 200; height: 30 }
        Item {
            objectName: "menu"; x: 300; width: 100; height: 30
            Item { objectName: "closeButton"; x: 70; width: 30; height: 28 }
        }
    }
    WindowFramelessHelper {
        objectName: "helper"
        leftDraggableMargin: 3; topDraggableMargin: 4; rightDraggableMargin: 5; bottomDraggableMargin: 6
        leftMaximizedMargin: 1; topMaximizedMargin: 2; rightMaximizedMargin: 3; bottomMaximizedMargin: 4
    }
}
)";

// The order the meta-object must list the properties in (top, left, right, bottom); it also names
// the rows of the notify test and the expected "Changed()" signals.
const QStringList propertyOrder{
    "topDraggableMargin", "leftDraggableMargin", "rightDraggableMargin", "bottomDraggableMargin",
    "topMaximizedMargin", "leftMaximizedMargin", "rightMaximizedMargin", "bottomMaximizedMargin",
};

// A frameless Quick window at (100, 50), 400 x 300, showing the scene.
struct SceneWindow
{
    QQuickWindow window;
    QQmlEngine engine;
    // Declared after engine and window, so it is destroyed first; that deletes root while its
    // QObject parent, the content item, still exists, and the window's teardown then finds it
    // gone.
    std::unique_ptr<QQuickItem> root;
    // Not owned: it points into root's tree and stays null until load() finds it.
    WindowFramelessHelper *helper = nullptr;

    bool load()
    {
        window.setFlags(Qt::FramelessWindowHint);
        // Set before loading so screen() can map window points; with the top-left at (100, 50),
        // window point (2, 200) becomes screen point (102, 250).
        window.setGeometry(100, 50, 400, 300);
        QQmlComponent component(&engine);
        component.setData(sceneQml, QUrl(QStringLiteral("scene.qml")));
        // The scene joins the window before it completes, as a scene of a
        // Window does, so that the helper finds the window's root item.
        root.reset(qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext())));
        // beginCreate returns null when the QML fails, for instance if initTestCase has not
        // registered the two imported modules.
        if (!root) {
            qWarning() << component.errors();
            return false;
        }
        root->setParentItem(window.contentItem());
        root->setParent(window.contentItem());
        // Completion runs only after the root has joined the window's content item, so the helper
        // completes already inside the window.
        component.completeCreate();
        helper = root->findChild<WindowFramelessHelper *>(QStringLiteral("helper"));
        return helper != nullptr;
    }

    // Searches root's descendants by objectName, giving null for an unknown name.
    QQuickItem *item(const QString &name) const { return root->findChild<QQuickItem *>(name); }
    QPoint screen(const QPoint &windowPoint) const { return window.geometry().topLeft() + windowPoint; }
};

// Widened to long so that rows compare directly with hitTestMessage's long result.
constexpr long htClient = long(HitTestCode::HTCLIENT);
constexpr long htCaption = long(HitTestCode::HTCAPTION);
} // namespace

class TestWindowFramelessHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The software scene graph lets the window be shown and exposed without a GPU API.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        qmlRegisterType<QQuickItem>("FramelessTestScene", 1, 0, "Item");
        qmlRegisterType<WindowFramelessHelper>("Tilemind.Frameless", 1, 0, "WindowFramelessHelper");
    }

    void propertiesNotifyOnlyOnChange_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : propertyOrder)
            QTest::newRow(qPrintable(name)) << name;
    }

    void propertiesNotifyOnlyOnChange()
    {
        QFETCH(QString, name);
        WindowFramelessHelper helper;
        const QMetaObject *meta = helper.metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(name)));
        QVERIFY(property.hasNotifySignal());
        QCOMPARE(QString::fromLatin1(property.notifySignal().name()), name + QStringLiteral("Changed"));
        // The leading "2" is the code that Qt's SIGNAL macro prepends, so the spy accepts the
        // signature as a signal.
        QSignalSpy changed(&helper, QByteArray("2" + property.notifySignal().methodSignature()).constData());

        // Every margin starts at 0; writing the same value again must emit nothing, and a new
        // value must emit exactly once.
        QCOMPARE(property.read(&helper).toInt(), 0);
        QVERIFY(property.write(&helper, 0));
        QCOMPARE(changed.count(), 0);
        QVERIFY(property.write(&helper, 7));
        QCOMPARE(changed.count(), 1);
        QVERIFY(property.write(&helper, 7));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(property.read(&helper).toInt(), 7);
    }

    void metaObjectListsPropertiesSignalsThenMethods()
    {
        const QMetaObject &meta = WindowFramelessHelper::staticMetaObject;
        QStringList properties;
        QStringList signalNames;
        QStringList methods;
        // Starting at the offsets skips members inherited from base classes.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            properties << QString::fromLatin1(meta.property(i).name());
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            (method.methodType() == QMetaMethod::Signal ? signalNames : methods)
                << QString::fromLatin1(method.methodSignature());
            // Once any non-signal method has been seen, a later signal fails the check.
            if (method.methodType() == QMetaMethod::Signal)
                QVERIFY2(methods.isEmpty(), "the signals come before the methods");
        }
        QCOMPARE(properties, propertyOrder);
        QStringList expectedSignals;
        for (const QString &name : propertyOrder)
            expectedSignals << name + QStringLiteral("Changed()");
        QCOMPARE(signalNames, expectedSignals);
        QCOMPARE(methods, (QStringList{"addIncludeItem(QQuickItem*)", "removeIncludeItem(QQuickItem*)",
                                       "addExcludeItem(QQuickItem*)", "removeExcludeItem(QQuickItem*)",
                                       "setTitleBarHeight(int)", "titleBarHeight()"}));
    }

    // Without a QQuickWindow the helper attaches to no window, yet its setters still store their
    // values.
    void helperOutsideAQuickWindowStaysInert()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Tilemind.Frameless 1.0\nWindowFramelessHelper { topDraggableMargin: 4 }",
                          QUrl(QStringLiteral("alone.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto *helper = qobject_cast<WindowFramelessHelper *>(object.get());
        QVERIFY(helper);
        for (QWindow *window : QGuiApplication::allWindows())
            QVERIFY(!window->findChild<NativeWindowHelper *>());
        QCOMPARE(helper->topDraggableMargin(), 4);
        helper->setLeftDraggableMargin(2);
        helper->setTitleBarHeight(5);
        QCOMPARE(helper->leftDraggableMargin(), 2);
        QCOMPARE(helper->titleBarHeight(), 5);
    }

    void sceneHitTest_data()
    {
        QTest::addColumn<QStringList>("excluded");
        QTest::addColumn<QStringList>("included");
        QTest::addColumn<int>("titleBarHeight");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<long>("expected");

        const QStringList none;
        // Each side's border has its own width: left 3, top 4, right 5, bottom 6.
        QTest::newRow("2 px inside the left edge") << none << none << 10 << QPoint(2, 200) << long(HitTestCode::HTLEFT);
        QTest::newRow("3 px inside the left edge") << none << none << 10 << QPoint(3, 200) << htClient;
        QTest::newRow("3 px inside the top edge") << none << none << 10 << QPoint(200, 3) << long(HitTestCode::HTTOP);
        QTest::newRow("4 px inside the right edge") << none << none << 10 << QPoint(395, 200) << long(HitTestCode::HTRIGHT);
        QTest::newRow("5 px inside the right edge") << none << none << 10 << QPoint(394, 200) << htClient;
        QTest::newRow("5 px inside the bottom edge") << none << none << 10 << QPoint(200, 294) << long(HitTestCode::HTBOTTOM);
        QTest::newRow("6 px inside the bottom edge") << none << none << 10 << QPoint(200, 293) << htClient;
        // With a strip of height 10, y 9 is the strip's last row and y 10 is below it; the title
        // item spans x 40..239.
        QTest::newRow("title in the strip") << none << none << 10 << QPoint(60, 9) << htCaption;
        QTest::newRow("title below the strip") << none << none << 10 << QPoint(60, 10) << htClient;
        QTest::newRow("no strip") << none << none << 0 << QPoint(60, 9) << htClient;
        // closeButton sits at 300 + 70 = 370 in window x, covering 370..399 and y 0..27, so (385,
        // 9) is on it but left of the right border at 395.
        QTest::newRow("excluded button") << QStringList{"closeButton"} << none << 10 << QPoint(385, 9) << htClient;
        QTest::newRow("button in an excluded container") << QStringList{"menu"} << none << 10 << QPoint(385, 9) << htClient;
        // An included item wins over an excluded container around it, so the point reads as
        // caption again.
        QTest::newRow("included button in an excluded container")
            << QStringList{"menu"} << QStringList{"closeButton"} << 10 << QPoint(385, 9) << htCaption;
        // A height of -1 makes the whole window a caption, so even the centre (200, 200) answers
        // HTCAPTION.
        QTest::newRow("whole-window strip") << none << none << -1 << QPoint(200, 200) << htCaption;
    }

    void sceneHitTest()
    {
        QFETCH(QStringList, excluded);
        QFETCH(QStringList, included);
        QFETCH(int, titleBarHeight);
        QFETCH(QPoint, point);
        QFETCH(long, expected);

        SceneWindow scene;
        QVERIFY(scene.load());
        // Loading alone, before show(), must attach the native helper to the window.
        QVERIFY(scene.window.findChild<NativeWindowHelper *>());
        // The invokables are what a scene calls; go through the meta-object as QML does.
        for (const QString &name : excluded)
            QVERIFY(QMetaObject::invokeMethod(scene.helper, "addExcludeItem", Q_ARG(QQuickItem *, scene.item(name))));
        for (const QString &name : included)
            QVERIFY(QMetaObject::invokeMethod(scene.helper, "addIncludeItem", Q_ARG(QQuickItem *, scene.item(name))));
        QVERIFY(QMetaObject::invokeMethod(scene.helper, "setTitleBarHeight", Q_ARG(int, titleBarHeight)));
        // WM_NCHITTEST carries screen coordinates, so the window point is shifted by the window's
        // top-left first.
        QCOMPARE(hitTestMessage(scene.window.winId(), scene.screen(point)), expected);
    }

    void maximisedMarginsComeFromTheProperties()
    {
        SceneWindow scene;
        QVERIFY(scene.load());
        const QRect area = scene.window.screen()->availableGeometry();
        Win32::MINMAXINFO info{};
        long result = -1;
        // The expected values follow from the maximised margins (left 1, top 2, right 3, bottom
        // 4): with an available area of 1920 x 1040, the window goes to (-1, -2) at 1924 x 1046.
        QVERIFY(dispatchWindowsMessage(scene.window.winId(), Win32::WM_GETMINMAXINFO, 0, qintptr(&info), &result));
        QCOMPARE(info.ptMaxPosition.x, -1);
        QCOMPARE(info.ptMaxPosition.y, -2);
        QCOMPARE(info.ptMaxSize.x, area.width() + 1 + 3);
        QCOMPARE(info.ptMaxSize.y, area.height() + 2 + 4);
    }

    void captionDoubleClickMaximisesTheQuickWindow()
    {
        SceneWindow scene;
        QVERIFY(scene.load());
        scene.helper->setTitleBarHeight(10);
        scene.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        // (60, 5) lies on the title inside the 10-pixel strip; the maximised state arrives
        // asynchronously, hence QTRY_VERIFY.
        QTest::mouseDClick(&scene.window, Qt::LeftButton, {}, {60, 5});
        QTRY_VERIFY(scene.window.windowStates() & Qt::WindowMaximized);
    }

    void removingTheHelperUnroutesTheWindow()
    {
        SceneWindow scene;
        QVERIFY(scene.load());
        scene.helper->setTitleBarHeight(10);
        const QPoint title = scene.screen({60, 5});
        QCOMPARE(hitTestMessage(scene.window.winId(), title), htCaption);
        // Deleting the helper must detach the native helper, after which the same message is left
        // unhandled and hitTestMessage gives -1.
        delete scene.helper;
        QVERIFY(!scene.window.findChild<NativeWindowHelper *>());
        QCOMPARE(hitTestMessage(scene.window.winId(), title), -1);
    }
};

QTEST_MAIN(TestWindowFramelessHelper)
#include "tst_windowframelesshelper.moc"
