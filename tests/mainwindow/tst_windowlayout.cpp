/*
 * Checks every console window for text that does not fit and controls outside their window, in two
 * skins and three languages, through layoutcheck::problemsOf; a first test gives that check one
 * made-up fault per kind to show it finds and names each. Each window comes from a WindowRow whose
 * make builds it without parent and whose optional prepare sets it up once shown and translated.
 * Each test returns to English (index 2) and deletes the top-level windows it made, so no row
 * depends on an earlier one. Further tests search all shown English texts for listed misspellings,
 * check that corrected texts keep their Chinese, and measure the status bar's drawn glyphs against
 * the window border.
 */
#include "aboutdialog.h"
#include "addersetwindows.h"
#include "alienadjustwindows.h"
#include "appinit.h"
#include "changenamewindows.h"
#include "debugwindows.h"
#include "drawaddersetwindows.h"
#include "edgemeltingwindows.h"
#include "factorytest.h"
#include "fontsetwindows.h"
#include "globalobject.h"
#include "joinsettingwindows.h"
#include "languagewords.h"
#include "layoutcheck.h"
#include "loginwindows.h"
#include "matrixconfigurationwindows.h"
#include "matrixprotocolwindows.h"
#include "messagebox.h"
#include "modifypwdwindows.h"
#include "picturecontrolwindows.h"
#include "playsetwindows.h"
#include "portsettingwindows.h"
#include "remotecontrolwindows.h"
#include "samplecontrol.h"
#include "showntexts.h"
#include "timingsetwindows.h"
#include "tq5500_windows.h"

#include <QDir>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTableWidget>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// Makes one window as the console makes it: no parent, hidden until shown.
using MakeWindow = std::function<QWidget *()>;
// Brings a shown window into the state to look at, after the language is set.
using PrepareWindow = std::function<void(QWidget *)>;
// QTest columns need registered types; MakeFault below is an alias of PrepareWindow and so uses
// the same registration.
Q_DECLARE_METATYPE(MakeWindow)
Q_DECLARE_METATYPE(PrepareWindow)

namespace {

// A row of the window tables; prepare may be null, and the tests then skip it.
struct WindowRow
{
    const char *name;
    MakeWindow make;
    PrepareWindow prepare;
};

// Each call of the returned function allocates a new T; the caller owns it, and the tests hold it
// in a unique_ptr.
template <class T> MakeWindow make()
{
    return [] { return new T; };
}

// The longest prompt of the console, with the longest port name it names.
void showLongestPrompt(QWidget *window)
{
    const QString message = QCoreApplication::translate("TQ5500_Windows",
                                                        "Please confirm whether %1 exists or has been occupied!")
                                .arg(QStringLiteral("/DEV/TTYUSB0"));
    // The cast holds only because this function is used just for the "prompt" row, whose window is
    // a MessageBox.
    static_cast<MessageBox *>(window)->setMessage(QCoreApplication::translate("TQ5500_Windows", "Prompt"), message);
}

// A main window whose status bar names three serial ports, as the port
// settings of an earlier run with both matrices linked leave it.
QWidget *mainWindowWithThreePorts()
{
    const QString path = appPath + QStringLiteral("/config.ini");
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("PortConfig"));
        const struct
        {
            const char *key;
            int value;
        } values[] = {{"ConMethod", 0}, {"LPort", 0}, {"VPort", 1}, {"DPort", 2}, {"VLink", 1}, {"DLink", 1}};
        for (const auto &value : values)
            ini.setValue(QLatin1String(value.key), value.value);
        ini.beginWriteArray(QStringLiteral("ComList"));
        const QStringList ports{"/dev/ttyUSB15", "/dev/ttyUSB14", "/dev/ttyACM10"};
        for (int i = 0; i < ports.size(); ++i) {
            ini.setArrayIndex(i);
            ini.setValue(QStringLiteral("Com"), ports.at(i));
        }
        ini.endArray();
    }
    QWidget *window = new TQ5500_Windows;
    // The other rows start without settings.
    QFile::remove(path);
    return window;
}

// The names the port boxes list once adapters are plugged in and found.
void showAdapterPorts(QWidget *window)
{
    for (const char *name : {"lcd_port_cb", "video_cb", "rvd_cb"}) {
        // The box is dereferenced unchecked, so each of the three names must exist in the window.
        auto *box = window->findChild<QComboBox *>(QLatin1String(name));
        box->addItems({"/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB15"});
        // The last item, /dev/ttyUSB15, becomes the current one, so the box shows that name.
        box->setCurrentIndex(box->count() - 1);
    }
}

// Every window of the console. A window of the console that is not here is
// a window whose texts nobody has looked at.
QList<WindowRow> consoleWindows()
{
    // A null prepare means the window is checked as it first appears; the two-matrix row passes
    // its function itself as the maker.
    return {
        {"main window", make<TQ5500_Windows>(), nullptr},
        {"main window with both matrices linked", mainWindowWithThreePorts, nullptr},
        {"port setting", make<PortSettingWindows>(), nullptr},
        {"port setting with USB adapters", make<PortSettingWindows>(), showAdapterPorts},
        {"raw command console", make<DebugWindows>(), nullptr},
        {"login", make<LoginWindows>(), nullptr},
        {"password change", make<ModifyPwdWindows>(), nullptr},
        {"about", make<AboutDialog>(), nullptr},
        {"prompt", make<MessageBox>(), showLongestPrompt},
        {"rename", make<ChangeNameWindows>(), nullptr},
        {"matrix configuration 2 x 2", make<MatrixConfigurationWindows>(), nullptr},
        {"matrix configuration 15 x 15", make<MatrixConfigurationWindows>(),
         [](QWidget *w) { static_cast<MatrixConfigurationWindows *>(w)->setOutputTableSize(15, 15); }},
        {"matrix protocol", make<MatrixProtocolWindows>(), nullptr},
        {"join setting", make<JoinSettingWindows>(), nullptr},
        {"address set", make<AdderSetWindows>(), nullptr},
        {"irregular placement", make<AlienAdjustWindows>(), nullptr},
        {"edge blending", make<EdgeMeltingWindows>(), nullptr},
        {"address drawing", make<DrawAdderSetWindows>(), nullptr},
        // Narrow, the window cuts the colour grid off at its right edge on
        // purpose; widened, every swatch must be inside.
        {"picture adjustment widened", make<PictureControlWindows>(),
         [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("extend_btn"))->click(); }},
        {"colour calibration", make<SampleControl>(), nullptr},
        {"factory test", make<FactoryTest>(), nullptr},
        {"start-up playback", make<PlaySetWindows>(), nullptr},
        {"timed power", make<TimingSetWindows>(), nullptr},
        {"caption settings", make<FontSetWindows>(), nullptr},
        {"remote control", make<RemoteControlWindows>(), nullptr},
    };
}

struct Skin
{
    const char *name;
    // Points at the global rather than copying it, so the path read is the one current when a test
    // loads the skin.
    const char *const *path;
};
const Skin skins[] = {{"blue", &blueSkinPath}, {"black", &blackSkinPath}};

// Indexed like applyLanguage: 0 and 1 are the two Chinese variants, 2 is English.
const char *const languageNames[] = {"Simplified Chinese", "Traditional Chinese", "English"};

// The language as the main window's language menu sets it: the translators,
// and the fixed words of the status texts (the longer account word).
void applyLanguage(int index)
{
    const LanguageWords *words = wordsOf(index);
    // The status texts read these globals, so they are set from the same words the translators
    // below will use.
    userTypeText = QString::fromUtf8(words->administrator);
    portStatusText = QString::fromUtf8(words->closed);
    // All three translators are removed first; the English branch installs none, so English shows
    // the untranslated source texts.
    QCoreApplication::removeTranslator(&appTranslator);
    QCoreApplication::removeTranslator(&qtTranslator);
    QCoreApplication::removeTranslator(&widgetsTranslator);
    if (index == 0)
        GlobalObject::setSimplifiedChinese();
    else if (index == 1)
        GlobalObject::setTraditionalChinese();
    else
        appLocale = QLocale(QLocale::English, QLocale::AnyCountry);
    // Changing translators posts language-change events; sending them now lets widgets retranslate
    // before the caller reads or grabs anything.
    QCoreApplication::sendPostedEvents();
}

// Puts one fault of a kind into a window, to show that the check finds it.
using MakeFault = PrepareWindow;

// The tool windows a window makes go with it, so that no row pays for the
// language changes of the windows of the rows before.
void dropWindowsMadeSince(const QWidgetList &before)
{
    // QPointer turns null when a window is deleted by another one, and deleting a null pointer
    // below does nothing.
    QList<QPointer<QWidget>> made;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!before.contains(top))
            made.append(top);
    }
    // A protocol window goes with the matrix window that made it.
    std::stable_partition(made.begin(), made.end(), [](const QPointer<QWidget> &top) {
        return !qobject_cast<MatrixProtocolWindows *>(top.data());
    });
    for (const QPointer<QWidget> &top : made)
        delete top.data();
}

// Misspellings the forms once carried, as patterns; no shown text may bring
// one back.
const char *const misspellings[] = {"Postion", "Satuation", "Shaprpness", "Strat\\b",
                                    "adjustmen\\b", "Lenght", "HMDI"};

// The text of a label, button or group box, as the operator reads it.
QString textOf(QWidget *widget)
{
    // Check boxes, radio and push buttons are all QAbstractButton; any other widget gives an empty
    // text.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    return QString();
}

template <class T> T *placed(QWidget *window, const char *name, const QRect &geometry)
{
    // The parent owns the widget, and the fixed geometry is never changed by a layout, so the
    // fault stays as placed.
    auto *widget = new T(window);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

// Every window of the console, in both skins and all three languages: every
// text shows whole and every control lies inside its window.
class TestWindowLayout : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    // Restored in cleanupTestCase, so the working directory changed in initTestCase does not
    // outlast the test.
    QString previousDirectory;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // database.db lies in the working directory, initial-passwords beside config.ini.
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // AppInit runs after the directory change, so it works in the temporary directory.
        AppInit init;
        init.start();
        appPath = dir.path();
        QFile passwords(dir.filePath(QStringLiteral("initial-passwords")));
        QVERIFY(passwords.open(QIODevice::WriteOnly));
        // Written after appPath points at the temporary directory, beside the config.ini that rows
        // may write.
        passwords.write("0123\n04567\n000890\n13579\n");
    }
    void cleanupTestCase()
    {
        // Restores English and the blue skin, so the global state the test changed is left as the
        // other tests expect it.
        applyLanguage(2);
        GlobalObject::loadSkin(QString::fromLatin1(blueSkinPath));
        QDir::setCurrent(previousDirectory);
    }

    // The check itself: each kind of fault is found and named.
    void checkNamesTheFault_data()
    {
        QTest::addColumn<MakeFault>("make");
        // The prefix that every problem the check reports must start with.
        QTest::addColumn<QString>("problem");
        QTest::newRow("combo box item") << MakeFault([](QWidget *w) {
            placed<QComboBox>(w, "narrow_cb", QRect(10, 10, 60, 23))->addItems({"VGA", "VIDEO2"});
        }) << "narrow_cb: item \"VIDEO2\"";
        QTest::newRow("push button") << MakeFault([](QWidget *w) {
            placed<QPushButton>(w, "narrow_btn", QRect(10, 10, 30, 23))->setText("Software Update");
        }) << "narrow_btn: \"Software Update\"";
        QTest::newRow("radio button") << MakeFault([](QWidget *w) {
            placed<QRadioButton>(w, "narrow_rb", QRect(10, 10, 40, 23))->setText("Splicing");
        }) << "narrow_rb: \"Splicing\"";
        QTest::newRow("check box") << MakeFault([](QWidget *w) {
            placed<QCheckBox>(w, "narrow_ck", QRect(10, 10, 40, 23))->setText("Matrix linkage");
        }) << "narrow_ck: \"Matrix linkage\"";
        QTest::newRow("label") << MakeFault([](QWidget *w) {
            placed<QLabel>(w, "narrow_lb", QRect(10, 10, 30, 23))->setText("Original password");
        }) << "narrow_lb: \"Original password\"";
        // Only the start of the text is the expected prefix, as this text is much longer than its
        // 80 by 20 px label.
        QTest::newRow("wrapped label too low") << MakeFault([](QWidget *w) {
            auto *label = placed<QLabel>(w, "low_lb", QRect(10, 10, 80, 20));
            label->setWordWrap(true);
            label->setText("Please confirm that the new password is not empty!");
        }) << "low_lb: \"Please confirm";
        // The test window is 200 px wide: x 180 plus width 60 reaches 240, past the right edge.
        QTest::newRow("control beyond the window") << MakeFault([](QWidget *w) {
            placed<QPushButton>(w, "far_btn", QRect(180, 170, 60, 23))->setText("OK");
        }) << "far_btn: lies outside the window";
        // The area is 40 px high; the box at y 30 with height 23 reaches 53, outside its parent
        // though inside the window, and is still named as lying outside.
        QTest::newRow("control beyond its parent") << MakeFault([](QWidget *w) {
            auto *area = placed<QWidget>(w, "area", QRect(0, 0, 100, 40));
            placed<QCheckBox>(area, "cut_ck", QRect(10, 30, 60, 23))->setText("Up");
        }) << "cut_ck: lies outside the window";
        QTest::newRow("group box title") << MakeFault([](QWidget *w) {
            placed<QGroupBox>(w, "narrow_gb", QRect(10, 10, 40, 60))->setTitle("Serial port setting");
        }) << "narrow_gb: title \"Serial port setting\"";
        QTest::newRow("table cell") << MakeFault([](QWidget *w) {
            auto *table = placed<QTableWidget>(w, "narrow_tw", QRect(10, 10, 60, 60));
            table->setRowCount(1);
            table->setColumnCount(3);
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            // The cell is reported 1-based, so row 0 column 2 appears as "cell 1,3"; three
            // stretched columns share about 60 px.
            table->setItem(0, 2, new QTableWidgetItem("225"));
        }) << "narrow_tw: cell 1,3 \"225\"";
        QTest::newRow("hidden page") << MakeFault([](QWidget *w) {
            auto *tabs = placed<QTabWidget>(w, "tabs", QRect(0, 0, 200, 150));
            tabs->addTab(new QWidget, "First");
            auto *second = new QWidget;
            tabs->addTab(second, "Second");
            // The button lies on the second tab, which is never shown, and must still be checked.
            placed<QPushButton>(second, "hidden_btn", QRect(5, 5, 30, 23))->setText("Standby");
        }) << "hidden_btn: \"Standby\"";
        QTest::newRow("see-through scroll arrows") << MakeFault([](QWidget *w) {
            auto *tabs = placed<QTabWidget>(w, "tabs", QRect(0, 0, 200, 150));
            for (const char *title : {"Matrix browsing", "Plan browse", "Software Update", "Aging Mode"})
                tabs->addTab(new QWidget, title);
            // Four titles in 200 px cannot all show, and this style sheet draws the tab bar's tool
            // buttons with no background or border.
            tabs->setStyleSheet("QTabBar QToolButton{background:transparent;border:none;}");
        }) << "qt_tabwidget_tabbar: tabs need";
        QTest::newRow("title strip") << MakeFault([](QWidget *w) {
            auto *strip = placed<QWidget>(w, "widget_title", QRect(0, 0, 200, 69));
            // 69 px of height against a bar of 28 is the fault this row expects to be named.
            strip->setMinimumHeight(28);
        }) << "widget_title: is 69 px high, its bar 28";
    }
    void checkNamesTheFault()
    {
        QFETCH(MakeFault, make);
        QFETCH(QString, problem);
        QWidget window;
        // The fault rows place their widgets against this 200 by 180 size, and make runs before
        // show so they appear with the window.
        window.resize(200, 180);
        make(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList problems = layoutcheck::problemsOf(&window);
        // named is true only if at least one problem was found and every one starts with the
        // expected prefix, so an unrelated extra problem also fails.
        bool named = !problems.isEmpty();
        for (const QString &found : problems)
            named = named && found.startsWith(problem);
        QVERIFY2(named, qPrintable(problems.join('\n')));
    }

    void everyTextShowsWholeAndEveryControlIsInside_data()
    {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<PrepareWindow>("prepare");
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("language");
        for (const WindowRow &row : consoleWindows()) {
            for (int skin = 0; skin < 2; ++skin) {
                for (int language = 0; language < 3; ++language) {
                    // 25 windows times two skins times three languages give 150 rows, named e.g.
                    // "login, black skin, English".
                    QTest::addRow("%s, %s skin, %s", row.name, skins[skin].name, languageNames[language])
                        << row.make << row.prepare << skin << language;
                }
            }
        }
    }
    void everyTextShowsWholeAndEveryControlIsInside()
    {
        QFETCH(MakeWindow, make);
        QFETCH(PrepareWindow, prepare);
        QFETCH(int, skin);
        QFETCH(int, language);

        // The skin is loaded before the window is made, while the language is applied only after
        // it is shown, as a change from the menu would reach a shown window.
        GlobalObject::loadSkin(QString::fromLatin1(*skins[skin].path));
        const QWidgetList before = QApplication::topLevelWidgets();
        // The guard is declared before window, so window is destroyed first and the guard then
        // deletes whatever else the row made, even after a failed check.
        const auto dropMadeWindows = qScopeGuard([&before] { dropWindowsMadeSince(before); });
        std::unique_ptr<QWidget> window(make());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        applyLanguage(language);
        if (prepare)
            prepare(window.get());

        const QStringList problems = layoutcheck::problemsOf(window.get());
        // English returns before the verify, so a failure does not leave another language for the
        // next row.
        applyLanguage(2);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\n  ") + problems.join(QStringLiteral("\n  "))));
    }

    // In English, every text of every window, on every page, in every menu,
    // reads without the misspellings the forms once had.
    void noShownTextIsMisspelt_data()
    {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<PrepareWindow>("prepare");
        for (const WindowRow &row : consoleWindows())
            QTest::newRow(row.name) << row.make << row.prepare;
    }
    void noShownTextIsMisspelt()
    {
        QFETCH(MakeWindow, make);
        QFETCH(PrepareWindow, prepare);
        const QWidgetList before = QApplication::topLevelWidgets();
        const auto dropMadeWindows = qScopeGuard([&before] { dropWindowsMadeSince(before); });
        applyLanguage(2);
        std::unique_ptr<QWidget> window(make());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (prepare)
            prepare(window.get());

        const QVector<showntexts::Text> texts = showntexts::of(window.get());
        // An empty list would let the search pass without looking at anything.
        QVERIFY(!texts.isEmpty());
        QStringList found;
        for (const showntexts::Text &shown : texts) {
            for (const char *misspelling : misspellings) {
                const QRegularExpression word(QLatin1String(misspelling), QRegularExpression::CaseInsensitiveOption);
                if (word.match(shown.text).hasMatch())
                    found.append(QStringLiteral("%1: \"%2\"").arg(shown.where, shown.text));
            }
        }
        // A text that matches two patterns gives the same line twice; one is enough.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n  ") + found.join(QStringLiteral("\n  "))));
    }

    // The corrected texts still find their Chinese in both catalogues; the
    // factory panel's channel names stay as written in every language.
    void correctedTextsKeepTheirTranslations_data()
    {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("simplified");
        QTest::addColumn<QString>("traditional");
        const struct
        {
            const char *widget;
            const char *english;
            const char *simplified;
            const char *traditional;
        } picture[] = {
            {"label_5", "Saturation", "饱和度", "飽和度"},
            {"label_6", "Sharpness", "清晰度", "清晰度"},
            {"groupBox_2", "Position", "位置", "位置"},
            {"groupBox_3", "Reproduction rate adjustment", "重现率调整", "重現率調整"},
            {"label_10", "H Start", "水平起始", "水平起始"},
            {"groupBox_8", "Color brightness adjustment", "色温亮阶调整", "色溫亮階調整"},
            {"groupBox_9", "Color darkness adjustment", "色温暗阶调整", "色溫暗階調整"},
        },
          placement[] = {
              {"label_7", "Total Length", "总长度", "總長度"},
              {"label_9", "Single Length", "单屏长度", "單屏長度"},
          },
          factory[] = {{"hdmi_btn", "HDMI", "HDMI", "HDMI"}};
        // The generic lambda takes any of the three arrays and names each row by its English text.
        const auto rows = [](MakeWindow make, const auto &texts) {
            for (const auto &row : texts) {
                QTest::newRow(row.english) << make << QString::fromLatin1(row.widget) << QString::fromUtf8(row.english)
                                           << QString::fromUtf8(row.simplified) << QString::fromUtf8(row.traditional);
            }
        };
        rows(make<PictureControlWindows>(), picture);
        rows(make<AlienAdjustWindows>(), placement);
        rows(make<FactoryTest>(), factory);
    }
    void correctedTextsKeepTheirTranslations()
    {
        QFETCH(MakeWindow, make);
        QFETCH(QString, widget);
        QFETCH(QString, english);
        QFETCH(QString, simplified);
        QFETCH(QString, traditional);
        // Returns to English even when a compare below fails halfway through the languages.
        const auto backToEnglish = qScopeGuard([] { applyLanguage(2); });
        applyLanguage(2);
        std::unique_ptr<QWidget> window(make());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The widget is translated in place, so this one pointer serves every language change
        // below.
        auto *shown = window->findChild<QWidget *>(widget);
        QVERIFY(shown);
        QCOMPARE(textOf(shown), english);
        applyLanguage(0);
        QCOMPARE(textOf(shown), simplified);
        applyLanguage(1);
        QCOMPARE(textOf(shown), traditional);
        applyLanguage(2);
        QCOMPARE(textOf(shown), english);
    }

    // The status bar's texts keep clear of the window's border at both ends,
    // with the longest day name, in both skins and languages.
    void statusBarTextsKeepOffTheBorder_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("language");
        // Only Simplified Chinese and English, giving four rows in all.
        for (int skin = 0; skin < 2; ++skin)
            for (int language : {0, 2})
                QTest::addRow("%s skin, %s", skins[skin].name, languageNames[language]) << skin << language;
    }
    void statusBarTextsKeepOffTheBorder()
    {
        QFETCH(int, skin);
        QFETCH(int, language);
        constexpr int clearance = 3;
        GlobalObject::loadSkin(QString::fromLatin1(*skins[skin].path));
        const QWidgetList before = QApplication::topLevelWidgets();
        // English returns before the windows are deleted; window itself is destroyed first, being
        // declared after the guard.
        const auto dropMadeWindows = qScopeGuard([&before] {
            applyLanguage(2);
            dropWindowsMadeSince(before);
        });
        std::unique_ptr<TQ5500_Windows> window(new TQ5500_Windows);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        applyLanguage(language);
        auto *clock = window->findChild<QLabel *>(QStringLiteral("time_label"));
        auto *port = window->findChild<QLabel *>(QStringLiteral("show_comstatus"));
        QVERIFY(clock && port);
        // A Wednesday: the longest day name in both languages.
        clock->setText(appLocale.toString(QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59)),
                                          QStringLiteral("yyyy/MM/dd hh:mm:ss dddd")));
        // Lets the label take its new text and repaint before the window is grabbed.
        QCoreApplication::processEvents();

        // The glyphs as drawn: in each row of the bar, the columns that differ
        // from the bar's own colour beside the text (the clock is aligned
        // right, the port text left, so each label's far end is background).
        const QImage shot = window->grab().toImage();
        // For each pixel row of the label, a pixel counts as ink when its red, green and blue
        // differences from the sample at backgroundX add up to more than 60: against 40,40,40 a
        // pixel 70,60,55 differs by 65 and counts. The result is the leftmost and rightmost ink
        // column, or INT_MAX and INT_MIN if none.
        const auto inkBetween = [&shot](const QLabel *label, int fromX, int toX, int backgroundX) {
            QPair<int, int> ink(INT_MAX, INT_MIN);
            // The label's area in window coordinates, the coordinates of the grabbed image.
            const QRect area(label->mapTo(label->window(), QPoint(0, 0)), label->size());
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const QColor background = shot.pixelColor(backgroundX, y);
                for (int x = fromX; x <= toX; ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                            + qAbs(c.blue() - background.blue()) > 60) {
                        ink.first = qMin(ink.first, x);
                        ink.second = qMax(ink.second, x);
                    }
                }
            }
            return ink;
        };
        const int clockLeft = clock->mapTo(window.get(), QPoint(0, 0)).x();
        // The clock is scanned from its left edge to the image's right border, with the background
        // sampled 2 px inside its left end.
        const QPair<int, int> clockInk = inkBetween(clock, clockLeft, shot.width() - 1, clockLeft + 2);
        const int portRight = port->mapTo(window.get(), QPoint(port->width() - 1, 0)).x();
        // The port text is scanned from the left border to its right edge, with the background
        // sampled 2 px inside its right end.
        const QPair<int, int> portInk = inkBetween(port, 0, portRight, portRight - 2);
        // With no ink the pair stays at INT_MAX and INT_MIN, which fails here instead of passing
        // the clearance checks below.
        QVERIFY2(clockInk.second > clockLeft && portInk.first < portRight, "no text found in the status bar");
        // E.g. in a 1024 px grab, ink ending at column 1019 leaves 4 px and passes; ending at 1021
        // leaves 2 and fails.
        QVERIFY2(shot.width() - 1 - clockInk.second >= clearance,
                 qPrintable(QStringLiteral("the clock ends %1 px from the right border")
                                .arg(shot.width() - 1 - clockInk.second)));
        QVERIFY2(portInk.first >= clearance,
                 qPrintable(QStringLiteral("the port text begins %1 px from the left border").arg(portInk.first)));
    }
};

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
