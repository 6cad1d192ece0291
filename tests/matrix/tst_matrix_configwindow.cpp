/*
 * Drives the matrix configuration window and its protocol editor through their real controls
 * against a per-test config.ini, and checks what they read, show, signal and write back. Each test
 * gets a fresh ConfigDir in init and writes any INI text before constructing a window, because the
 * tests expect the stored values in the controls right after construction. Saved state is checked
 * by reading the file back through QSettings once the window has closed or been destroyed. The
 * shared selectedAddresses and matrixOutputList are seeded in init, so a test can tell whether
 * loading or collecting outputs replaced them. Each _data table pairs stored text or typed input
 * with the values the controls must then hold.
 */
#include "matrixwindowtesting.h"
#include "promptwatcher.h"
#include "protocolnames.h"
#include "toolwindowcheck.h"

#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

namespace {
// The names each protocol box shows when nothing is stored, in protocolBoxTypes order (video, VGA,
// DVI, HDMI, SDI). The out-of-range rows of storedValues expect this same list, so these are the
// names a box keeps whenever a stored index cannot be used.
const QStringList defaultProtocols{"ACV", "AE-VGA", "AE-T", "AD-T", "CZ-VGA"};

// Collects the text of the named line edits in the order given, so a whole group of fields can be
// compared in one QCOMPARE; field stops the test with qFatal if a name is missing.
QStringList texts(const QWidget &w, const QList<const char *> &names)
{
    QStringList out;
    for (const char *name : names)
        out << field(w, name)->text();
    return out;
}
// Address and input-count fields are listed video, DVI, VGA, HDMI. That differs from the box order
// in protocolBoxTypes, so expected lists for these two must follow this order.
const QList<const char *> addressFields{"video_id", "dvi_id", "vga_id", "hdmi_id"};
const QList<const char *> inputCountFields{"vinputnum_le", "dinputnum_le", "vgainputnum_le", "hinputnum_le"};

// An operator's protocol stored in its editor's group, as "type/model" pairs.
QByteArray storedProtocols(const QList<QPair<QString, QString>> &protocols)
{
    // Builds the INI group the protocol editor stores operator protocols in. QSettings arrays
    // count from 1 in the file, hence i + 1. For {{"HDMI", "MyHdmi"}} this yields
    // protocollist\1\type=HDMI, protocollist\1\model=MyHdmi, protocollist\1\protocol=P and
    // protocollist\size=1.
    QByteArray ini = "[MatrixProtocolConfig]\n";
    for (int i = 0; i < protocols.size(); ++i) {
        ini += QStringLiteral("protocollist\\%1\\type=%2\n").arg(i + 1).arg(protocols.at(i).first).toUtf8();
        ini += QStringLiteral("protocollist\\%1\\model=%2\n").arg(i + 1).arg(protocols.at(i).second).toUtf8();
        // Every entry gets the same command text P; these tests only look at type and model.
        ini += QStringLiteral("protocollist\\%1\\protocol=P\n").arg(i + 1).toUtf8();
    }
    // The size key decides how many entries a reader takes, so it must match the number of entries
    // written above.
    ini += "protocollist\\size=" + QByteArray::number(protocols.size()) + "\n";
    return ini;
}

// Adds a protocol the way the operator does it: choose the type, type a name and a command string,
// then press the add button. The PromptWatcher stays alive until the function returns, so it spans
// the whole click.
void addThroughEditor(MatrixProtocolWindows &editor, const QString &type, const QString &name)
{
    // setCurrentText on the type box selects the item with that text. The box's own list decides
    // which item that is.
    box(editor, "comboBox")->setCurrentText(type);
    retype(editor, "lineEdit", name);
    retype(editor, "lineEdit_2", "PW#idSW#inV#out");
    PromptWatcher prompts;
    click(editor, "pushButton");
}

// The same steps with the remove button. No command text is typed because only the type and name
// pick the entry.
void removeThroughEditor(MatrixProtocolWindows &editor, const QString &type, const QString &name)
{
    box(editor, "comboBox")->setCurrentText(type);
    retype(editor, "lineEdit", name);
    PromptWatcher prompts;
    click(editor, "pushButton_2");
}
} // namespace

// Each slot builds its own window on the stack. The init/cleanup pair makes sure no config.ini or
// global output list leaks from one test into the next.
class TestMatrixConfigWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The old ConfigDir is dropped before a new one is made, so appPath always points at this
        // test's temporary directory.
        config.reset(new ConfigDir);
        QVERIFY(config->isValid());
        // Unit "11" means column 1, row 1, the table's top-left cell (see
        // collectMatrixOutputs_data). 42 matches no cell value the tests produce, so a test can
        // see whether a window overwrote the list.
        selectedAddresses = QStringList{"11"};
        matrixOutputList = {42};
    }
    // Destroying the ConfigDir clears appPath and lets QTemporaryDir delete the directory along
    // with any config.ini a window wrote.
    void cleanup() { config.reset(); }

    void windowPattern_data()
    {
        addToolWindowColumns();
        // Each row gives a factory, the expected size, the title label's object name, its text,
        // the class name and a flag, in the columns addToolWindowColumns sets up.
        QTest::newRow("matrix setting")
            << WindowFactory([] { return new MatrixConfigurationWindows; }) << QSize(823, 569) << "label_title"
            << "Matrix Setting" << "MatrixConfigurationWindows" << true;
        QTest::newRow("operator protocols")
            << WindowFactory([] { return new MatrixProtocolWindows; }) << QSize(463, 436) << "label_title_2"
            << "Add Protocol" << "MatrixProtocolWindows" << true;
    }
    void windowPattern() { checkToolWindow(); }

    void formControls()
    {
        MatrixConfigurationWindows w;
        // The table is sized first so that its header sections exist before their resize modes are
        // checked.
        w.setOutputTableSize(2, 2);
        QCOMPARE(w.minimumSize(), QSize(801, 569));
        QCOMPARE(w.windowTitle(), QStringLiteral("Form"));
        const auto *table = child<QTableWidget>(w, "matr_tablewidget");
        QVERIFY(table->horizontalHeader()->isHidden() && table->verticalHeader()->isHidden());
        // Both header directions must keep the same layout: section 1 stretches, sections can
        // shrink to 5 pixels, and the last section fills what remains.
        for (const QHeaderView *header : {table->horizontalHeader(), table->verticalHeader()}) {
            QCOMPARE(header->sectionResizeMode(1), QHeaderView::Stretch);
            QCOMPARE(header->minimumSectionSize(), 5);
            QVERIFY(header->stretchLastSection());
        }
        QCOMPARE(child<QLabel>(w, "label_2")->styleSheet(), QStringLiteral("color:red;"));
        QCOMPARE(child<QTabWidget>(w, "matr_tabWidget")->currentIndex(), 0);
        QCOMPARE(child<QTabWidget>(w, "matr_tabWidget")->tabText(2), QStringLiteral(" Matrix input amount "));
        // Both timing spin boxes accept 0 to 9999. The storedValues rows with out-of-range times
        // rely on this range.
        for (const char *name : {"rtime", "itime"}) {
            QCOMPARE(child<QSpinBox>(w, name)->minimum(), 0);
            QCOMPARE(child<QSpinBox>(w, name)->maximum(), 9999);
        }
        // Each protocol box: its own list view, and completion that ignores case.
        QSet<QAbstractItemView *> views;
        for (const auto &entry : protocolBoxTypes()) {
            QComboBox *combo = box(w, qPrintable(entry.first));
            QVERIFY(combo->isEditable());
            QVERIFY(qobject_cast<QListView *>(combo->view()));
            views.insert(combo->view());
            QCOMPARE(combo->completer()->caseSensitivity(), Qt::CaseInsensitive);
            // The completer must work on the box's own model, so operator names added later can be
            // completed too.
            QCOMPARE(combo->completer()->model(), combo->model());
        }
        QCOMPARE(views.size(), 5);
    }

    void defaultsWithoutTheGroup_data()
    {
        // Three ways the MatrixConfig group can be absent: no file, a directory where the file
        // would be, and a file whose groups differ, including one spelled in lower case.
        QTest::addColumn<int>("setup");
        QTest::newRow("no config.ini") << 0;
        QTest::newRow("directory named config.ini") << 1;
        QTest::newRow("file without MatrixConfig") << 2;
    }
    void defaultsWithoutTheGroup()
    {
        QFETCH(int, setup);
        if (setup == 1)
            QVERIFY(QDir(appPath).mkdir("config.ini"));
        if (setup == 2)
            config->write("[matrixconfig]\nVideoId=09\n[MainSetting]\nLanguage=1\n");

        MatrixConfigurationWindows w;
        QCOMPARE(currentProtocols(w), defaultProtocols);
        for (const auto &entry : protocolBoxTypes())
            QCOMPARE(items(box(w, qPrintable(entry.first))), builtInProtocolNames(entry.second));
        QCOMPARE(texts(w, addressFields), repeated("01", 4));
        // An input count of 16 per type is what the form itself holds when nothing is read.
        QCOMPARE(texts(w, inputCountFields), repeated("16", 4));
        QCOMPARE(child<QSpinBox>(w, "rtime")->value(), 0);
        QCOMPARE(child<QSpinBox>(w, "itime")->value(), 0);
        // Matrix-first is the default. In the stored values, priority 0 selects the screen-first
        // button instead.
        QVERIFY(child<QRadioButton>(w, "mpreferred_rbt")->isChecked());
        QVERIFY(!child<QRadioButton>(w, "spreferred_rbt")->isChecked());
        // The output list is left as start-up seeded it.
        QCOMPARE(matrixOutputList, QList<int>{42});
        w.setOutputTableSize(2, 3);
        // An unread map gives each cell its 1-based position in row order: 2 x 3 gives 1 2 3 / 4 5
        // 6.
        QCOMPARE(tableText(w), QStringLiteral("1 2 3 / 4 5 6"));
    }

    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QStringList>("protocols");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QStringList>("inputCounts");
        // Three numbers: response time, interval time, then 1 if the screen-first button is
        // checked and 0 if the matrix-first one is.
        QTest::addColumn<QList<int>>("timesAndScreenFirst");
        QTest::addColumn<QString>("table"); // 2 x 3
        QTest::addColumn<QList<int>>("outputs");

        // A group holding only VideoId: the other addresses and counts read empty, and priority
        // reads as 0, which checks screen-first.
        QTest::newRow("only some keys: the rest read as 0 or empty")
            << QByteArray("VideoId=05\n") << defaultProtocols << QStringList{"05", "", "", ""}
            << repeated("", 4) << QList<int>{0, 0, 1} << "1 2 3 / 4 5 6" << QList<int>{1};
        // Stored indexes pick names by position in each list, for example HDMI index 46 gives K&F
        // and SDI index 1 gives CZ-DVI.
        QTest::newRow("stored protocol indexes")
            << QByteArray("priority=1\nVideoIndex=34\nVgaIndex=38\nDviIndex=26\nHdmiIndex=46\nSdiIndex=1\n")
            << QStringList{"XM-AV", "VGA3", "YJ", "K&F", "CZ-DVI"} << repeated("", 4) << repeated("", 4)
            << QList<int>{0, 0, 0} << "1 2 3 / 4 5 6" << QList<int>{1};
        QTest::newRow("HDMI index 47")
            << QByteArray("priority=1\nHdmiIndex=47\n") << QStringList{"ACV", "AE-VGA", "AE-T", "K&H", "CZ-VGA"}
            << repeated("", 4) << repeated("", 4) << QList<int>{0, 0, 0} << "1 2 3 / 4 5 6" << QList<int>{1};
        // Negative, too large and non-numeric indexes all leave each box on its first name rather
        // than failing.
        QTest::newRow("indexes past the lists keep the first name")
            << QByteArray("priority=1\nVideoIndex=35\nVgaIndex=-1\nDviIndex=999\nHdmiIndex=abc\nSdiIndex=2\n")
            << defaultProtocols << repeated("", 4) << repeated("", 4) << QList<int>{0, 0, 0}
            << "1 2 3 / 4 5 6" << QList<int>{1};
        // VgaId=x7 is refused by the address field, so it keeps the form's 01. The empty HdmiId is
        // accepted as empty. Stored outputs 9, 0, 17 fill the first three cells, and later cells
        // keep their positions 4 5 6.
        QTest::newRow("everything stored")
            << QByteArray("VideoId=1\nDviId=002\nVgaId=x7\nHdmiId=\nResponseTime=300\nIntervalTime=9999\n"
                          "priority=0\nVideoInputNum=255\nDviInputNum=1\nVgaInputNum=32\nHdmiInputNum=100\n"
                          "MatrixOut\\1\\out=9\nMatrixOut\\2\\out=0\nMatrixOut\\3\\out=17\nMatrixOut\\size=3\n")
            << defaultProtocols << QStringList{"1", "002", "01", ""} << QStringList{"255", "1", "32", "100"}
            << QList<int>{300, 9999, 1} << "9 0 17 / 4 5 6" << QList<int>{9};
        QTest::newRow("priority neither 0 nor 1 keeps matrix first")
            << QByteArray("priority=7\n") << defaultProtocols << repeated("", 4) << repeated("", 4)
            << QList<int>{0, 0, 0} << "1 2 3 / 4 5 6" << QList<int>{1};
        // Out-of-range times are clamped to the spin box range: 100000 becomes 9999 and -5 becomes
        // 0.
        QTest::newRow("times outside the spin boxes")
            << QByteArray("priority=1\nResponseTime=100000\nIntervalTime=-5\n") << defaultProtocols
            << repeated("", 4) << repeated("", 4) << QList<int>{9999, 0, 0} << "1 2 3 / 4 5 6"
            << QList<int>{1};
        // Each count is refused by the field's limits (0, 300, text, a value past 255), so the
        // form's 16 stays.
        QTest::newRow("input counts the fields refuse keep 16")
            << QByteArray("priority=1\nVideoInputNum=0\nDviInputNum=300\nVgaInputNum=abc\nHdmiInputNum=2000000000\n")
            << defaultProtocols << repeated("", 4) << repeated("16", 4) << QList<int>{0, 0, 0}
            << "1 2 3 / 4 5 6" << QList<int>{1};
        // With size 4, out=abc reads as 0, the missing entry 2 reads as 1 (not its position 2), 7
        // is taken, and -2 is taken as it stands. Cells 5 and 6 lie past the size and keep their
        // positions.
        QTest::newRow("output junk reads 0, a missing out 1")
            << QByteArray("priority=1\nMatrixOut\\1\\out=abc\nMatrixOut\\3\\out=7\nMatrixOut\\4\\out=-2\n"
                          "MatrixOut\\size=4\n")
            << defaultProtocols << repeated("", 4) << repeated("", 4) << QList<int>{0, 0, 0}
            << "0 1 7 / -2 5 6" << QList<int>{0};
        // A non-numeric size reads no entries, so the stored 8 is ignored and the table shows
        // positions.
        QTest::newRow("output array size junk")
            << QByteArray("priority=1\nMatrixOut\\1\\out=8\nMatrixOut\\size=lots\n") << defaultProtocols
            << repeated("", 4) << repeated("", 4) << QList<int>{0, 0, 0} << "1 2 3 / 4 5 6" << QList<int>{1};
        // A size is read up to the 225 entries of the map, a missing out as 1.
        QTest::newRow("huge output array size without elements")
            << QByteArray("priority=1\nMatrixOut\\size=2000000000\n") << defaultProtocols << repeated("", 4)
            << repeated("", 4) << QList<int>{0, 0, 0} << "1 1 1 / 1 1 1" << QList<int>{1};
        // An entry far beyond 225 is never reached. The 225 slots read within the size all come
        // back as missing, which gives 1.
        QTest::newRow("huge output array size, one element far beyond the map")
            << QByteArray("priority=1\nMatrixOut\\2000000000\\out=9\nMatrixOut\\size=2000000000\n")
            << defaultProtocols << repeated("", 4) << repeated("", 4) << QList<int>{0, 0, 0} << "1 1 1 / 1 1 1"
            << QList<int>{1};
        // 4294967298 is 2^32 + 2. Read as 2, cell 3 onward would keep its position (8 1 3 ...).
        // The test expects a huge size instead: entry 1 gives 8, and every later cell reads as a
        // missing entry, 1.
        QTest::newRow("output array size 4294967298 is no 2")
            << QByteArray("priority=1\nMatrixOut\\1\\out=8\nMatrixOut\\size=4294967298\n") << defaultProtocols
            << repeated("", 4) << repeated("", 4) << QList<int>{0, 0, 0} << "8 1 1 / 1 1 1" << QList<int>{8};
        // Each value is a small number plus or minus 2^32. A 32-bit wrap would turn ResponseTime
        // into 100, IntervalTime into 100 and VideoIndex into 2. The test expects 9999, 0 and the
        // first video name instead.
        QTest::newRow("wrapped numbers are no small ones")
            << QByteArray("priority=4294967297\nResponseTime=4294967396\nIntervalTime=-4294967196\n"
                          "VideoIndex=4294967298\n")
            << defaultProtocols << repeated("", 4) << repeated("", 4) << QList<int>{9999, 0, 0} << "1 2 3 / 4 5 6"
            << QList<int>{1};
        // Only 12 fits the address field. 2000000000, abc and 1234 are refused, so those fields
        // keep the form's 01.
        QTest::newRow("addresses the fields refuse keep the form's")
            << QByteArray("priority=1\nVideoId=2000000000\nDviId=abc\nVgaId=12\nHdmiId=1234\n") << defaultProtocols
            << QStringList{"01", "01", "12", "01"} << repeated("", 4) << QList<int>{0, 0, 0} << "1 2 3 / 4 5 6"
            << QList<int>{1};
    }
    void storedValues()
    {
        QFETCH(QByteArray, group);
        QFETCH(QStringList, protocols);
        QFETCH(QStringList, addresses);
        QFETCH(QStringList, inputCounts);
        QFETCH(QList<int>, timesAndScreenFirst);
        QFETCH(QString, table);
        QFETCH(QList<int>, outputs);
        // The group header is prepended here, so each data row holds only the keys inside
        // MatrixConfig.
        config->write("[MatrixConfig]\n" + group);

        MatrixConfigurationWindows w;
        QCOMPARE(currentProtocols(w), protocols);
        QCOMPARE(texts(w, addressFields), addresses);
        QCOMPARE(texts(w, inputCountFields), inputCounts);
        QCOMPARE(child<QSpinBox>(w, "rtime")->value(), timesAndScreenFirst.at(0));
        QCOMPARE(child<QSpinBox>(w, "itime")->value(), timesAndScreenFirst.at(1));
        // Both radio buttons are checked, so exactly one of them must be set for every stored
        // priority.
        QCOMPARE(child<QRadioButton>(w, "spreferred_rbt")->isChecked(), timesAndScreenFirst.at(2) == 1);
        QCOMPARE(child<QRadioButton>(w, "mpreferred_rbt")->isChecked(), timesAndScreenFirst.at(2) == 0);
        // Loading sets the global list. Every row expects just the map's first entry, which is the
        // cell of the unit "11" selected in init.
        QCOMPARE(matrixOutputList, outputs);
        // The table is sized after loading, which shows that the stored map is kept apart from the
        // table and laid out whenever a size is set.
        w.setOutputTableSize(2, 3);
        QCOMPARE(tableText(w), table);
    }

    // What the operator sets survives closing the window and a restart.
    void settingsRoundTrip()
    {
        {
            MatrixConfigurationWindows w;
            // The window must be exposed for the mouse clicks and the cell editors to reach it.
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.setOutputTableSize(3, 4);
            retype(w, "video_id", "7");
            retype(w, "dvi_id", "123");
            // Retyping with an empty string leaves the field empty, which is then stored as an
            // empty VgaId.
            retype(w, "vga_id", "");
            retype(w, "vinputnum_le", "32");
            retype(w, "hinputnum_le", "255");
            child<QSpinBox>(w, "rtime")->setValue(250);
            child<QSpinBox>(w, "itime")->setValue(80);
            click(w, "spreferred_rbt");
            box(w, "hdmi_cb")->setCurrentIndex(46);
            box(w, "vga_cb")->setCurrentIndex(38);
            box(w, "sdi_cb")->setCurrentIndex(1);
            // Cell (0,1) is position 2 of a 3 x 4 table and cell (2,3) is position 12. This
            // explains the 12 at index 1 and the 0 from "abc" at index 11 of the stored list
            // below.
            editCell(w, 0, 1, "12");
            editCell(w, 2, 3, "abc");
            // "21" is column 2, row 1: cell (0,1), which now reads 12. "43" is column 4, row 3:
            // cell (2,3), which reads abc and collects as 0.
            selectedAddresses = QStringList{"21", "43"};
            click(w, "mat_ok_btn");
            // The OK button must hide the window; the test expects the settings file written by
            // then.
            QVERIFY(w.isHidden());
            // Closing brings the table's edits to the selected units.
            QCOMPARE(matrixOutputList, (QList<int>{12, 0}));
        }

        const auto file = config->read();
        file->beginGroup("MatrixConfig");
        QCOMPARE(file->value("VideoId").toString(), QStringLiteral("7"));
        QCOMPARE(file->value("DviId").toString(), QStringLiteral("123"));
        QCOMPARE(file->value("VgaId").toString(), QString());
        // HdmiId was never edited, so the form's 01 is stored as it was shown.
        QCOMPARE(file->value("HdmiId").toString(), QStringLiteral("01"));
        QCOMPARE(file->value("ResponseTime").toInt(), 250);
        QCOMPARE(file->value("IntervalTime").toInt(), 80);
        // Clicking screen-first is stored as priority 0.
        QCOMPARE(file->value("priority").toInt(), 0);
        QCOMPARE(file->value("VideoInputNum").toString(), QStringLiteral("32"));
        QCOMPARE(file->value("HdmiInputNum").toString(), QStringLiteral("255"));
        QCOMPARE(file->value("HdmiIndex").toInt(), 46);
        QCOMPARE(file->value("VgaIndex").toInt(), 38);
        // The untouched video box stores index 0, its first name.
        QCOMPARE(file->value("VideoIndex").toInt(), 0);
        QCOMPARE(file->value("SdiIndex").toInt(), 1);
        // A 3 x 4 wall stores exactly its 12 cells, no more.
        QCOMPARE(file->beginReadArray("MatrixOut"), 12);
        QList<int> stored;
        for (int i = 0; i < 12; ++i) {
            file->setArrayIndex(i);
            stored << file->value("out").toInt();
        }
        file->endArray();
        QCOMPARE(stored, (QList<int>{1, 12, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));

        // Re-seeding shows that constructing the second window replaces the list. It expects the
        // map's first entry, 1, even though two units are still selected.
        matrixOutputList = {42};
        MatrixConfigurationWindows again;
        QCOMPARE(matrixOutputList, QList<int>{1});
        again.setOutputTableSize(3, 4);
        // The restarted window shows the same grid once sized to 3 x 4 again, including the 0 that
        // replaced abc.
        QCOMPARE(tableText(again), QStringLiteral("1 12 3 4 / 5 6 7 8 / 9 10 11 0"));
        QCOMPARE(texts(again, addressFields), (QStringList{"7", "123", "", "01"}));
        QCOMPARE(texts(again, inputCountFields), (QStringList{"32", "16", "16", "255"}));
        QCOMPARE(currentProtocols(again), (QStringList{"ACV", "VGA3", "AE-T", "K&F", "CZ-DVI"}));
        QVERIFY(child<QRadioButton>(again, "spreferred_rbt")->isChecked());
        QCOMPARE(child<QSpinBox>(again, "rtime")->value(), 250);
        QCOMPARE(child<QSpinBox>(again, "itime")->value(), 80);
    }

    // A smaller wall stores only its own cells; the rest are 1 to 225 again next time.
    void smallerWallStoresOnlyItsCells()
    {
        {
            MatrixConfigurationWindows w;
            w.setOutputTableSize(4, 4);
            // editCell shows the window if it is hidden, so each close below really closes a
            // visible window.
            editCell(w, 3, 3, "99");
            w.close();
            // Shrinking to 2 x 2 before the second close means only four cells are saved, and the
            // 99 at position 16 is dropped.
            w.setOutputTableSize(2, 2);
            editCell(w, 0, 0, "50");
            w.close();
        }
        const auto file = config->read();
        file->beginGroup("MatrixConfig");
        QCOMPARE(file->beginReadArray("MatrixOut"), 4);
        file->endArray();
        // The old 16-entry array must not remain in the file; QSettings writes array entries from
        // 1, so position 16 would be MatrixOut/16/out.
        QVERIFY(!file->contains("MatrixOut/16/out"));

        MatrixConfigurationWindows again;
        again.setOutputTableSize(4, 4);
        // On reload, cells past the four stored entries show their positions again. The 99 edited
        // earlier is gone.
        QCOMPARE(tableText(again), QStringLiteral("50 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 16"));
    }

    // The map holds 225 entries whatever the file or the wall size asks for.
    void outputMapNeverGrowsPast225()
    {
        // The size is 300 and every entry is stored, with entry i holding 1000 + i, so any cut-off
        // shows in the values.
        QByteArray ini = "[MatrixConfig]\nMatrixOut\\size=300\n";
        for (int i = 1; i <= 300; ++i)
            ini += "MatrixOut\\" + QByteArray::number(i) + "\\out=" + QByteArray::number(1000 + i) + "\n";
        config->write(ini);

        MatrixConfigurationWindows w;
        // Only the first 225 entries are kept. The list takes entry 1, 1001, for the selected unit
        // "11".
        QCOMPARE(matrixOutputList, QList<int>{1001});
        // Both dimensions are limited to 15, so 15 x 15 = 225 cells and the last cell holds entry
        // 225, 1225.
        w.setOutputTableSize(40, 20);
        const auto *table = child<QTableWidget>(w, "matr_tablewidget");
        QCOMPARE(table->rowCount(), 15);
        QCOMPARE(table->columnCount(), 15);
        QCOMPARE(table->item(14, 14)->text(), QStringLiteral("1225"));
        // The digits are read in base 16. FF is column 15, row 15, giving 1225. G1 is no valid
        // unit, giving 0. 1F is column 1, row 15: cell (14,0), flat index 210, which holds entry
        // 211, 1211.
        w.collectMatrixOutputs({"FF", "G1", "1F"});
        QCOMPARE(matrixOutputList, (QList<int>{1225, 0, 1211}));

        // A negative row count gives no rows, and any unit then collects 0.
        w.setOutputTableSize(-3, 5);
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 5);
        w.collectMatrixOutputs({"11"});
        QCOMPARE(matrixOutputList, QList<int>{0});

        // Setting 15 x 15 before closing stores the full 225 entries, and entry 226 from the file
        // is never written back.
        w.setOutputTableSize(15, 15);
        w.close();
        const auto file = config->read();
        file->beginGroup("MatrixConfig");
        QCOMPARE(file->beginReadArray("MatrixOut"), 225);
        file->setArrayIndex(224);
        QCOMPARE(file->value("out").toInt(), 1225);
        file->endArray();
        QVERIFY(!file->contains("MatrixOut/226/out"));
    }

    void tableFollowsTheWall()
    {
        MatrixConfigurationWindows w;
        w.setOutputTableSize(2, 3);
        const auto *table = child<QTableWidget>(w, "matr_tablewidget");
        // Each cell is centred both ways as it is created.
        QCOMPARE(table->item(1, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        // The same flat sequence, laid out again with the new column count.
        w.setOutputTableSize(3, 2);
        QCOMPARE(tableText(w), QStringLiteral("1 2 / 3 4 / 5 6"));

        w.setOutputTableSize(4, 4);
        editCell(w, 0, 0, "9");
        editCell(w, 2, 1, "abc");
        QCOMPARE(tableText(w), QStringLiteral("9 2 3 4 / 5 6 7 8 / 9 abc 11 12 / 13 14 15 16"));
        // "23" is column 2, row 3, cell (2,1), whose text abc collects as 0. "11" is cell (0,0),
        // which now holds 9.
        w.collectMatrixOutputs({"23", "11"});
        QCOMPARE(matrixOutputList, (QList<int>{0, 9}));
        // "Port match" numbers the outputs along the rows again.
        click(w, "one_to_one");
        QCOMPARE(tableText(w), QStringLiteral("1 2 3 4 / 5 6 7 8 / 9 10 11 12 / 13 14 15 16"));
        w.collectMatrixOutputs({"23"});
        QCOMPARE(matrixOutputList, QList<int>{10});
    }

    void collectMatrixOutputs_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QList<int>>("outputs");
        // table of 3 x 3: 1 0 3 / 4 5 6 / 7 8 3
        QTest::newRow("repeats and order kept") << QStringList{"11", "21", "11"} << QList<int>{1, 0, 1};
        // Unit "12" is column 1, row 2, cell (1,0), which holds 4, so the first digit picks the
        // column.
        QTest::newRow("column digit first") << QStringList{"12", "21", "33"} << QList<int>{4, 0, 3};
        QTest::newRow("same output twice") << QStringList{"31", "33"} << QList<int>{3, 3};
        QTest::newRow("nothing selected") << QStringList{} << QList<int>{};
        // Units outside the table, with zero digits, of the wrong length or with non-digit
        // characters all collect 0. A1 reads as column 10, which is past a 3-column table.
        QTest::newRow("units outside the table have none")
            << QStringList{"41", "14", "00", "1", "", "zz", "A1"} << QList<int>{0, 0, 0, 0, 0, 0, 0};
    }
    void collectMatrixOutputs()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QList<int>, outputs);
        MatrixConfigurationWindows w;
        w.setOutputTableSize(3, 3);
        // Writing 0 into one cell and a repeated 3 into another makes a real value of 0 and a
        // duplicate value both visible in the results.
        editCell(w, 0, 1, "0");
        editCell(w, 2, 2, "3");
        w.collectMatrixOutputs(addresses);
        QCOMPARE(matrixOutputList, outputs);
    }

    void changesAreSignalled_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("type");
        for (const auto &entry : protocolBoxTypes())
            QTest::newRow(qPrintable(entry.first)) << entry.first << entry.second;
        QTest::newRow("vinputnum_le") << "vinputnum_le" << "VIDEO";
        QTest::newRow("dinputnum_le") << "dinputnum_le" << "DVI";
        QTest::newRow("vgainputnum_le") << "vgainputnum_le" << "VGA";
        QTest::newRow("hinputnum_le") << "hinputnum_le" << "HDMI";
    }
    void changesAreSignalled()
    {
        QFETCH(QString, control);
        QFETCH(QString, type);
        MatrixConfigurationWindows w;
        QSignalSpy selected(&w, &MatrixConfigurationWindows::matrixSelectChange);
        QSignalSpy sized(&w, &MatrixConfigurationWindows::matrixInputSizeChange);
        // Protocol boxes announce the chosen name, while input-count fields announce a number.
        // Each kind of control must only fire its own signal.
        if (control.endsWith("_cb")) {
            QComboBox *combo = box(w, qPrintable(control));
            combo->setCurrentIndex(1);
            QCOMPARE(selected.count(), 1);
            // The signal carries the matrix type and the new name, and modelName must report the
            // same name afterwards.
            QCOMPARE(selected.at(0), (QVariantList{type, combo->itemText(1)}));
            QCOMPARE(w.modelName(type), combo->itemText(1));
            QCOMPARE(sized.count(), 0);
        } else {
            // Retyping first clears the field and then sends one key click per character.
            retype(w, qPrintable(control), "48");
            // Cleared (0), then "4", then "48".
            QCOMPARE(sized.count(), 3);
            QCOMPARE(sized.at(0), (QVariantList{type, 0}));
            QCOMPARE(sized.at(2), (QVariantList{type, 48}));
            QCOMPARE(selected.count(), 0);
        }
    }

    // Address fields take up to three digits and hold an acceptable value only with exactly three.
    // Count fields take 1 to 255 without a leading zero. A key the validator refuses is dropped,
    // and the text stays as it was.
    void fieldsRefuseWhatIsNoValue_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("complete");
        QTest::newRow("address 7") << "video_id" << "7" << "7" << false;
        QTest::newRow("address 07") << "dvi_id" << "07" << "07" << false;
        QTest::newRow("address 007") << "vga_id" << "007" << "007" << true;
        QTest::newRow("address fourth digit") << "hdmi_id" << "0071" << "007" << true;
        QTest::newRow("address letter") << "video_id" << "1a2" << "12" << false;
        QTest::newRow("count 20") << "vinputnum_le" << "20" << "20" << true;
        QTest::newRow("count 100") << "dinputnum_le" << "100" << "100" << true;
        QTest::newRow("count 255") << "vgainputnum_le" << "255" << "255" << true;
        QTest::newRow("count 0") << "hinputnum_le" << "0" << "" << false;
        // Typing 256 keeps 25, because the final 6 would go past 255.
        QTest::newRow("count 256") << "hinputnum_le" << "256" << "25" << true;
        // The leading 0 is refused on its own, so typing 05 keeps just 5.
        QTest::newRow("count 05") << "vinputnum_le" << "05" << "5" << true;
        QTest::newRow("count 1000") << "vinputnum_le" << "1000" << "100" << true;
    }
    void fieldsRefuseWhatIsNoValue()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, complete);
        MatrixConfigurationWindows w;
        retype(w, qPrintable(control), typed);
        QCOMPARE(field(w, qPrintable(control))->text(), kept);
        QCOMPARE(field(w, qPrintable(control))->hasAcceptableInput(), complete);
    }

    // Operator protocols join the lists of their own type, after the built-in names.
    void operatorProtocolsFollowTheBuiltInNames()
    {
        // Operator protocols are added only to lists whose type matches exactly. The entry typed
        // hdmi in lower case must appear in no box, and two HDMI entries keep their stored order.
        config->write(storedProtocols({{"HDMI", "MyHdmi"}, {"SDI", "MySdi"}, {"VIDEO", "MyVideo"},
                                       {"hdmi", "Lower"}, {"DVI", "MyDvi"}, {"HDMI", "TK"}, {"VGA", "MyVga"}})
                      + "[MatrixConfig]\nHdmiIndex=60\nDviIndex=27\npriority=1\n");
        MatrixConfigurationWindows w;
        QCOMPARE(items(box(w, "hdmi_cb")), (builtInProtocolNames("HDMI") + QStringList{"MyHdmi", "TK"}));
        QCOMPARE(items(box(w, "video_cb")), (builtInProtocolNames("VIDEO") + QStringList{"MyVideo"}));
        QCOMPARE(items(box(w, "dvi_cb")), (builtInProtocolNames("DVI") + QStringList{"MyDvi"}));
        QCOMPARE(items(box(w, "vga_cb")), (builtInProtocolNames("VGA") + QStringList{"MyVga"}));
        QCOMPARE(items(box(w, "sdi_cb")), builtInProtocolNames("SDI"));
        // A stored index past the built-in names picks the operator's protocol there.
        QCOMPARE(w.modelName("HDMI"), QStringLiteral("MyHdmi"));
        QCOMPARE(w.modelName("DVI"), QStringLiteral("MyDvi"));
    }

    void editorAddsAndRemovesNames()
    {
        MatrixConfigurationWindows w;
        // The editor is found among the visible top-level widgets after the "add_protocol" click;
        // null would mean nothing opened.
        MatrixProtocolWindows *editor = openProtocolWindow(w);
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        // The box is set to a built-in entry before names are added, so the test can see that
        // adding does not move the current item.
        box(w, "hdmi_cb")->setCurrentIndex(3);
        QSignalSpy selected(&w, &MatrixConfigurationWindows::matrixSelectChange);

        addThroughEditor(*editor, "HDMI", "MyHdmi");
        addThroughEditor(*editor, "VGA", "MyVga");
        QCOMPARE(items(box(w, "hdmi_cb")), (builtInProtocolNames("HDMI") + QStringList{"MyHdmi"}));
        QCOMPARE(items(box(w, "vga_cb")), (builtInProtocolNames("VGA") + QStringList{"MyVga"}));
        QCOMPARE(box(w, "hdmi_cb")->currentIndex(), 3);
        // Adding names must not announce a new selection, because the current item stays the same.
        QCOMPARE(selected.count(), 0);

        // Removing the current item moves the box on, and the main window hears of it.
        box(w, "hdmi_cb")->setCurrentIndex(60);
        selected.clear();
        removeThroughEditor(*editor, "HDMI", "MyHdmi");
        QCOMPARE(items(box(w, "hdmi_cb")), builtInProtocolNames("HDMI"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("HDMI"));
        // The signal carries the box's new current name, so the main window follows the change.
        QCOMPARE(selected.at(0).at(1).toString(), box(w, "hdmi_cb")->currentText());

        // A name equal to a built-in one takes out the first match; the names read the same.
        addThroughEditor(*editor, "HDMI", "TK");
        removeThroughEditor(*editor, "HDMI", "TK");
        QCOMPARE(items(box(w, "hdmi_cb")), builtInProtocolNames("HDMI"));
        // Removing TK leaves the built-in list unchanged, so the lookup must return the built-in
        // entry, not an operator one.
        QVERIFY(!w.matrixConfigData("HDMI", "TK", 1).userDefined);
    }

    // The editor opens where it was left: raised and shown, not centred again.
    void addProtocolShowsTheEditorWhereItWasLeft()
    {
        MatrixConfigurationWindows w;
        MatrixProtocolWindows *editor = openProtocolWindow(w);
        QVERIFY(editor);
        // Moving and closing the editor and then opening it again shows that the same window
        // object is reused, with its position kept.
        editor->move(17, 23);
        editor->close();
        QVERIFY(openProtocolWindow(w) == editor);
        QCOMPARE(editor->pos(), QPoint(17, 23));
    }

    void languageChangeKeepsTheChoices()
    {
        // Two operator names are stored so the test can check they are still listed after
        // retranslating.
        config->write(storedProtocols({{"HDMI", "MyHdmi"}, {"VIDEO", "MyVideo"}}));
        MatrixConfigurationWindows w;
        w.setOutputTableSize(2, 2);
        box(w, "hdmi_cb")->setCurrentIndex(60);
        box(w, "vga_cb")->setCurrentIndex(38);
        box(w, "sdi_cb")->setCurrentIndex(1);
        retype(w, "dvi_id", "9");
        retype(w, "vgainputnum_le", "64");
        editCell(w, 1, 1, "77");
        // The current names are taken before the language changes, so any reset to the first name
        // would show up.
        const QStringList protocols = currentProtocols(w);
        QSignalSpy sized(&w, &MatrixConfigurationWindows::matrixInputSizeChange);

        // Installing the translator posts a LanguageChange event, and sendPostedEvents delivers it
        // before any check runs.
        ContextTranslator translator("MatrixConfigurationWindows");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(child<QLabel>(w, "label_title")->text(), QStringLiteral("<Matrix Setting>"));
        QCOMPARE(child<QPushButton>(w, "one_to_one")->text(), QStringLiteral("<Port match>"));
        QCOMPARE(currentProtocols(w), protocols);
        QCOMPARE(items(box(w, "hdmi_cb")), (builtInProtocolNames("HDMI") + QStringList{"MyHdmi"}));
        QCOMPARE(items(box(w, "video_cb")), (builtInProtocolNames("VIDEO") + QStringList{"MyVideo"}));
        // Only dvi_id was retyped; every other address keeps the form's 01 through the
        // retranslation.
        QCOMPARE(texts(w, addressFields), (QStringList{"01", "9", "01", "01"}));
        QCOMPARE(texts(w, inputCountFields), (QStringList{"16", "16", "64", "16"}));
        // The edited cell 77 survives, so retranslating does not rebuild the table from the stored
        // map.
        QCOMPARE(tableText(w), QStringLiteral("1 2 / 3 77"));
        // No passing counts reach the main window's input lists.
        QCOMPARE(sized.count(), 0);
        // The translator is a local object, so it must be removed before it is destroyed at the
        // end of the function.
        QCoreApplication::removeTranslator(&translator);
    }

private:
    // The current test's config directory, created in init and deleted in cleanup.
    std::unique_ptr<ConfigDir> config;
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestMatrixConfigWindow)
#include "tst_matrix_configwindow.moc"
