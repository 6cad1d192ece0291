/*
 * Builds the main window through MainWindowFixture and checks what a user would see. It covers the
 * state of a first start, how a table selection turns into unit addresses, how join settings
 * resize the table, and how frames from the links appear in the log pane. It also checks that
 * child windows open centred and go away with the main window, and how many lines the log keeps.
 * Each test function gets a new MainWindowFixture from init, opens the window itself and reads
 * widgets back by object name. Global values such as selectedAddresses and userName are read
 * straight after the action that sets them, and a test that changes userName sets it back before
 * it ends.
 */
#include "mainwindowfixture.h"
#include "portsettingwindows.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

// The main window as built, its unit table and its log pane.
class TestMainWindowForm : public QObject
{
    Q_OBJECT
private:
    // Replaced by init before every test function and released by cleanup after it, so each test
    // function starts with a new fixture object.
    std::unique_ptr<MainWindowFixture> f;

    QTableWidget *table() const { return f->child<QTableWidget>("cent_tablewidget"); }
    // Collects every item text of a combo box in index order, so a whole list compares in one
    // QCOMPARE; an empty box gives an empty list.
    static QStringList items(const QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

private slots:
    void init() { f.reset(new MainWindowFixture); }
    void cleanup() { f.reset(); }

    void freshWindowWithoutSettings()
    {
        TQ5500_Windows *w = f->open();
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(w->property("CanMove").toBool(), true);
        // 1044 x 720 is also the size the settings tests expect when a stored rectangle is
        // refused.
        QCOMPARE(w->size(), QSize(1044, 720));
        QCOMPARE(f->child<QLabel>("label_title")->text(), QString("Tilemind"));
        // A fresh window shows a 2 x 2 wall with the top-left cell current, and that one cell
        // already reads as address "11" in selectedAddresses.
        QCOMPARE(table()->rowCount(), 2);
        QCOMPARE(table()->columnCount(), 2);
        QCOMPARE(table()->currentRow(), 0);
        QCOMPARE(table()->currentColumn(), 0);
        QCOMPARE(selectedAddresses, QStringList{"11"});
        QCOMPARE(f->child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(f->child<QLabel>("show_username")->text(), QString("Tilemind"));
        QCOMPARE(f->child<QLabel>("usertype_lb")->text(), QString("Permission : User"));
        // A first start names the first port this machine has, never a COM name.
        QCOMPARE(f->child<QLabel>("show_comstatus")->text(),
                 firstStartPortNames(systemPortNames()).first() + QString(" Closed"));
        QVERIFY(!f->child("linktitle_lb")->isVisible() && !f->child("linktitle_lb_2")->isVisible());
        QVERIFY(!f->child<QLabel>("time_label")->text().isEmpty());

        QStringList scenes;
        // The three scene boxes all start with the same sixteen names, scene1 to scene16.
        for (int i = 1; i <= 16; ++i)
            scenes << QString("scene%1").arg(i);
        for (const char *name : {"scene_cb", "bscene_cb", "sscene_cb"})
            QCOMPARE(items(f->child<QComboBox>(name)), scenes);
        QCOMPARE(items(f->child<QComboBox>("signal_type_cb")),
                 (QStringList{"VIDEO", "VGA", "DVI", "HDMI", "SDI", "YUV", "VIDEO2"}));

        // Every control that needs an open link starts disabled.
        for (const char *name : {"port_close_btn", "mat_set_btn", "play_set_btn", "control_btn", "matrix_type_cb",
                                 "save_btn", "set_sec", "sec_lb", "on_btn", "off_btn", "fan_sp1", "fan_sp2",
                                 "beginmatrix_btn", "stopmatrix_btn", "beginplan_btn", "stopplan_btn"})
            QVERIFY2(!f->child(name)->isEnabled(), name);
        // num_le_2 starts enabled because checkBox starts checked; the settings tests show that an
        // unchecked checkBox disables it.
        QVERIFY(f->child("num_le_2")->isEnabled());

        QStringList checked;
        // Only checkable buttons that start checked are collected, and sorting makes the
        // comparison independent of child order.
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isCheckable() && b->isChecked())
                checked << b->objectName();
        checked.sort();
        QCOMPARE(checked, (QStringList{"age_close", "checkBox", "logo_close"}));

        // Each spin box starts at 1. set_sec goes up to 99, the fan speeds to 255 and the two
        // timing boxes to 65535.
        const struct
        {
            const char *name;
            int min, max;
        } spins[] = {{"set_sec", 1, 99}, {"fan_sp1", 1, 255}, {"fan_sp2", 1, 255}, {"matrix_sec", 1, 65535},
                     {"scene_sec", 1, 65535}};
        for (const auto &s : spins) {
            auto *spin = f->child<QSpinBox>(s.name);
            QCOMPARE(spin->minimum(), s.min);
            QCOMPARE(spin->maximum(), s.max);
            QCOMPARE(spin->value(), 1);
        }
    }

    // An address is the column digit followed by the row digit, both 1-based and in hex. QRect(2,
    // 1, 1, 1) is column 3, row 2, giving "32"; column 10 gives "A", and row 15 with column 15
    // gives "FF".
    void selectionBecomesAddresses_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<QRect>>("ranges"); // x column, y row, 0-based
        QTest::addColumn<QStringList>("addresses");
        // A drag lists addresses row by row and left to right within a row: "11" and "21" from row
        // 1 come before "12" and "22" from row 2.
        QTest::newRow("2x2 drag") << 2 << 2 << QList<QRect>{QRect(0, 0, 2, 2)} << QStringList{"11", "21", "12", "22"};
        QTest::newRow("row 2, column 3") << 3 << 3 << QList<QRect>{QRect(2, 1, 1, 1)} << QStringList{"32"};
        QTest::newRow("column 10 is A") << 1 << 10 << QList<QRect>{QRect(9, 0, 1, 1)} << QStringList{"A1"};
        QTest::newRow("last unit of a full wall") << 15 << 15 << QList<QRect>{QRect(14, 14, 1, 1)}
                                                  << QStringList{"FF"};
        // Separate selects keep the order they were picked in, not table order: the cell at row 3,
        // column 3 is picked first, so "33" comes ahead of "11".
        QTest::newRow("picked one by one keeps the pick order")
            << 3 << 3 << QList<QRect>{QRect(2, 2, 1, 1), QRect(0, 0, 1, 1)} << QStringList{"33", "11"};
        QTest::newRow("nothing selected") << 2 << 2 << QList<QRect>{} << QStringList{};
    }
    void selectionBecomesAddresses()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QList<QRect>, ranges);
        QFETCH(QStringList, addresses);
        f->open();
        table()->setRowCount(rows);
        table()->setColumnCount(columns);
        // Opening the window leaves cell (0, 0) selected, and it would otherwise add "11" to every
        // row's expected list.
        table()->clearSelection();
        // QRect holds x as the column and y as the row, so top and left give the row and column of
        // the model index. Each range is a separate Select, so earlier picks stay selected.
        for (const QRect &r : ranges)
            table()->selectionModel()->select(
                QItemSelection(table()->model()->index(r.top(), r.left()),
                               table()->model()->index(r.bottom(), r.right())),
                QItemSelectionModel::Select);
        QCOMPARE(selectedAddresses, addresses);
    }

    // Rows and columns arrive as text from the join window. Text that is not a number, or is
    // empty, gives 0, and values past the wall are capped at 15 each, so "20" by "16" gives a 15 x
    // 15 table.
    void joinSettingsResizeTheTableWithinTheWall_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("columnCount");
        QTest::newRow("4 x 6") << "4" << "6" << 4 << 6;
        QTest::newRow("not a number") << "abc" << "3" << 0 << 3;
        QTest::newRow("larger than the wall") << "20" << "16" << 15 << 15;
        QTest::newRow("empty") << "" << "2" << 0 << 2;
    }
    void joinSettingsResizeTheTableWithinTheWall()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(int, rowCount);
        QFETCH(int, columnCount);
        f->open();
        // The join settings also refresh the user name label from the global userName, so it is
        // set here and put back at the end for later test functions.
        userName = "Hall A";
        f->window->getJoinSettingWindowsData({{"joinrow", rows}, {"joincolumn", columns}});
        QCOMPARE(table()->rowCount(), rowCount);
        QCOMPARE(table()->columnCount(), columnCount);
        QCOMPARE(f->child<QLabel>("show_username")->text(), QString("Hall A"));
        // With at most 15 rows and 15 columns, each axis fits in one hex digit, so every address
        // after any resize is two characters long.
        table()->selectAll();
        for (const QString &address : selectedAddresses)
            QCOMPARE(address.size(), 2);
        userName = "Tilemind";
    }

    // A plain frame is logged after ">" as hex pairs separated by commas, with "(OK)" appended
    // when the write went through. An odd length leaves the last digit as a pair of its own, so
    // "C61" gives ">C6,1,". Matrix text is logged unchanged, followed by a space and "(OK)" when
    // written, and markup appears as literal text.
    void logLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("matrix");
        QTest::addColumn<QString>("line");
        QTest::newRow("written frame") << "C611221001BB" << true << false << ">C6,11,22,10,01,BB(OK)";
        QTest::newRow("frame not written") << "C611221001BB" << false << false << ">C6,11,22,10,01,BB";
        QTest::newRow("odd length") << "C61" << false << false << ">C6,1,";
        QTest::newRow("empty, written") << "" << true << false << ">(OK)";
        QTest::newRow("matrix written") << "*1V2." << true << true << "*1V2. (OK)";
        QTest::newRow("matrix not written") << "*1V2." << false << true << "*1V2. ";
        QTest::newRow("markup stays text") << "<b>1X2</b>&amp;" << true << true << "<b>1X2</b>&amp; (OK)";
    }
    void logLines()
    {
        QFETCH(QString, text);
        QFETCH(bool, written);
        QFETCH(bool, matrix);
        QFETCH(QString, line);
        f->open();
        // A first line sent through spliceLink shows that lines from different links share one
        // log, in the order they were emitted. It also shows that an unwritten matrix line still
        // ends in a space ("first ").
        emit spliceLink->sendComData("first", false, true);
        emit rgbMatrixLink->sendComData(text, written, matrix);
        QCOMPARE(f->logLines(), (QStringList{"first ", line}));
    }

    void signalSourceTextGoesIntoTheSelectedCells()
    {
        TQ5500_Windows *w = f->open();
        // Index 3 of signal_type_cb is "HDMI" in the list checked in freshWindowWithoutSettings.
        f->child<QComboBox>("signal_type_cb")->setCurrentIndex(3);
        // The checks below show that this selection covers column 1 of rows 0 and 1; cell (0, 0)
        // is left out and gets no item at all.
        f->selectCells(0, 1, 1, 1);
        // The table is written on the upDateTWContent signal, not when the combo box changes.
        emit w->upDateTWContent();
        QCOMPARE(table()->item(0, 1)->text(), QString("HDMI"));
        QCOMPARE(table()->item(1, 1)->text(), QString("HDMI"));
        QCOMPARE(table()->item(0, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        QVERIFY(!table()->item(0, 0));
    }

    void childWindowsOpenCentredOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("Port Setting") << "port_set_btn" << "PortSettingWindows";
        QTest::newRow("Splice Setting") << "spl_set_btn" << "JoinSettingWindows";
        QTest::newRow("Debug") << "manual_debug_btn" << "DebugWindows";
        QTest::newRow("Rename") << "name_btn" << "ChangeNameWindows";
        QTest::newRow("Timing") << "timi_btn" << "TimingSetWindows";
        QTest::newRow("Subtitle") << "font_set_btn" << "FontSetWindows";
        QTest::newRow("Address set") << "addr_set_btn" << "AdderSetWindows";
        QTest::newRow("About") << "about_btn" << "AboutDialog";
    }
    void childWindowsOpenCentredOverTheMainWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, windowClass);
        TQ5500_Windows *w = f->open();
        // Moving the window away from the origin makes the centring formula below depend on the
        // main window's position.
        w->move(40, 30);
        f->click(button.toLatin1().constData());
        QWidget *shown = nullptr;
        // Takes the last visible top-level widget whose meta-object inherits the expected class
        // name.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits(windowClass.toLatin1().constData()))
                shown = top;
        QVERIFY(shown);
        // Centred means the child's centre sits on the main window's centre, with integer halving.
        // A 1044-pixel-wide window at x 40 and a 400-pixel-wide child put the child at 40 + 522 -
        // 200 = 362.
        QCOMPARE(shown->x(), w->x() + w->width() / 2 - shown->width() / 2);
        QCOMPARE(shown->y(), w->y() + w->height() / 2 - shown->height() / 2);
        shown->close();
        QVERIFY(!shown->isVisible());
    }

    // The windows, menus and popups the main window made go with it: a
    // window built again leaves no second set behind.
    void destroyingTheWindowTakesItsToolWindows()
    {
        // Counts the top-level widgets present before this window is built, so the final check
        // compares against that base rather than zero.
        const int before = QApplication::topLevelWidgets().size();
        f->open();
        f->click("port_set_btn");
        // Opening the window and one click add more than ten top-level widgets, so the later
        // return to the base count shows that they were all removed.
        QVERIFY(QApplication::topLevelWidgets().size() > before + 10);
        f->reset();
        QStringList left;
        // The class names of all remaining top-level widgets go into the failure message, so a
        // leftover window can be named.
        for (QWidget *top : QApplication::topLevelWidgets())
            left << QString::fromLatin1(top->metaObject()->className());
        QVERIFY2(left.size() == before, qPrintable(left.join(' ')));
    }

    // A wall runs for weeks: the log keeps its most recent 100,000 lines,
    // also while the main window is hidden.
    void logKeepsItsMostRecentLines()
    {
        TQ5500_Windows *w = f->open();
        w->hide();
        auto *log = f->child<QTextEdit>("com_textedit");
        // Writing ten lines past the limit forces the oldest ones out.
        const int lines = TQ5500_Windows::maximumLogLines + 10;
        for (int i = 0; i < lines; ++i)
            w->updateTextEditContent(QString("%1").arg(i % 256, 2, 16, QChar('0')), true, false);
        // Trimming also happens while the window is hidden.
        QCOMPARE(log->document()->blockCount(), TQ5500_Windows::maximumLogLines);
        w->updateTextEditContent("AB", false, false);
        QCOMPARE(log->document()->blockCount(), TQ5500_Windows::maximumLogLines);
        QCOMPARE(log->document()->lastBlock().text(), QString(">AB"));
        QCOMPARE(log->document()->firstBlock().text(), QString(">%1(OK)").arg(11 % 256, 2, 16, QChar('0')));
    }
};

QTEST_MAIN(TestMainWindowForm)
#include "tst_mainwindow_form.moc"
