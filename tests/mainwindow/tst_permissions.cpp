/*
 * Drives the main window through MainWindowFixture to check how logins, languages and skins change
 * it. The checks cover which buttons a login mode enables, which page shows and what the
 * permission label says, and that a language round trip retranslates texts yet keeps the
 * operator's edits. They also check that skins change the application palette, that skin menu
 * texts follow the language, and that the unit table's context menu follows the login. init builds
 * a fresh fixture for every test. cleanup switches back to English, destroys the fixture and
 * restores the skin and the global status texts, so no test inherits another's language or skin.
 */
#include "loginwindows.h"
#include "mainwindowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

// Logins, languages and skins as the main window applies them.
class TestPermissions : public QObject
{
    Q_OBJECT
private:
    // Recreated by init before each test and released in cleanup, which tears the window down
    // between tests.
    std::unique_ptr<MainWindowFixture> f;

    // The login window of the main window under test: the one "Administrator" shows.
    LoginWindows *loginWindow() const
    {
        // The Administrator button shows the login window. It is found by scanning visible
        // top-level widgets and hidden again so it does not linger, giving null if none is
        // visible.
        f->click("admin_btn");
        LoginWindows *found = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *login = qobject_cast<LoginWindows *>(top))
                if (login->isVisible())
                    found = login;
        if (found)
            found->hide();
        return found;
    }
    QMenu *menuOf(const char *button) const { return f->child<QToolButton>(button)->menu(); }
    // Emits aboutToShow before triggering so whatever fills or refreshes the menu runs first;
    // entry is an index into the refreshed actions.
    void choose(const char *button, int entry) const
    {
        QMenu *menu = menuOf(button);
        emit menu->aboutToShow();
        menu->actions().at(entry)->trigger();
        // The language change reaches the windows as posted events.
        QCoreApplication::processEvents();
    }

private slots:
    void init() { f.reset(new MainWindowFixture); }
    void cleanup()
    {
        // Only when a window was opened; entry 2 is English, matching the English row of the skin
        // text data.
        if (f->window)
            choose("language_btn", 2);
        f.reset();
        // Skin and the two status texts are globals the window changes, so they are reset here and
        // not by destroying the fixture.
        GlobalObject::loadSkin(blueSkinPath);
        userTypeText = "User";
        portStatusText = "Closed";
    }

    void loginModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("logCleared");
        QTest::addColumn<QString>("permission");
        // Mode and type go straight into userLogin. For example, mode 3 enables all four buttons
        // and shows page 1, mode 2 with type 0 enables none and stays User, and unknown mode 7
        // enables none yet still reads Administrator.
        QTest::newRow("mode 0") << 0 << 1 << QStringList{"mat_set_btn", "save_btn"} << 0 << true
                                << "Permission : Administrator";
        QTest::newRow("mode 1") << 1 << 1 << QStringList{"mat_set_btn", "save_btn"} << 1 << true
                                << "Permission : Administrator";
        QTest::newRow("mode 2") << 2 << 0 << QStringList{} << 0 << false << "Permission : User";
        QTest::newRow("mode 3") << 3 << 1
                                << QStringList{"mat_set_btn", "save_btn", "play_set_btn", "control_btn"} << 1
                                << true << "Permission : Administrator";
        QTest::newRow("unknown mode") << 7 << 1 << QStringList{} << 0 << false << "Permission : Administrator";
    }
    void loginModes()
    {
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(QStringList, enabled);
        QFETCH(int, page);
        QFETCH(bool, logCleared);
        QFETCH(QString, permission);
        f->open();
        // Sends a command before login so the log already has a line; logCleared then tells
        // whether the login emptied it, as the mode 2 row expects a non-empty log.
        emit spliceLink->sendComData("C611111001BB", false, false);
        emit loginWindow()->userLogin(mode, type);
        for (const char *name : {"mat_set_btn", "save_btn", "play_set_btn", "control_btn"})
            QCOMPARE(f->child(name)->isEnabled(), enabled.contains(name));
        QCOMPARE(f->child<QStackedWidget>("stackedWidget")->currentIndex(), page);
        QCOMPARE(f->logLines().isEmpty(), logCleared);
        QCOMPARE(f->child<QLabel>("usertype_lb")->text(), permission);

        // Whatever the mode, logout disables all four buttons, returns to page 0 and resets the
        // label to User.
        emit loginWindow()->userLogout();
        for (const char *name : {"mat_set_btn", "save_btn", "play_set_btn", "control_btn"})
            QVERIFY(!f->child(name)->isEnabled());
        QCOMPARE(f->child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(f->child<QLabel>("usertype_lb")->text(), QString("Permission : User"));
    }

    // Logs in with mode 3 and edits four widgets, then goes through Simplified Chinese,
    // Traditional Chinese and back to English. Retranslation must not reset these values.
    void languageRoundTripKeepsWhatTheOperatorSet()
    {
        f->open();
        emit loginWindow()->userLogin(3, 1);
        f->child<QComboBox>("signal_type_cb")->setCurrentIndex(2);
        f->child<QComboBox>("scene_cb")->setCurrentIndex(4);
        f->child<QSpinBox>("fan_sp1")->setValue(77);
        f->child<QLineEdit>("matrix_bin_le")->setText("7");

        choose("language_btn", 0);
        QCOMPARE(menuOf("language_btn")->actions().at(0)->text(), QString::fromUtf8("简体中文"));
        QCOMPARE(f->child<QAbstractButton>("port_open_btn")->text(), QString::fromUtf8("连接串口/无线"));
        QCOMPARE(f->child<QLabel>("usertype_lb")->text(), QString::fromUtf8("权限 : 管理员"));
        // Only the end is compared because the label puts text before the port status, which
        // cleanup resets to Closed.
        QVERIFY(f->child<QLabel>("show_comstatus")->text().endsWith(QString::fromUtf8("关闭")));
        choose("language_btn", 1);
        QCOMPARE(f->child<QAbstractButton>("port_open_btn")->text(), QString::fromUtf8("連接串口/無線"));
        QCOMPARE(menuOf("language_btn")->actions().at(1)->text(), QString::fromUtf8("繁体中文"));
        choose("language_btn", 2);
        QCOMPARE(f->child<QAbstractButton>("port_open_btn")->text(), QString("Open"));
        QCOMPARE(f->child<QLabel>("usertype_lb")->text(), QString("Permission : Administrator"));

        QCOMPARE(f->child<QComboBox>("signal_type_cb")->currentIndex(), 2);
        QCOMPARE(f->child<QComboBox>("scene_cb")->currentIndex(), 4);
        QCOMPARE(f->child<QSpinBox>("fan_sp1")->value(), 77);
        QCOMPARE(f->child<QLineEdit>("matrix_bin_le")->text(), QString("7"));
    }

    void skins()
    {
        f->open();
        choose("skin_btn", 1);
        QCOMPARE(menuOf("skin_btn")->actions().at(1)->text(), QString("Black"));
        // Entry 1 is the black skin and entry 0 the blue one, each identified here by the
        // palette's Button colour.
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#E6E6E6"));
        choose("skin_btn", 0);
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#E3EFFF"));
    }

    void skinMenuTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("blue");
        QTest::addColumn<QString>("black");
        QTest::newRow("Simplified Chinese") << 0 << QString::fromUtf8("蓝色") << QString::fromUtf8("黑色");
        QTest::newRow("Traditional Chinese") << 1 << QString::fromUtf8("藍色") << QString::fromUtf8("黑色");
        QTest::newRow("English") << 2 << QString("Blue") << QString("Black");
    }
    void skinMenuTextsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, blue);
        QFETCH(QString, black);
        f->open();
        choose("language_btn", language);
        emit menuOf("skin_btn")->aboutToShow();
        QCOMPARE(menuOf("skin_btn")->actions().at(0)->text(), blue);
        QCOMPARE(menuOf("skin_btn")->actions().at(1)->text(), black);
    }

    // The context menu runs its own loop, so a zero-delay timer reads it from inside that loop,
    // records each text with " (off)" for disabled ones, and closes it so the emit returns. Before
    // any login, Image adjustment is the only disabled entry. After a mode 2 login the menu ends
    // with Stitching mode and has no Update.
    void unitTableMenuFollowsTheLogin()
    {
        f->open();
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            for (QAction *a : menu->actions())
                texts << a->text() + (a->isEnabled() ? "" : " (off)");
            menu->close();
        });
        // Any point will do; the emit returns only after the timer has closed the menu.
        emit f->child<QTableWidget>("cent_tablewidget")->customContextMenuRequested({});
        QCOMPARE(texts, (QStringList{"Still", "Image adjustment (off)", "Color Calibration", "Local save",
                                     "Border effect", "Signal pattern", "Special regulation", "Aging Mode",
                                     "Flip model", "Update"}));

        emit loginWindow()->userLogin(2, 0);
        texts.clear();
        QTimer::singleShot(0, [&texts] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            for (QAction *a : menu->actions())
                texts << a->text();
            menu->close();
        });
        emit f->child<QTableWidget>("cent_tablewidget")->customContextMenuRequested({});
        QCOMPARE(texts.last(), QString("Stitching mode"));
        QVERIFY(!texts.contains("Update"));
    }
};

// Needs a full QApplication because the tests create widgets and popup menus.
QTEST_MAIN(TestPermissions)
#include "tst_permissions.moc"
