/*
 * Checks the picture, colour calibration and factory test windows with no link open: their shared
 * window pattern, the picture window's range label, Reset enabling, step-button properties and
 * widening for the colour grid. The PictureSetting group is read from and written to config.ini
 * under appPath, which init points at a temporary directory before each test so closing a window
 * never writes beside the test binary. Captions are checked under the simplified and traditional
 * Chinese catalogues and again after their translators are removed. Further tests check the help
 * text's font substitutes and that the calibration window's grid survives a language switch.
 */
#include "factorytest.h"
#include "picturecontrolwindows.h"
#include "samplecontrol.h"
#include "appinit.h"
#include "globalobject.h"
#include "toolwindowcheck.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {
// The three boxes in red, green, blue order, matching the columns of the settings data.
QList<int> spinValues(const PictureControlWindows &window)
{
    QList<int> values;
    for (const char *name : {"r_sb", "g_sb", "b_sb"})
        values << window.findChild<QSpinBox *>(name)->value();
    return values;
}
void sendLanguageChange(QWidget *window)
{
    // Sent synchronously, so the window's language handling has run when this returns.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &languageChange);
}
} // namespace

class TestPictureWindows : public QObject
{
    Q_OBJECT
    // Closing a window writes its group: never beside the test binary.
    QTemporaryDir settingsDir;

private slots:
    // Runs before every test; tests needing a fresh file point appPath at a directory of their
    // own.
    void init() { appPath = settingsDir.path(); }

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
        // The factory panel's title stays in Chinese, and the false column says a language switch
        // does not re-caption it.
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
        // The label shows each address's two digits apart, as they stand: "3A" becomes "3,A", and
        // the first and last units are joined by " ~ ".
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
        // Nothing is shown until a range is set.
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
        // Reset is disabled when the window is built and then follows every setResetEnabled() call
        // in both directions.
        QVERIFY(!reset->isEnabled());
        window.setResetEnabled(true);
        QVERIFY(reset->isEnabled());
        window.setResetEnabled(false);
        QVERIFY(!reset->isEnabled());
    }

    // The skins draw the step buttons by their minus/plus properties: every
    // pair in the nine group boxes and the back-light pair carries them, and
    // has no text of its own.
    void stepButtonsCarryTheirLook()
    {
        PictureControlWindows window;
        // The nine boxes hold 5, 2, 4, 6, 3, 3, 4, 7 and 7 pairs, 41 in all.
        const QList<QPair<const char *, int>> groups = {{"groupBox", 5},   {"groupBox_2", 2}, {"groupBox_3", 4},
                                                        {"groupBox_4", 6}, {"groupBox_5", 3}, {"groupBox_6", 3},
                                                        {"groupBox_7", 4}, {"groupBox_8", 7}, {"groupBox_9", 7}};
        int pairs = 0;
        for (const auto &group : groups) {
            const auto buttons = window.findChild<QGroupBox *>(group.first)->findChildren<QPushButton *>();
            QCOMPARE(buttons.size(), 2 * group.second);
            int minus = 0;
            for (QPushButton *button : buttons) {
                QVERIFY(button->text().isEmpty());
                // Exactly one of the two properties is set on each step button.
                QVERIFY(button->property("subbtn").toBool() != button->property("addbtn").toBool());
                minus += button->property("subbtn").toBool();
                if (window.findChild<QWidget *>("tab_1")->isAncestorOf(button)) // fixed there, at most 31 elsewhere
                    QCOMPARE(button->minimumSize(), QSize(31, 31));
                QCOMPARE(button->maximumSize(), QSize(31, 31));
            }
            QCOMPARE(minus, group.second);
            pairs += group.second;
        }
        QCOMPARE(pairs, 41);
        QVERIFY(window.findChild<QPushButton *>("blsub_btn")->property("subbtn").toBool());
        QVERIFY(window.findChild<QPushButton *>("bladd_btn")->property("addbtn").toBool());
        // Seven rows of 36 swatches, indices 0 to 35, make 252.
        QCOMPARE(window.findChild<QWidget *>("color_widget")->findChildren<QPushButton *>().size(), 252);
        QCOMPARE(window.findChild<QTabWidget *>("picAdjustTabWidget")->currentIndex(), 0);
    }

    // The window widens for the colour grid and narrows again; the height
    // stays, and the button's arrows follow the width, a language switch too.
    void widensForTheColourGrid()
    {
        PictureControlWindows window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *extend = window.findChild<QPushButton *>("extend_btn");
        QVERIFY(extend);
        QCOMPARE(extend->text(), QString(">>"));
        const int height = window.frameGeometry().height();

        extend->click();
        // 1281 wide with the grid, back to 818 without, which is the size the pattern test
        // expects.
        QCOMPARE(window.width(), 1281);
        QCOMPARE(window.frameGeometry().height(), height);
        QCOMPARE(extend->text(), QString("<<"));
        sendLanguageChange(&window);
        QCOMPARE(extend->text(), QString("<<"));

        extend->click();
        QCOMPARE(window.width(), 818);
        QCOMPARE(window.frameGeometry().height(), height);
        QCOMPARE(extend->text(), QString(">>"));
        sendLanguageChange(&window);
        QCOMPARE(extend->text(), QString(">>"));
    }

    // "PictureSetting" through real config.ini files.
    void pictureSettingsAreRead_data()
    {
        // The rows show that the group name is case-sensitive, a missing or non-numeric key reads
        // as 0, and values outside 0 to 255 are clamped by the spin boxes.
        QTest::addColumn<QString>("ini"); // written as is; empty for no file
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("no file") << QString() << QList<int>{0, 0, 0};
        QTest::newRow("stored") << "[PictureSetting]\nRed=12\nGreen=200\nBlue=255\n" << QList<int>{12, 200, 255};
        QTest::newRow("no group") << "[MainSetting]\nRed=12\n" << QList<int>{0, 0, 0};
        QTest::newRow("group name differs in case") << "[picturesetting]\nRed=12\n" << QList<int>{0, 0, 0};
        QTest::newRow("missing Green") << "[PictureSetting]\nRed=7\nBlue=9\n" << QList<int>{7, 0, 9};
        QTest::newRow("out of range, held to the spin boxes")
            << "[PictureSetting]\nRed=300\nGreen=-5\nBlue=256\n" << QList<int>{255, 0, 255};
        QTest::newRow("not a number") << "[PictureSetting]\nRed=abc\nGreen=1\nBlue=2\n" << QList<int>{0, 1, 2};
    }
    void pictureSettingsAreRead()
    {
        QFETCH(QString, ini);
        QFETCH(QList<int>, shown);
        // A directory of its own, so the "no file" row is not affected by a file written to
        // settingsDir by an earlier test.
        QTemporaryDir dir;
        appPath = dir.path();
        if (!ini.isEmpty()) {
            QFile file(dir.path() + "/config.ini");
            QVERIFY(file.open(QFile::WriteOnly));
            file.write(ini.toUtf8());
        }
        PictureControlWindows window;
        QCOMPARE(spinValues(window), shown);
    }

    void pictureSettingsSurviveARestart()
    {
        QTemporaryDir dir;
        appPath = dir.path();
        {
            PictureControlWindows window;
            window.show();
            window.findChild<QSpinBox *>("r_sb")->setValue(17);
            window.findChild<QSpinBox *>("g_sb")->setValue(0);
            window.findChild<QSpinBox *>("b_sb")->setValue(254);
            // "Close" hides the window and writes the group, the program goes on.
            window.findChild<QPushButton *>("close_btn")->click();
            QVERIFY(window.isHidden());
        }
        // Read back through QSettings, as the window itself would read it.
        QSettings ini(dir.path() + "/config.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("PictureSetting/Red").toInt(), 17);
        QCOMPARE(ini.value("PictureSetting/Green").toInt(), 0);
        QCOMPARE(ini.value("PictureSetting/Blue").toInt(), 254);

        // A new window reads the group when it is built, so it shows the values written on close.
        PictureControlWindows restarted;
        QCOMPARE(spinValues(restarted), (QList<int>{17, 0, 254}));
    }

    // Under the Chinese catalogues the captions, group titles, tabs and the
    // help text change; the source names and the arrows stay.
    void chineseCaptions_data()
    {
        QTest::addColumn<bool>("traditional");
        QTest::newRow("simplified") << false;
        QTest::newRow("traditional") << true;
    }
    void chineseCaptions()
    {
        QFETCH(bool, traditional);
        PictureControlWindows picture;
        SampleControl sample;
        // Set before the language switch, which must leave it unchanged.
        picture.setAddressRange("12", "35");
        traditional ? GlobalObject::setTraditionalChinese() : GlobalObject::setSimplifiedChinese();
        // Delivers any posted events, so the windows are re-captioned before the checks.
        QCoreApplication::sendPostedEvents();

        const auto text = [&](const char *name) { return picture.findChild<QLabel *>(name)->text(); };
        QCOMPARE(text("label_title"), QString::fromUtf8(traditional ? "圖像調整" : "图像调整"));
        QCOMPARE(text("label_39"), QString::fromUtf8(traditional ? "黃色" : "黄色"));
        QCOMPARE(text("showrange_lb"), QString("1,2 ~ 3,5"));
        QCOMPARE(text("arrowup_lb"), QString::fromUtf8("↑"));
        QCOMPARE(picture.findChild<QGroupBox *>("groupBox_8")->title(),
                 QString::fromUtf8(traditional ? "色溫亮階調整" : "色温亮阶调整"));
        QCOMPARE(picture.findChild<QPushButton *>("save_btn")->text(), QString::fromUtf8("保存"));
        QCOMPARE(picture.findChild<QPushButton *>("extend_btn")->text(), QString(">>"));
        auto *tabs = picture.findChild<QTabWidget *>("picAdjustTabWidget");
        QCOMPARE(tabs->tabText(0), QString("VIDEO"));
        QCOMPARE(tabs->tabText(2), QString("DVI/HDMI/YUV"));
        QCOMPARE(tabs->tabText(3), QString::fromUtf8(traditional ? "色溫調整" : "色温调整"));
        const QString help = picture.findChild<QTextBrowser *>("textBrowser")->toPlainText();
        QVERIFY2(help.startsWith(QString::fromUtf8(traditional ? "在電腦和顯示器中" : "在计算机和显示器中")),
                 qPrintable(help.left(40)));
        // The translated help keeps its five line breaks.
        QCOMPARE(help.count('\n'), 5);

        const auto sampleText = [&](const char *name) { return sample.findChild<QAbstractButton *>(name)->text(); };
        QCOMPARE(sampleText("cbBtn_2"), QString::fromUtf8(traditional ? "自動校準" : "自动校准"));
        QCOMPARE(sampleText("openBtn"), QString::fromUtf8(traditional ? "選擇圖片" : "选择图片"));
        QCOMPARE(sample.findChild<QLabel *>("label_7")->text(), QString::fromUtf8(traditional ? "標準色：" : "标准色："));

        // With the three global translators removed, the next delivered language change brings
        // back the source texts.
        for (QTranslator *translator : {&qtTranslator, &appTranslator, &widgetsTranslator})
            QCoreApplication::removeTranslator(translator);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(text("label_39"), QString("Yellow"));
        QVERIFY(picture.findChild<QTextBrowser *>("textBrowser")->toPlainText().startsWith("In computers and displays"));
    }

    // The help text's font is drawn with the families that stand in for the program font.
    void helpTextFontHasAStandIn()
    {
        // start() is what sets up the font substitutes checked below.
        AppInit init;
        init.start();
        PictureControlWindows window;
        QVERIFY(!QFont::substitutes("SimSun").isEmpty());
        QCOMPARE(QFont::substitutes("SimSun"), QFont::substitutes(fontFamily));
        QVERIFY(window.findChild<QTextBrowser *>("textBrowser")->toHtml().contains("SimSun"));
    }

    // A language switch keeps the chosen grid of the calibration window.
    void calibrationGridSurvivesALanguageSwitch()
    {
        SampleControl window;
        auto *rows = window.findChild<QComboBox *>("comboBox");
        auto *columns = window.findChild<QComboBox *>("comboBox_2");
        // 15 choices; index 14 shows "15", and index 4 of the columns shows "5".
        QCOMPARE(rows->count(), 15);
        QCOMPARE(rows->currentText(), QString("2"));
        QCOMPARE(columns->currentText(), QString("2"));
        rows->setCurrentIndex(14);
        columns->setCurrentIndex(4);
        sendLanguageChange(&window);
        QCOMPARE(rows->currentText(), QString("15"));
        QCOMPARE(columns->currentText(), QString("5"));
    }

    void factoryPanelTexts()
    {
        FactoryTest window;
        GlobalObject::setSimplifiedChinese();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.findChild<QPushButton *>("hdmi_btn")->text(), QString("HDMI"));
        QCOMPARE(window.findChild<QGroupBox *>("groupBox_2")->title(), QString("VGA"));
        QCOMPARE(window.findChild<QPushButton *>("bgTest_btn")->text(), QString::fromUtf8("背光测试"));
        // With the translators removed, factoryReset_btn still shows its Chinese source text,
        // since this panel is never translated.
        for (QTranslator *translator : {&qtTranslator, &appTranslator, &widgetsTranslator})
            QCoreApplication::removeTranslator(translator);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.findChild<QPushButton *>("factoryReset_btn")->text(), QString::fromUtf8("工厂复位"));
    }
};

QTEST_MAIN(TestPictureWindows)
#include "tst_picturewindows.moc"
