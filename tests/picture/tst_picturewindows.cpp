#include "factorytest.h"
#include "picturecontrolwindows.h"
#include "samplecontrol.h"
#include "toolwindowcheck.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestPictureWindows : public QObject
{
    Q_OBJECT
private slots:
    void windowPattern_data()
    {
        addToolWindowColumns();
        // row: window, size, title label, title, translation context, re-captioned on a language switch
        QTest::newRow("picture control")
            << WindowFactory([] { return new PictureControlWindows; }) << QSize(818, 563)
            << "label_title" << "Picture control" << "PictureControlWindows" << true;
        QTest::newRow("colour calibration")
            << WindowFactory([] { return new SampleControl; }) << QSize(800, 447)
            << "label_title" << "Color Calibration" << "SampleControl" << true;
        QTest::newRow("factory test, never translated")
            << WindowFactory([] { return new FactoryTest; }) << QSize(459, 354)
            << "label_title_2" << QString::fromUtf8("工厂测试") << "FactoryTest" << false;
    }
    void windowPattern()
    {
        checkToolWindow();
    }

    void addressRange_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hex row digit") << "11" << "3A" << "1,1 ~ 3,A";
        QTest::newRow("column before row") << "12" << "35" << "1,2 ~ 3,5";
        QTest::newRow("one unit") << "F1" << "F1" << "F,1 ~ F,1";
    }
    void addressRange()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        PictureControlWindows window;
        auto *range = window.findChild<QLabel *>("showrange_lb");
        QVERIFY(range);
        QCOMPARE(window.findChild<QLabel *>("rangetitle_lb")->text(), QString("Adjustment range"));
        QVERIFY(range->text().isEmpty());
        window.setAddressRange(first, last);
        QCOMPARE(range->text(), shown);

        // A language switch re-captions the form but must not blank the range the operator is adjusting.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &languageChange);
        QCOMPARE(range->text(), shown);
    }

    void resetFollowsTheLinks()
    {
        PictureControlWindows window;
        auto *reset = window.findChild<QPushButton *>("reset_btn");
        QVERIFY(reset);
        QCOMPARE(reset->text(), QString("Reset"));
        QVERIFY(!reset->isEnabled());
        window.setResetEnabled(true);
        QVERIFY(reset->isEnabled());
        window.setResetEnabled(false);
        QVERIFY(!reset->isEnabled());
    }
};

QTEST_MAIN(TestPictureWindows)
#include "tst_picturewindows.moc"
