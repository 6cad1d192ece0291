/*
 * Runs the "MainSetting" group of config.ini through full starts of the main window. It checks
 * what a first run writes, what a close saves and the next start restores, and how values that do
 * not fit fall back to the start-up state. Such values include out-of-range sizes and indexes,
 * huge arrays and names, special files given as the logo, and off-screen or oversized rectangles.
 * Each test writes the file, with QSettings or as raw bytes, before opening the window, and reads
 * it back with a new QSettings after closing it. The rule for restoring the window rectangle is
 * also called directly as restorableWindowRect with screen lists. The global user name, logo path
 * and skin that the window changes are reset in cleanup.
 */
#include "bigpicture.h"
#include "filenodes.h"
#include "mainwindowfixture.h"
#include "watchdog.h"
#include "windowplacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QtTest>

#include <sys/stat.h>

// The "MainSetting" group through a real config.ini.
class TestMainWindowSettings : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MainWindowFixture> f;

    QComboBox *combo(const char *name) const { return f->child<QComboBox>(name); }
    QTableWidget *table() const { return f->child<QTableWidget>("cent_tablewidget"); }
    // Sums up a combo box as its count followed by at most its first three item texts, such as
    // "255: hall,1,1", so a box with hundreds of items still compares as one short string.
    static QString countAndFirstThree(const QComboBox *box)
    {
        QStringList names;
        for (int i = 0; i < std::min(3, box->count()); ++i)
            names << box->itemText(i);
        return QStringLiteral("%1: %2").arg(box->count()).arg(names.join(','));
    }
    static QImage logoAsShown(const QLabel *label)
    {
        // The label's pixmap is taken by value; a label without a pixmap gives a null image.
        return label->pixmap(Qt::ReturnByValue).toImage();
    }
    // Draws the built-in logo into a spare label of the same size through the same
    // GlobalObject::setLabelPicture and compares the images, so both sides are scaled alike. A
    // null shown logo never counts as the built-in one.
    bool showsTheBuiltInLogo() const
    {
        const QLabel *shown = f->child<QLabel>("show_image");
        QLabel builtIn;
        builtIn.resize(shown->size());
        GlobalObject::setLabelPicture(&builtIn, defaultLogoPath);
        return !logoAsShown(shown).isNull() && logoAsShown(shown) == logoAsShown(&builtIn);
    }
    // The QSettings object is destroyed on return, which writes the group to the file before the
    // window opens. Keys already in the file that are not in the list stay as they were.
    void writeGroup(const QList<QPair<QString, QVariant>> &values)
    {
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        ini.beginGroup("MainSetting");
        for (const auto &v : values)
            ini.setValue(v.first, v.second);
        ini.endGroup();
    }

private slots:
    void init() { f.reset(new MainWindowFixture); }
    // userName, userImage and the loaded skin outlive the window, so they are set back here for
    // the next test function.
    void cleanup()
    {
        f.reset();
        userName = "Tilemind";
        userImage = ":/images/staticfile/images/logo.jpg";
        GlobalObject::loadSkin(blueSkinPath);
    }

    void firstRunWritesEnglishAndBlue()
    {
        // Opening and closing straight away, with no config.ini, gives the values a first run
        // writes.
        f->open()->close();
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        // The test name reads 2 and 0 as English and blue, stored along with a 2 x 2 wall and the
        // default user name.
        QCOMPARE(ini.value("MainSetting/Language").toInt(), 2);
        QCOMPARE(ini.value("MainSetting/Skin").toInt(), 0);
        QCOMPARE(ini.value("MainSetting/Row").toInt(), 2);
        QCOMPARE(ini.value("MainSetting/Column").toInt(), 2);
        QCOMPARE(ini.value("MainSetting/Username").toString(), QString("Tilemind"));
        // beginReadArray returns the stored size, and endArray must come before the next array is
        // begun, here the 32 general matrix inputs.
        QCOMPARE(ini.beginReadArray("MainSetting/SceneList"), 16);
        ini.endArray();
        QCOMPARE(ini.beginReadArray("MainSetting/GeneralMatrixIn"), 32);
    }

    void closeAndReopenRestoresTheState()
    {
        TQ5500_Windows *w = f->open();
        table()->setRowCount(4);
        table()->setColumnCount(6);
        userName = "Control room";
        combo("signal_type_cb")->setCurrentIndex(3);
        combo("scene_cb")->setCurrentIndex(5);
        combo("scene_cb")->setItemText(5, "evening");
        combo("bscene_cb")->setCurrentIndex(2);
        combo("sscene_cb")->setCurrentIndex(7);
        f->child<QCheckBox>("retard_btn")->setChecked(true);
        f->child<QCheckBox>("checkBox")->setChecked(false);
        f->child<QSpinBox>("fan_sp1")->setValue(17);
        f->child<QSpinBox>("fan_sp2")->setValue(200);
        f->child<QSpinBox>("matrix_sec")->setValue(9);
        f->child<QSpinBox>("scene_sec")->setValue(30);
        f->child<QLineEdit>("matrix_bin_le")->setText("3");
        f->child<QLineEdit>("matrix_eout_le")->setText("12");
        w->setGeometry(20, 30, 1100, 760); // a little larger than the 800 x 600 screen
        w->close();
        // Dropping the closed window makes the next open build a new one, which can only get this
        // state from the file written on close.
        f->window.reset();

        f->open();
        QCOMPARE(table()->rowCount(), 4);
        QCOMPARE(table()->columnCount(), 6);
        QCOMPARE(f->child<QLabel>("show_username")->text(), QString("Control room"));
        QCOMPARE(combo("signal_type_cb")->currentIndex(), 3);
        QCOMPARE(combo("scene_cb")->currentIndex(), 5);
        QCOMPARE(combo("scene_cb")->currentText(), QString("evening"));
        // The scene renamed in scene_cb also appears in bscene_cb after the restart, so the scene
        // boxes are filled from the same stored names.
        QCOMPARE(combo("bscene_cb")->itemText(5), QString("evening"));
        QCOMPARE(combo("bscene_cb")->currentIndex(), 2);
        QCOMPARE(combo("sscene_cb")->currentIndex(), 7);
        QVERIFY(f->child<QCheckBox>("retard_btn")->isChecked());
        // A checked retard_btn enables set_sec again, and an unchecked checkBox disables num_le_2,
        // which a fresh window leaves enabled.
        QVERIFY(f->child("set_sec")->isEnabled());
        QVERIFY(!f->child<QCheckBox>("checkBox")->isChecked());
        QVERIFY(!f->child("num_le_2")->isEnabled());
        QCOMPARE(f->child<QSpinBox>("fan_sp1")->value(), 17);
        QCOMPARE(f->child<QSpinBox>("fan_sp2")->value(), 200);
        QCOMPARE(f->child<QSpinBox>("matrix_sec")->value(), 9);
        QCOMPARE(f->child<QSpinBox>("scene_sec")->value(), 30);
        QCOMPARE(f->child<QLineEdit>("matrix_bin_le")->text(), QString("3"));
        QCOMPARE(f->child<QLineEdit>("matrix_eout_le")->text(), QString("12"));
        // The 1100 x 760 rectangle comes back unchanged, not cut down to the screen.
        QCOMPARE(f->window->geometry(), QRect(20, 30, 1100, 760));
    }

    // Each row replaces one value of the valid baseline below with a value the window must refuse.
    void badValuesFallBackToTheStartUpState_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("wall of 16 rows") << "Row" << QVariant(16);
        QTest::newRow("wall of 0 columns") << "Column" << QVariant(0);
        QTest::newRow("negative rows") << "Row" << QVariant(-3);
        QTest::newRow("signal index 9") << "SignalIndex" << QVariant(9);
        QTest::newRow("scene index 40") << "SceneIndex" << QVariant(40);
        QTest::newRow("window far off every screen") << "ExitRect" << QVariant(QRect(90000, 90000, 1044, 720));
        QTest::newRow("empty window rectangle") << "ExitRect" << QVariant(QRect());
    }
    void badValuesFallBackToTheStartUpState()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // The valid baseline is a 3 x 3 wall, signal index 1, scene index 2 and a rectangle on the
        // screen.
        QList<QPair<QString, QVariant>> values = {{"Language", 2}, {"Row", 3}, {"Column", 3}, {"SignalIndex", 1},
                                                  {"SceneIndex", 2}, {"ExitRect", QRect(10, 10, 1044, 720)}};
        for (auto &v : values)
            if (v.first == key)
                v.second = value;
        writeGroup(values);
        // Sixteen scene names are written so that scene index 2 is valid and only the row's own
        // value can be refused.
        QStringList scenes;
        for (int i = 1; i <= 16; ++i)
            scenes << QString("scene%1").arg(i);
        {
            QSettings ini(f->iniPath(), QSettings::IniFormat);
            ini.beginGroup("MainSetting");
            ini.beginWriteArray("SceneList");
            for (int i = 0; i < scenes.size(); ++i) {
                ini.setArrayIndex(i);
                ini.setValue("Scene", scenes.at(i));
            }
            ini.endArray();
        }
        TQ5500_Windows *w = f->open();
        // A bad row or column count sends the whole size back to 2 x 2, not just the bad axis.
        const bool badSize = key == "Row" || key == "Column";
        QCOMPARE(table()->rowCount(), badSize ? 2 : 3);
        QCOMPARE(table()->columnCount(), badSize ? 2 : 3);
        // Index 9 lies past the seven signal types and 40 lies past the sixteen scenes; both fall
        // back to index 0.
        QCOMPARE(combo("signal_type_cb")->currentIndex(), key == "SignalIndex" ? 0 : 1);
        QCOMPARE(combo("scene_cb")->currentIndex(), key == "SceneIndex" ? 0 : 2);
        // A refused rectangle is not applied, and wherever the window goes instead, the loop below
        // requires it to overlap some screen.
        if (key == "ExitRect")
            QVERIFY(w->geometry() != value.toRect());
        bool visible = false;
        for (const QScreen *screen : QGuiApplication::screens())
            visible = visible || screen->geometry().intersects(w->geometry());
        QVERIFY(visible);
        // Selecting the whole table checks that every cell address is still two characters after
        // the fallback.
        table()->selectAll();
        for (const QString &address : selectedAddresses)
            QCOMPARE(address.size(), 2);
    }

    // Hand-edited files: none may crash, hang or wedge the start; each value
    // that does not fit its control falls back to the start-up state. "@DIR@"
    // stands for the test's directory.
    void handEditedFileStartsTheConsole_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        // A stored size is read up to the 255 entries a box holds, missing elements as "1".
        QTest::newRow("scene list size of 30000000")
            << QByteArray("SceneList\\1\\Scene=hall\nSceneList\\size=30000000\n") << "scenes" << "255: hall,1,1";
        QTest::newRow("scene list size of 1000000 without elements")
            << QByteArray("SceneList\\size=1000000\n") << "scenes" << "255: 1,1,1";
        // A lone element at index 2000000000 lies beyond the 255 entries that are read, so every
        // item reads "1".
        QTest::newRow("one scene at a size of 2000000000")
            << QByteArray("SceneList\\2000000000\\Scene=far\nSceneList\\size=2000000000\n") << "scenes"
            << "255: 1,1,1";
        // Array indexes in the file count from 1, so "VideoMatrixIn\2" fills the second item,
        // "cam".
        QTest::newRow("input names size of 30000000")
            << QByteArray("VideoMatrixIn\\2\\In=cam\nVideoMatrixIn\\size=30000000\n") << "inputs"
            << "255: 1,cam,1";
        // The user name is cut to 255 characters, both on screen and when written back.
        QTest::newRow("a 10 MB user name")
            << QByteArray("Username=") + QByteArray(10 * 1024 * 1024, 'n') + "\n" << "user name length" << "255";
        QTest::newRow("logo naming a FIFO") << QByteArray("Userimage=@DIR@/fifo\n") << "logo" << "default";
        QTest::newRow("logo naming a device") << QByteArray("Userimage=@DIR@/device\n") << "logo" << "default";
        QTest::newRow("logo naming a directory") << QByteArray("Userimage=@DIR@\n") << "logo" << "default";
        // Refused values keep their start-up texts, "01 02 01 02", while keys missing from the
        // file read as empty. The four texts here are therefore "", "", "" and "02", which join as
        // "   02".
        QTest::newRow("tour end output of 2000000000")
            << QByteArray("MatrixEndOut=2000000000\n") << "tour fields" << "   02"; // missing keys read empty
        QTest::newRow("tour fields the validator refuses keep their start-up texts")
            << QByteArray("MatrixBeginIn=abc\nMatrixEndIn=-1\nMatrixBeginOut=1 2\nMatrixEndOut=0x10\n")
            << "tour fields" << "01 02 01 02";
        // Accepted texts are kept as typed, empty ones included: "", "7", "" and "999" join as " 7
        // 999".
        QTest::newRow("tour fields as typed") << QByteArray("MatrixBeginIn=\nMatrixEndIn=7\nMatrixEndOut=999\n")
                                              << "tour fields" << " 7  999";
        // Both oversized rectangles come out at the start-up size of 1044 x 720.
        QTest::newRow("window of 100000 x 100000")
            << QByteArray("ExitRect=@Rect(0 0 100000 100000)\n") << "window size" << "1044x720";
        QTest::newRow("window wider than the screen")
            << QByteArray("ExitRect=@Rect(0 0 3000 720)\n") << "window size" << "1044x720";
    }
    void handEditedFileStartsTheConsole()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        // A FIFO is made for every row, and only the FIFO row's Userimage names it.
        QVERIFY(mkfifo(QFile::encodeName(f->dir.filePath("fifo")).constData(), 0600) == 0);
        // The system may refuse to make a device node; that row is then skipped rather than
        // failed.
        if (ini.contains("@DIR@/device") && !makeNullDevice(f->dir.filePath("device")))
            QSKIP("the system refuses to make a device node here");
        {
            QFile file(f->iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // English stays: a missing language key would read as 0.
            file.write("[MainSetting]\nLanguage=2\n" + ini.replace("@DIR@", QFile::encodeName(f->dir.path())));
        }
        QString actual;
        {
            const Watchdog watchdog("the start with a hand-edited config.ini", 60);
            TQ5500_Windows *w = f->open();
            if (what == "scenes")
                actual = countAndFirstThree(combo("scene_cb"));
            else if (what == "inputs")
                actual = countAndFirstThree(combo("matrix_type_cb"));
            else if (what == "user name length")
                actual = QString::number(f->child<QLabel>("show_username")->text().size());
            else if (what == "logo")
                actual = showsTheBuiltInLogo() ? "default" : "other";
            else if (what == "tour fields")
                actual = QStringList{f->child<QLineEdit>("matrix_bin_le")->text(),
                                     f->child<QLineEdit>("matrix_ein_le")->text(),
                                     f->child<QLineEdit>("matrix_bout_le")->text(),
                                     f->child<QLineEdit>("matrix_eout_le")->text()}
                             .join(' ');
            else if (what == "window size")
                actual = QStringLiteral("%1x%2").arg(w->width()).arg(w->height());
            // Closing writes the group back, and the checks after this scope read it from the
            // file.
            w->close();
        }
        QCOMPARE(actual, expected);
        // What goes back to the file is what the console used.
        QSettings after(f->iniPath(), QSettings::IniFormat);
        // Whatever was read, the window writes back a rectangle narrower than 100000 pixels and a
        // user name of at most 255 characters.
        QVERIFY(after.value("MainSetting/ExitRect").toRect().width() < 100000);
        QVERIFY(after.value("MainSetting/Username").toString().size() <= 255);
    }

    // The saved rectangle on the 800 x 600 screen of the test platform. A null
    // rectangle stands for the start position, the one without "ExitRect".
    void savedWindowRectangle_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("restored");
        QTest::newRow("a little larger than the screen") << QRect(20, 30, 1100, 760) << QRect(20, 30, 1100, 760);
        QTest::newRow("just past the left edge") << QRect(-10, 20, 1044, 720) << QRect(-10, 20, 1044, 720);
        QTest::newRow("well past the left edge") << QRect(-200, 5, 1044, 720) << QRect(-200, 5, 1044, 720);
        QTest::newRow("just past the top edge") << QRect(20, -10, 1044, 720) << QRect(20, -10, 1044, 720);
        // These rows pin down the edge rule on the 800-pixel screen: a window starting at x 700
        // keeps 100 pixels on screen and is restored, while one at x 750 keeps 50 and is refused.
        QTest::newRow("past the right edge, 200 pixels of title left")
            << QRect(600, 20, 1044, 720) << QRect(600, 20, 1044, 720);
        QTest::newRow("100 pixels of title left") << QRect(700, 20, 1044, 720) << QRect(700, 20, 1044, 720);
        QTest::newRow("50 pixels of title left") << QRect(750, 20, 1044, 720) << QRect();
        // A top at y -20 is refused while y -10 is kept. At y 590 only 10 pixels remain on the
        // 600-pixel screen, so that rectangle is refused too.
        QTest::newRow("title strip above the screen") << QRect(20, -20, 1044, 720) << QRect();
        QTest::newRow("title strip below the screen") << QRect(20, 590, 1044, 720) << QRect();
        QTest::newRow("far off every screen") << QRect(90000, 90000, 1044, 720) << QRect();
        // The size is first cut to the 800 x 600 screen and then grown to the 1044 x 720 minimum,
        // with the corner kept at (10, 10).
        QTest::newRow("size in the millions, cut to the screen and grown to the minimum")
            << QRect(10, 10, 5000000, 3000000) << QRect(10, 10, 1044, 720);
        QTest::newRow("corner in the millions") << QRect(-3000000, 20, 1044, 720) << QRect();
    }
    void savedWindowRectangle()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, restored);
        writeGroup({{"Language", 2}});
        // The start position comes from a start with no "ExitRect" stored, so a refused rectangle
        // can be compared against it.
        const QRect start = f->open()->geometry();
        f->window.reset();
        writeGroup({{"ExitRect", saved}});
        // A refused rectangle gives the start position, and closing writes back the rectangle that
        // was actually used.
        QCOMPARE(f->open()->geometry(), restored.isNull() ? start : restored);
        f->window->close();
        QSettings after(f->iniPath(), QSettings::IniFormat);
        QCOMPARE(after.value("MainSetting/ExitRect").toRect(), restored.isNull() ? start : restored);
    }

    // The rule itself over screens the test platform cannot have: two side by
    // side, one taller than the other.
    void windowRectangleOverSeveralScreens_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("restored");
        // Two 800 x 600 screens side by side make a 1600 x 600 desktop; in the uneven pair the
        // second screen is 1000 pixels tall.
        const QList<QRect> pair{QRect(0, 0, 800, 600), QRect(800, 0, 800, 600)};
        const QList<QRect> uneven{QRect(0, 0, 800, 600), QRect(800, 0, 800, 1000)};
        QTest::newRow("spanning two screens") << pair << QRect(500, 30, 1044, 720) << QRect(500, 30, 1044, 720);
        QTest::newRow("on the second screen") << pair << QRect(900, 20, 1044, 720) << QRect(900, 20, 1044, 720);
        // Rectangles covering both screens, up to half as large again as the desktop, are kept,
        // while sizes in the millions are cut to 1600 x 600.
        QTest::newRow("stretched over both") << pair << QRect(0, 0, 1600, 600) << QRect(0, 0, 1600, 600);
        QTest::newRow("half as large again as both") << pair << QRect(0, 0, 2400, 900) << QRect(0, 0, 2400, 900);
        QTest::newRow("size in the millions, cut to the desktop")
            << pair << QRect(0, 0, 5000000, 3000000) << QRect(0, 0, 1600, 600);
        // At x 1550 only 50 pixels remain on the 1600-pixel desktop, so the rectangle is refused
        // as on a single screen.
        QTest::newRow("past the right of the second") << pair << QRect(1550, 20, 1044, 720) << QRect();
        // The same y 700 is refused over the shorter first screen and kept over the taller second
        // one, so each screen's own height counts.
        QTest::newRow("below the shorter screen") << uneven << QRect(-300, 700, 1044, 720) << QRect();
        QTest::newRow("low on the taller screen") << uneven << QRect(900, 700, 1044, 720) << QRect(900, 700, 1044, 720);
        QTest::newRow("left of the first") << pair << QRect(-1000, 20, 1044, 720) << QRect();
        QTest::newRow("far off both") << pair << QRect(90000, 90000, 1044, 720) << QRect();
        // An inverted rectangle and an empty screen list both give the null rectangle, which
        // stands for the start position.
        QTest::newRow("inverted") << pair << QRect(QPoint(100, 100), QPoint(50, 50)) << QRect();
        QTest::newRow("no screen") << QList<QRect>() << QRect(20, 30, 1044, 720) << QRect();
    }
    void windowRectangleOverSeveralScreens()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, saved);
        QFETCH(QRect, restored);
        // 1044 x 720 is passed as the minimum size, the same as the window's start-up size.
        QCOMPARE(restorableWindowRect(saved, QSize(1044, 720), screens), restored);
    }

    // The operator's logo path stays as stored, whether or not its file is
    // there at this start; only the showing falls back to the built-in logo.
    void logoPathKeptAsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("builtInShown");
        QTest::newRow("missing file") << "missing.png" << true;
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("directory") << "folder" << true;
        QTest::newRow("not a picture") << "notes.png" << true;
        // huge.png holds a real 8001 x 8000 picture, so it is refused for its dimensions and not
        // for its contents.
        QTest::newRow("picture over the decoding bound") << "huge.png" << true;
        QTest::newRow("a picture") << "logo.png" << false;
    }
    void logoPathKeptAsStored()
    {
        QFETCH(QString, name);
        QFETCH(bool, builtInShown);
        const QString path = f->dir.filePath(name);
        QVERIFY(mkfifo(QFile::encodeName(f->dir.filePath("fifo")).constData(), 0600) == 0);
        QVERIFY(QDir().mkpath(f->dir.filePath("folder")));
        {
            QFile notes(f->dir.filePath("notes.png"));
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("no picture");
            QFile huge(f->dir.filePath("huge.png"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            huge.write(blackRgbPng(8001, 8000));
        }
        // A 40 x 20 magenta picture is the only file here that decodes, and it can be told apart
        // from the built-in logo.
        QImage own(40, 20, QImage::Format_RGB32);
        own.fill(Qt::magenta);
        QVERIFY(own.save(f->dir.filePath("logo.png")));
        writeGroup({{"Language", 2}, {"Userimage", path}});

        const Watchdog watchdog("the start with a logo path", 60);
        f->open();
        // The stored path is kept in userImage even when its file cannot be shown.
        QCOMPARE(userImage, path);
        QCOMPARE(showsTheBuiltInLogo(), builtInShown);
        f->window->close();
        QSettings after(f->iniPath(), QSettings::IniFormat);
        QCOMPARE(after.value("MainSetting/Userimage").toString(), path);
    }

    // The picture turns up at a later start (a share mounted, a stick plugged in).
    void logoShownOnceItsFileIsThere()
    {
        const QString path = f->dir.filePath("later.png");
        writeGroup({{"Language", 2}, {"Userimage", path}});
        // The first start runs while the file is absent, and closing writes the path back
        // unchanged.
        f->open()->close();
        QImage own(40, 20, QImage::Format_RGB32);
        own.fill(Qt::magenta);
        // The picture is saved between the two starts.
        QVERIFY(own.save(path));
        f->open();
        QVERIFY(!showsTheBuiltInLogo());
        // Pixel (5, 5) must be the picture's own magenta, which proves the file itself is shown
        // rather than merely something other than the built-in logo.
        QCOMPARE(logoAsShown(f->child<QLabel>("show_image")).pixel(5, 5), QColor(Qt::magenta).rgb());
    }

    // Every index below the stored size is read, "1" for an element without its key.
    void arraysReadUpToTheirStoredSize_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        QTest::newRow("scene 2 lacks its key")
            << QByteArray("SceneList\\1\\Scene=alpha\nSceneList\\2\\Other=x\nSceneList\\3\\Scene=gamma\n"
                          "SceneList\\size=4\n")
            << "scenes" << "alpha, 1, gamma, 1";
        // With SignalIndex 4, matrix_type_cb is filled from the GeneralMatrixIn array, and the
        // third element, which is missing, reads as "1".
        QTest::newRow("general inputs, third element missing")
            << QByteArray("SignalIndex=4\nGeneralMatrixIn\\1\\In=a\nGeneralMatrixIn\\2\\In=b\n"
                          "GeneralMatrixIn\\size=3\n")
            << "inputs" << "a, b, 1";
        QTest::newRow("no elements at all") << QByteArray("SceneList\\size=2\n") << "scenes" << "1, 1";
        // A stored size of 1 stops reading after alpha even though beta is in the file.
        QTest::newRow("elements past the size are not read")
            << QByteArray("SceneList\\1\\Scene=alpha\nSceneList\\2\\Scene=beta\nSceneList\\size=1\n") << "scenes"
            << "alpha";
    }
    void arraysReadUpToTheirStoredSize()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, what);
        QFETCH(QString, expected);
        {
            QFile file(f->iniPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[MainSetting]\nLanguage=2\n" + ini);
        }
        f->open();
        const QComboBox *box = combo(what == "scenes" ? "scene_cb" : "matrix_type_cb");
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        QCOMPARE(names.join(", "), expected);
    }

    // The scene boxes hold scenes 1 to 255 only, however many are stored or typed.
    void sceneNumbersStayWithinOneByte()
    {
        {
            // Three hundred scenes are written, more than the boxes hold.
            QSettings ini(f->iniPath(), QSettings::IniFormat);
            ini.beginGroup("MainSetting");
            ini.setValue("Language", 2);
            ini.beginWriteArray("SceneList");
            for (int i = 0; i < 300; ++i) {
                ini.setArrayIndex(i);
                ini.setValue("Scene", QString("scene%1").arg(i + 1));
            }
            ini.endArray();
            ini.endGroup();
        }
        f->open();
        for (const char *name : {"scene_cb", "bscene_cb", "sscene_cb"})
            QCOMPARE(combo(name)->count(), 255);
        // Item 254 holds the 255th stored name, so the first 255 names are kept in order and the
        // rest are dropped.
        QCOMPARE(combo("scene_cb")->itemText(254), QString("scene255"));
        QComboBox *scenes = combo("scene_cb");
        QVERIFY(scenes->isEditable());
        scenes->setFocus();
        scenes->lineEdit()->clear();
        // An editable box would normally add a typed entry on Return, but with 255 items already
        // present "scene256" is not added.
        QTest::keyClicks(scenes->lineEdit(), "scene256");
        QTest::keyClick(scenes->lineEdit(), Qt::Key_Return);
        QCOMPARE(scenes->count(), 255);
    }

    void storedChoicesApply()
    {
        // Skin 1 and AddrCheck 1 are applied, while Language 5 and MatrixSelect 7 leave the
        // window's English text and link_cb as they were.
        writeGroup({{"Language", 5}, {"Skin", 1}, {"Row", 2}, {"Column", 2}, {"AddrCheck", 1}, {"SignalIndex", 5},
                    {"MatrixSelect", 7}});
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        ini.beginGroup("MainSetting");
        ini.beginWriteArray("GeneralMatrixIn");
        ini.setArrayIndex(0);
        ini.setValue("In", "camera");
        ini.setArrayIndex(1); // an element without "In" reads as "1"
        ini.setValue("Other", "x");
        ini.endArray();
        ini.endGroup();
        // This QSettings object stays alive while the window opens, so sync writes the array to
        // the file first.
        ini.sync();

        f->open();
        // Skin 1 sets an application style sheet that begins with this palette rule.
        QVERIFY(qApp->styleSheet().startsWith("QPalette{background:#E6E6E6;}"));
        QCOMPARE(f->child<QAbstractButton>("port_open_btn")->text(), QString("Open")); // English stays
        QVERIFY(f->child<QCheckBox>("checkBox")->isChecked());
        QVERIFY(!f->child<QCheckBox>("link_cb")->isChecked()); // 7 leaves the box as it was
        QCOMPARE(combo("matrix_type_cb")->count(), 2);
        QCOMPARE(combo("matrix_type_cb")->itemText(0), QString("camera"));
        QCOMPARE(combo("matrix_type_cb")->itemText(1), QString("1"));
        f->window->close();
        QSettings after(f->iniPath(), QSettings::IniFormat);
        // Values the window did not apply are still written back as stored, so language 5 stays 5.
        QCOMPARE(after.value("MainSetting/Language").toInt(), 5);
        QCOMPARE(after.value("MainSetting/Skin").toInt(), 1);
    }
};

QTEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindow_settings.moc"
