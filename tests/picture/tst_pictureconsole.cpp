#include "factorytest.h"
#include "mainwindowfixture.h"
#include "picturecontrolwindows.h"
#include "receivers.h"
#include "samplecontrol.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {
// The tool windows of the main window just opened: each earlier main window
// left its own behind, hidden by cleanup().
template <typename T> T *toolWindow()
{
    T *newest = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<T *>(widget))
            if (!window->property("earlier").toBool())
                newest = window;
    return newest;
}
} // namespace

// The three windows as the console opens them from its main window.
class TestPictureConsole : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            widget->setProperty("earlier", true);
            widget->hide();
        }
    }

    // The picture window shows the selected range, follows the selection
    // while open, and offers Reset only while the links are open.
    void pictureWindowFromTheConsole()
    {
        TcpReceiver receiver;
        MainWindowFixture f;
        f.writeTcpSettings(receiver.port());
        TQ5500_Windows *main = f.open();
        auto *picture = toolWindow<PictureControlWindows>();
        QVERIFY(picture);
        auto *range = picture->findChild<QLabel *>("showrange_lb");
        auto *reset = picture->findChild<QPushButton *>("reset_btn");

        f.selectCells(0, 0, 1, 1);
        main->showImageAdjustWindow();
        QVERIFY(picture->isVisible());
        QCOMPARE(range->text(), QString("1,1 ~ 2,2"));
        f.selectCells(1, 0, 1, 1);
        QCOMPARE(range->text(), QString("1,2 ~ 2,2"));

        QVERIFY(!reset->isEnabled());
        f.click("port_open_btn");
        QVERIFY(receiver.waitForPeer());
        QVERIFY(reset->isEnabled());
        reset->click();
        const QByteArray frame = QByteArray::fromHex("C6 12 22 52 01 BB");
        QVERIFY(receiver.waitForBytes(frame.size()));
        QCOMPARE(receiver.all(), frame);
        QCOMPARE(f.logLines().size(), 1);
        f.click("port_close_btn");
        QVERIFY(!reset->isEnabled());

        main->showColorAdjustWindow();
        QVERIFY(toolWindow<SampleControl>()->isVisible());
        main->showFactoryTestWindow();
        QVERIFY(toolWindow<FactoryTest>()->isVisible());
    }

    // Ending the console with the picture window open still keeps its values.
    void pictureSettingWrittenWhenTheConsoleEnds()
    {
        MainWindowFixture f;
        TQ5500_Windows *main = f.open();
        auto *picture = toolWindow<PictureControlWindows>();
        main->showImageAdjustWindow();
        picture->findChild<QSpinBox *>("r_sb")->setValue(33);
        picture->findChild<QSpinBox *>("g_sb")->setValue(66);
        picture->findChild<QSpinBox *>("b_sb")->setValue(99);
        main->close();
        QVERIFY(picture->isHidden());
        QSettings ini(f.iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("PictureSetting/Red").toInt(), 33);
        QCOMPARE(ini.value("PictureSetting/Green").toInt(), 66);
        QCOMPARE(ini.value("PictureSetting/Blue").toInt(), 99);
    }

    // Closing the main window during the backlight test's hold: nothing more
    // goes out, neither the rest of the test nor anything after.
    void closingDuringTheBacklightHold()
    {
        TcpReceiver receiver;
        MainWindowFixture f;
        f.writeTcpSettings(receiver.port());
        TQ5500_Windows *main = f.open();
        f.click("port_open_btn");
        QVERIFY(receiver.waitForPeer());
        main->showFactoryTestWindow();
        auto *factory = toolWindow<FactoryTest>();
        QVERIFY(factory && factory->isVisible());

        // Timed from the close itself, which a loaded machine may run late:
        // a send that held on to the end of the 950 ms hold returns over
        // half a second after it.
        QElapsedTimer elapsed;
        qint64 closedAt = -1;
        QTimer::singleShot(400, main, [main, &elapsed, &closedAt] {
            closedAt = elapsed.elapsed();
            main->close();
        });
        elapsed.start();
        factory->findChild<QPushButton *>("bgTest_btn")->click();
        const qint64 returnedAt = elapsed.elapsed();
        QVERIFY2(closedAt >= 0 && closedAt < 900,
                 qPrintable(QString("closed at %1 ms, within the hold").arg(closedAt)));
        QVERIFY2(returnedAt - closedAt < 300,
                 qPrintable(QString("closed at %1 ms, returned at %2 ms").arg(closedAt).arg(returnedAt)));
        QVERIFY(factory->isHidden());

        const QByteArray beforeHold = QByteArray::fromHex("C611FF5000BB C611FF5000BB C61111FD01BB");
        QVERIFY(receiver.waitForBytes(beforeHold.size()));
        QTest::qWait(1200);
        QCOMPARE(receiver.all(), beforeHold);
    }
};

QTEST_MAIN(TestPictureConsole)
#include "tst_pictureconsole.moc"
