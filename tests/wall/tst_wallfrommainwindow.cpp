#include "mainwindowfixture.h"
#include "receivers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

// The wall geometry windows as the main window opens them, and their settings
// when the console ends with them open.
class TestWallFromMainWindow : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MainWindowFixture> f;

    // The open window of the class. The tool windows of a main window live
    // on after it, so earlier tests leave hidden ones behind.
    static QWidget *toolWindow(const char *className)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qstrcmp(w->metaObject()->className(), className) == 0 && w->isVisible())
                return w;
        return nullptr;
    }
    // Opens the unit table's context menu and picks an entry, as the operator does.
    void chooseMenuEntry(const QString &text)
    {
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions()) {
                if (action->text() != text)
                    continue;
                menu->close();
                action->trigger();
                chosen = true;
            }
        });
        emit f->child<QTableWidget>("cent_tablewidget")->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(chosen);
    }
    // Shows a window as the operator reaches it: "button:NAME" or "menu:TEXT".
    // A console whose splice link is open on the pseudo-terminal's serial end.
    void openOnSerial(const PtyReceiver &pty)
    {
        QVERIFY(pty.isValid());
        f.reset(new MainWindowFixture);
        f->writeSerialSettings({pty.path()}, 0);
        f->open();
        f->click("port_open_btn");
        QVERIFY(portOpen);
    }
    void reach(const QString &how)
    {
        if (how.startsWith("button:"))
            f->click(how.mid(7).toLatin1().constData());
        else
            chooseMenuEntry(how.mid(5));
    }

private slots:
    void init()
    {
        f.reset(new MainWindowFixture);
        f->open()->setGeometry(40, 30, 1200, 800);
    }
    void cleanup()
    {
        f.reset();
        // The tool windows outlive their main window: put away what a test left open.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
    }

    void shownCentredOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("window");
        QTest::newRow("address set") << "button:addr_set_btn" << "AdderSetWindows";
        QTest::newRow("address assignment") << "button:addr_set_btn_2" << "DrawAdderSetWindows";
        QTest::newRow("special regulation") << "menu:Special regulation" << "AlienAdjustWindows";
        QTest::newRow("border effect") << "menu:Border effect" << "EdgeMeltingWindows";
    }
    void shownCentredOverTheMainWindow()
    {
        QFETCH(QString, how);
        QFETCH(QString, window);
        QVERIFY(!toolWindow(window.toLatin1().constData()));
        reach(how);
        QWidget *tool = toolWindow(window.toLatin1().constData());
        QVERIFY(tool);
        const QPoint offset = tool->geometry().center() - f->window->geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
        if (window == "AdderSetWindows")
            QCOMPARE(tool->focusWidget(), tool->findChild<QWidget *>("num_le"));
    }

    void groupsWrittenWhenTheConsoleEndsWithTheWindowsOpen()
    {
        reach("button:addr_set_btn");
        reach("menu:Special regulation");
        reach("menu:Border effect");
        toolWindow("AdderSetWindows")->findChild<QCheckBox *>("checkBox")->setChecked(false);
        toolWindow("AlienAdjustWindows")->findChild<QLineEdit *>("RW")->setText("1920");
        toolWindow("EdgeMeltingWindows")->findChild<QSpinBox *>("hadjust_sb")->setValue(42);
        f->window->close();
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("Addr/AddrCheck").toInt(), 0);
        QCOMPARE(ini.value("AlienSetting/WResolution").toString(), QString("1920"));
        QCOMPARE(ini.value("AlienSetting/TotalLenghtL").toString(), QString("0"));
        QCOMPARE(ini.value("EdgeSetting/HAdjust").toInt(), 42);
        QCOMPARE(ini.value("EdgeSetting/VAdjust").toInt(), 0);
    }

    // The console ends while "set addr" is between its frames: nothing more goes out.
    void nothingAfterTheMainWindowHasClosed()
    {
        PtyReceiver pty;
        openOnSerial(pty);
        if (QTest::currentTestFailed())
            return;
        reach("button:addr_set_btn");
        QWidget *adderSet = toolWindow("AdderSetWindows");
        adderSet->findChild<QLineEdit *>("num_le")->setText("1000");
        QTimer::singleShot(10, [this] { f->window->close(); });
        QTest::mouseClick(adderSet->findChild<QPushButton *>("setadder_btn"), Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(pty.all().toHex(' ').toUpper(), QByteArray("C6 FF 23 03 E8 BB"));
        QVERIFY(adderSet->isHidden());
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("Addr/AddrCheck").toInt(), 2);
    }

    // What the address and placement windows will not send shows in the main
    // window's log pane, and nothing reaches the wire.
    void refusalsOfTheToolWindowsShowInTheLog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields"); // NAME=TEXT
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        QTest::newRow("address set, sequence too large")
            << "button:addr_set_btn" << "AdderSetWindows" << QStringList{"num_le=70000"} << "setadder_btn"
            << "Not sent: address set: sequence 70000 does not fit its frame field (0 to 65535)";
        // The totals are still 0, so no start can be computed.
        QTest::newRow("placement not computed")
            << "menu:Special regulation" << "AlienAdjustWindows" << QStringList{"RW=1920"} << "hok_btn"
            << "Not sent: irregular placement: the horizontal start could not be computed";
    }
    void refusalsOfTheToolWindowsShowInTheLog()
    {
        QFETCH(QString, how);
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        QFETCH(QString, line);
        PtyReceiver pty;
        openOnSerial(pty);
        if (QTest::currentTestFailed())
            return;
        reach(how);
        QWidget *tool = toolWindow(window.toLatin1().constData());
        QVERIFY(tool);
        if (auto *adjust = tool->findChild<QCheckBox *>("startadjust_cb"))
            adjust->setChecked(true);
        pty.clear();
        f->child<QTextEdit>("com_textedit")->clear();
        for (const QString &field : fields)
            tool->findChild<QLineEdit *>(field.section('=', 0, 0))->setText(field.section('=', 1));
        QTest::mouseClick(tool->findChild<QPushButton *>(button), Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(f->logLines(), QStringList{line});
        QVERIFY(pty.all().isEmpty());
    }
};

QTEST_MAIN(TestWallFromMainWindow)
#include "tst_wallfrommainwindow.moc"
