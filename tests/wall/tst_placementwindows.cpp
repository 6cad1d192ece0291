/*
 * Tests the irregular placement window, AlienAdjustWindows, and the edge blending window,
 * EdgeMeltingWindows. It covers the computed results, the frames each window sends, the enabling
 * switches, the language change, and the settings the windows read and store. Each test declares
 * ConfigDir, and for the wire tests SpliceWire, before the window, so by C++ rules both are
 * destroyed after it. Frames are addressed through the selectedAddresses global and checked with
 * COMPARE_WIRE. placementResults holds the free function and the window to the same data rows.
 */
#include "alienadjustwindows.h"
#include "alienplacement.h"
#include "contexttranslator.h"
#include "edgemeltingwindows.h"
#include "walltesting.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {
// Object names of the eight input fields, in the order the data rows list them.
const char *const inputNames[] = {"RW", "RH", "PL", "PH", "OPL", "OPH", "IL", "IH"};
// Object names of the result fields, in the order the expected result lists use.
const char *const resultNames[] = {"had_le", "hsize_le", "vad_le", "vsize_ld"};

// Defaults to QLineEdit because most lookups are text fields; a name that is missing or belongs to
// a widget of another type gives null.
template <typename T = QLineEdit> T *child(QWidget &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}
void click(QWidget &window, const char *name)
{
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}
// Uses setText, so no key handling is involved; texts must hold at least eight entries because
// at() is used.
void typeInputs(QWidget &window, const QStringList &texts)
{
    for (int i = 0; i < 8; ++i)
        child(window, inputNames[i])->setText(texts.at(i));
}
QStringList resultsOf(QWidget &window)
{
    QStringList out;
    for (const char *name : resultNames)
        out << child(window, name)->text();
    return out;
}
// Switches to a marking translation of the context and back; whileSwitched
// runs in between.
void switchLanguage(const QString &context, const std::function<void()> &whileSwitched)
{
    // The translator is a local, so it must be removed before returning. Posted events are flushed
    // after install and after removal, so the window has retranslated when whileSwitched runs and
    // again when the caller resumes.
    ContextTranslator translator(context);
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    whileSwitched();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
}
} // namespace

// Irregular placement and edge blending: the computed values, the frames on
// the wire and the two settings groups.
class TestPlacementWindows : public QObject
{
    Q_OBJECT
private slots:
    // Inputs in the order RW, RH, PL, PH, OPL, OPH, IL, IH; results horizontal
    // start, horizontal size, vertical start, vertical size.
    void placementResults_data()
    {
        // Each row holds the eight inputs as typed and the four result texts; an empty result
        // means the field shows nothing.
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        // The first row works out as 1920 × 2000 / 4000 = 960, 1920 × 1000 / 4000 = 480, 1080 ×
        // 1000 / 1500 = 720 and 1080 × 500 / 1500 = 360.
        QTest::newRow("whole wall") << QStringList{"1920", "1080", "4000", "1500", "1000", "500", "2000", "1000"}
                                    << QStringList{"960", "480", "720", "360"};
        // 1366 × 1000 / 3000 is 455.33 and 1366 × 2999 / 3000 is 1365.54; both must be cut to the
        // whole number below, not rounded.
        QTest::newRow("truncated, not rounded") << QStringList{"1366", "768", "3000", "3000", "2999", "1", "1000", "0"}
                                                << QStringList{"455", "1365", "0", "0"};
        QTest::newRow("fractional width resolution")
            << QStringList{"1920.5", "1920.5", "2", "2", "1", "1", "1", "1"} << QStringList{"960", "960", "0", "0"};
        QTest::newRow("fresh window, all zero") << QStringList{"0", "0", "0", "0", "0", "0", "0", "0"}
                                                << QStringList{"", "", "", ""};
        // A zero total leaves the two results that divide by it empty, while the vertical pair
        // still comes out.
        QTest::newRow("zero total length") << QStringList{"1920", "1080", "0", "1500", "1000", "500", "2000", "1000"}
                                           << QStringList{"", "", "720", "360"};
        QTest::newRow("unreadable total height")
            << QStringList{"1920", "1080", "4000", "abc", "1000", "500", "2000", "1000"}
            << QStringList{"960", "480", "", ""};
        // The negative horizontal start comes out empty. 1080 × -1 / 1500 = -0.72 is cut toward
        // zero and shown as 0.
        QTest::newRow("negative span") << QStringList{"1920", "1080", "4000", "1500", "1000", "500", "-2000", "-1"}
                                       << QStringList{"", "480", "0", "360"};
        // 65536 × 1 / 1 exceeds two bytes and is left empty, while 65535, the largest value shown,
        // comes out on both vertical results.
        QTest::newRow("over 65535") << QStringList{"65536", "65535", "1", "1", "1", "1", "0", "1"}
                                    << QStringList{"0", "", "65535", "65535"};
        QTest::newRow("infinite resolution") << QStringList{"inf", "1080", "4000", "1500", "1000", "500", "2000", "1000"}
                                             << QStringList{"", "", "720", "360"};
        QTest::newRow("no finite quotient") << QStringList{"1e39", "1", "1", "1", "0", "1", "1", "1"}
                                            << QStringList{"", "", "1", "1"};
    }
    void placementResults()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        // The free function, fed through placementInputsFrom, and the window's own fields must
        // give the same texts for every row.
        QCOMPARE(::placementResults(placementInputsFrom(inputs)), results);

        ConfigDir config;
        AlienAdjustWindows window;
        typeInputs(window, inputs);
        QCOMPARE(resultsOf(window), results);
    }

    void alienFrames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("value"); // put into the row's result field
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QStringList>("frames");
        // Each row names the apply button, the text typed into its result field, the selected
        // addresses and the two frames expected. The value goes out as two bytes, high then low,
        // so 960 = 0x03C0 shows as 03 then C0.
        const QStringList unit {"11"};
        QTest::newRow("horizontal start 960") << "hok_btn" << "960" << unit
                                              << QStringList{"C6 11 11 F4 03 BB", "C6 11 11 F5 C0 BB"};
        QTest::newRow("horizontal size 480") << "hsizeok_btn" << "480" << unit
                                             << QStringList{"C6 11 11 F6 01 BB", "C6 11 11 F7 E0 BB"};
        QTest::newRow("vertical start, a range") << "vok_btn" << "720" << QStringList{"11", "32"}
                                                 << QStringList{"C6 11 32 F8 02 BB", "C6 11 32 F9 D0 BB"};
        QTest::newRow("vertical size 9999") << "vsizeok_btn" << "9999" << unit
                                            << QStringList{"C6 11 11 FA 27 BB", "C6 11 11 FB 0F BB"};
        // An empty result field sends both bytes as 00.
        QTest::newRow("empty field sends 0") << "hok_btn" << "" << unit
                                             << QStringList{"C6 11 11 F4 00 BB", "C6 11 11 F5 00 BB"};
        // With nothing selected, no frame is sent at all.
        QTest::newRow("nothing selected") << "hok_btn" << "960" << QStringList() << QStringList();
    }
    void alienFrames()
    {
        QFETCH(QString, button);
        QFETCH(QString, value);
        QFETCH(QStringList, selection);
        QFETCH(QStringList, frames);
        ConfigDir config;
        SpliceWire wire;
        QVERIFY(wire.opened);
        AlienAdjustWindows window;
        window.show();
        child<QCheckBox>(window, "startadjust_cb")->setChecked(true);
        // Checking the switch sends its own frame first; the wire is cleared so only the apply
        // frames are compared.
        COMPARE_WIRE(wire, QStringList{"C6 11 11 F3 01 BB"});
        wire.clear();

        const QList<QPair<QString, QString>> rows = {
            {"hok_btn", "had_le"}, {"hsizeok_btn", "hsize_le"}, {"vok_btn", "vad_le"}, {"vsizeok_btn", "vsize_ld"}};
        for (const auto &row : rows) {
            if (row.first != button)
                continue;
            // Only the result field on the row of the button under test is retyped, through
            // keyClicks so the field's input handling applies.
            QLineEdit *field = child(window, row.second.toLatin1().constData());
            field->clear();
            QTest::keyClicks(field, value);
            QCOMPARE(field->text(), value);
        }
        // The selection is set after the switch frame, so it affects only the apply frames.
        selectedAddresses = selection;
        click(window, button.toLatin1().constData());
        COMPARE_WIRE(wire, frames);
    }

    // A value that cannot be computed, or one too large for two bytes, sends
    // neither of its frames; a value typed over it is sent as typed.
    void alienApplyRefusesValuesWithoutTwoByteForm()
    {
        ConfigDir config;
        SpliceWire wire;
        AlienAdjustWindows window;
        window.show();
        child<QCheckBox>(window, "startadjust_cb")->setChecked(true);
        wire.clear();

        // With only RW set, every total is 0, so all four results stay empty and none of the four
        // buttons may send anything.
        child(window, "RW")->setText("1920"); // totals still 0
        QCOMPARE(resultsOf(window), QStringList({"", "", "", ""}));
        for (const char *button : {"hok_btn", "hsizeok_btn", "vok_btn", "vsizeok_btn"})
            click(window, button);
        COMPARE_WIRE(wire, QStringList());

        // A value typed into the empty field is sent even though nothing was computed: 12 goes out
        // as 00 and 0C.
        QTest::keyClicks(child(window, "had_le"), "12");
        click(window, "hok_btn");
        COMPARE_WIRE(wire, QStringList({"C6 11 11 F4 00 BB", "C6 11 11 F5 0C BB"}));
        wire.clear();

        // Computed values up to 65535 go out; one beyond is never put into the field.
        typeInputs(window, {"65535", "70000", "1", "1", "1", "1", "1", "1"});
        // 65535 × 1 / 1 fills both horizontal results, but 70000 × 1 / 1 for the vertical ones
        // exceeds two bytes. Those fields stay empty and vok_btn sends nothing, leaving only the
        // two frames carrying FF.
        QCOMPARE(resultsOf(window), QStringList({"65535", "65535", "", ""}));
        click(window, "hok_btn");
        click(window, "vok_btn");
        COMPARE_WIRE(wire, QStringList({"C6 11 11 F4 FF BB", "C6 11 11 F5 FF BB"}));
    }

    void alienSwitchSendsTheModeAndLocksTheGroup()
    {
        ConfigDir config;
        SpliceWire wire;
        AlienAdjustWindows window;
        window.show();
        auto *group = child<QGroupBox>(window, "Alienadjust_gb");
        auto *box = child<QCheckBox>(window, "startadjust_cb");
        QVERIFY(!group->isEnabled() && !box->isChecked());
        // Clicked near the left edge, over the indicator, because the centre of a wide check box
        // can fall outside the part that takes clicks.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(group->isEnabled());
        // This selection supplies the addresses of the switch-off frame, which carries 12 and 23.
        // Unchecking also disables the group and its buttons.
        selectedAddresses = QStringList{"12", "23"};
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(!group->isEnabled());
        QVERIFY(!child<QPushButton>(window, "hok_btn")->isEnabled());
        COMPARE_WIRE(wire, QStringList({"C6 11 11 F3 01 BB", "C6 12 23 F3 00 BB"}));
    }

    void alienLanguageSwitchKeepsTheFields()
    {
        ConfigDir config;
        AlienAdjustWindows window;
        const QStringList inputs {"1920", "1080", "4000", "1500", "1000", "500", "2000", "1000"};
        typeInputs(window, inputs);
        // The setText on a result field stands for an operator's edit over a computed value; the
        // language switch must keep it rather than recompute it.
        child(window, "hsize_le")->setText("123"); // typed over a computed value
        const auto unchanged = [&] {
            for (int i = 0; i < 8; ++i)
                QCOMPARE(child(window, inputNames[i])->text(), inputs.at(i));
            QCOMPARE(resultsOf(window), QStringList({"960", "123", "720", "360"}));
        };
        // The group title must show the marked translation while every field keeps its text, and
        // the fields must be unchanged again after the translator is removed.
        switchLanguage("AlienAdjustWindows", [&] {
            QCOMPARE(child<QGroupBox>(window, "Alienadjust_gb")->title(), QString("<Special regulation>"));
            unchanged();
        });
        unchanged();
    }

    void alienSettings_data()
    {
        // Each row gives the AlienSetting entries to store and the input and result texts a new
        // window must show.
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        const QStringList zeros {"0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("no group") << QVariantMap() << zeros << QStringList{"", "", "", ""};
        // Stored results are shown as they are while the inputs, all 0 here, give nothing to
        // compute.
        QTest::newRow("stored results stay while every input is 0")
            << QVariantMap{{"HorizontalStart", "11"}, {"HorizontalSize", "22"}, {"VerticalStart", "33"},
                           {"VerticalSize", "44"}, {"WResolution", "0"}, {"HResolution", "0"},
                           {"TotalLenghtL", "0"}, {"TotalLenghtH", "0"}, {"SingleLenghtL", "0"},
                           {"SingleLenghtH", "0"}, {"IntervalLength", "0"}, {"IntervalHeight", "0"}}
            << zeros << QStringList{"11", "22", "33", "44"};
        // Once the inputs allow a computation, the stored HorizontalStart 11 gives way to the
        // computed 960.
        QTest::newRow("stored inputs are computed afresh")
            << QVariantMap{{"HorizontalStart", "11"}, {"WResolution", "1920"}, {"HResolution", "1080"},
                           {"TotalLenghtL", "4000"}, {"TotalLenghtH", "1500"}, {"SingleLenghtL", "1000"},
                           {"SingleLenghtH", "500"}, {"IntervalLength", "2000"}, {"IntervalHeight", "1000"}}
            << QStringList{"1920", "1080", "4000", "1500", "1000", "500", "2000", "1000"}
            << QStringList{"960", "480", "720", "360"};
        // Keys absent from the group read as empty text, in inputs and results alike.
        QTest::newRow("missing keys read empty") << QVariantMap{{"HorizontalStart", "5"}}
                                                 << QStringList{"", "", "", "", "", "", "", ""}
                                                 << QStringList{"", "", "", ""};
        // A stored result appears only where the field could hold it: abc, 70000 and -3 give
        // empty, while 65535 stays.
        QTest::newRow("results no field could show fall back to empty")
            << QVariantMap{{"HorizontalStart", "abc"}, {"HorizontalSize", "70000"}, {"VerticalStart", "-3"},
                           {"VerticalSize", "65535"}, {"WResolution", "0"}, {"HResolution", "0"},
                           {"TotalLenghtL", "0"}, {"TotalLenghtH", "0"}, {"SingleLenghtL", "0"},
                           {"SingleLenghtH", "0"}, {"IntervalLength", "0"}, {"IntervalHeight", "0"}}
            << zeros << QStringList{"", "", "", "65535"};
    }
    void alienSettings()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        ConfigDir config;
        // For the no-group row something is still written, under Other, so the configuration
        // exists but lacks AlienSetting.
        config.write(stored.isEmpty() ? "Other" : "AlienSetting", stored.isEmpty() ? QVariantMap{{"x", 1}} : stored);
        AlienAdjustWindows window;
        QStringList shown;
        for (const char *name : inputNames)
            shown << child(window, name)->text();
        QCOMPARE(shown, inputs);
        QCOMPARE(resultsOf(window), results);
        QVERIFY(!child<QCheckBox>(window, "startadjust_cb")->isChecked());
    }

    void alienSettingsRoundTrip()
    {
        ConfigDir config;
        const QStringList inputs {"1366", "768", "3000", "2000", "1000", "1000", "1000", "500"};
        {
            AlienAdjustWindows window;
            window.show();
            typeInputs(window, inputs);
            // The window is closed and destroyed inside the scope before the stored values are
            // read.
            window.close();
        }
        const QStringList keys {"HorizontalStart", "HorizontalSize", "VerticalStart", "VerticalSize",
                                "WResolution",     "HResolution",    "TotalLenghtL",  "TotalLenghtH",
                                "SingleLenghtL",   "SingleLenghtH",  "IntervalLength", "IntervalHeight"};
        QStringList stored;
        for (const QString &key : keys)
            stored << config.read("AlienSetting", key).toString();
        // The stored order is the four results, then the eight inputs. 1366 × 1000 / 3000 gives
        // 455 for both horizontal results; 768 × 500 / 2000 = 192 and 768 × 1000 / 2000 = 384.
        QCOMPARE(stored, QStringList({"455", "455", "192", "384"}) + inputs);
        AlienAdjustWindows reopened;
        QCOMPARE(resultsOf(reopened), QStringList({"455", "455", "192", "384"}));
    }

    void edgeFrames_data()
    {
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QStringList>("frames");
        // Each amount goes out as one byte: 30 is 1E and 100 is 64.
        QTest::newRow("30 and 100") << 30 << 100 << QStringList{"11"}
                                    << QStringList{"C6 11 11 54 1E BB", "C6 11 11 55 64 BB"};
        QTest::newRow("0 and 5, two digits") << 0 << 5 << QStringList{"11"}
                                             << QStringList{"C6 11 11 54 00 BB", "C6 11 11 55 05 BB"};
        // From three selected addresses, the frames carry the first and the last in list order, 21
        // and 13, not the smallest and largest.
        QTest::newRow("a range") << 42 << 17 << QStringList{"21", "22", "13"}
                                 << QStringList{"C6 21 13 54 2A BB", "C6 21 13 55 11 BB"};
        QTest::newRow("nothing selected") << 1 << 1 << QStringList() << QStringList();
    }
    // Over the TCP link, to a server on 127.0.0.1.
    void edgeFrames()
    {
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(QStringList, selection);
        QFETCH(QStringList, frames);
        ConfigDir config;
        SpliceWire wire(true);
        QVERIFY(wire.opened);
        EdgeMeltingWindows window;
        window.show();
        auto *enable = child<QCheckBox>(window, "enable_cb");
        // The switch is clicked, not set, so the group is enabled through the mouse path; the
        // click lands near the left edge over the indicator.
        QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(5, enable->height() / 2));
        QVERIFY(child<QGroupBox>(window, "fuseadjust_gb")->isEnabled());
        // The slider drives one axis and the spin box the other, so the paired widgets must follow
        // each other in both directions.
        child<QSlider>(window, "hadjust_sd")->setValue(horizontal);
        child<QSpinBox>(window, "vadjust_sb")->setValue(vertical);
        QCOMPARE(child<QSpinBox>(window, "hadjust_sb")->value(), horizontal);
        QCOMPARE(child<QSlider>(window, "vadjust_sd")->value(), vertical);
        selectedAddresses = selection;
        click(window, "apply_btn");
        COMPARE_WIRE(wire, frames);
    }

    void edgeSwitchSendsNothing()
    {
        ConfigDir config;
        SpliceWire wire;
        EdgeMeltingWindows window;
        window.show();
        auto *enable = child<QCheckBox>(window, "enable_cb");
        // Unlike the placement switch, toggling this one sends no frame; unchecking disables the
        // group and the apply button.
        enable->setChecked(true);
        enable->setChecked(false);
        QVERIFY(!child<QGroupBox>(window, "fuseadjust_gb")->isEnabled());
        QVERIFY(!child<QPushButton>(window, "apply_btn")->isEnabled());
        COMPARE_WIRE(wire, QStringList());
    }

    void edgeApplyStopsOnceTheConsoleCloses()
    {
        ConfigDir config;
        SpliceWire wire;
        EdgeMeltingWindows window;
        // The group is enabled directly, without the switch, so apply can be clicked with no
        // switch frame on the wire.
        child<QGroupBox>(window, "fuseadjust_gb")->setEnabled(true);
        // abortWaits fires 10 ms into the apply, inside the click. Only the first frame is
        // expected, so apply must stop waiting and not send the second.
        QTimer::singleShot(10, [] { GlobalObject::abortWaits(); });
        click(window, "apply_btn");
        COMPARE_WIRE(wire, QStringList{"C6 11 11 54 00 BB"});
    }

    void edgeLanguageSwitchKeepsTheAmounts()
    {
        ConfigDir config;
        EdgeMeltingWindows window;
        // The spin box is set for one axis and the slider for the other; afterwards each spin box
        // must still hold its value.
        child<QSpinBox>(window, "hadjust_sb")->setValue(42);
        child<QSlider>(window, "vadjust_sd")->setValue(17);
        switchLanguage("EdgeMeltingWindows", [&] {
            QCOMPARE(child<QPushButton>(window, "apply_btn")->text(), QString("<Apply>"));
        });
        QCOMPARE(child<QSpinBox>(window, "hadjust_sb")->value(), 42);
        QCOMPARE(child<QSpinBox>(window, "vadjust_sb")->value(), 17);
    }

    void edgeSettings_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::newRow("no group") << QVariantMap() << 0 << 0;
        QTest::newRow("both") << QVariantMap{{"HAdjust", 30}, {"VAdjust", 100}} << 30 << 100;
        // Stored values outside the widgets' range come back clamped: 250 as 100 and -4 as 0.
        QTest::newRow("250 comes back as 100") << QVariantMap{{"HAdjust", 250}, {"VAdjust", -4}} << 100 << 0;
        QTest::newRow("missing VAdjust reads 0") << QVariantMap{{"HAdjust", 7}} << 7 << 0;
        // A non-numeric HAdjust reads as 0, and VAdjust is still read.
        QTest::newRow("not a number") << QVariantMap{{"HAdjust", "abc"}, {"VAdjust", "9"}} << 0 << 9;
    }
    void edgeSettings()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        ConfigDir config;
        config.write(stored.isEmpty() ? "Other" : "EdgeSetting", stored.isEmpty() ? QVariantMap{{"x", 1}} : stored);
        EdgeMeltingWindows window;
        QCOMPARE(child<QSpinBox>(window, "hadjust_sb")->value(), horizontal);
        QCOMPARE(child<QSlider>(window, "hadjust_sd")->value(), horizontal);
        QCOMPARE(child<QSpinBox>(window, "vadjust_sb")->value(), vertical);
        QCOMPARE(child<QSlider>(window, "vadjust_sd")->value(), vertical);
        QVERIFY(!child<QCheckBox>(window, "enable_cb")->isChecked());
    }

    void edgeSettingsRoundTrip()
    {
        ConfigDir config;
        {
            EdgeMeltingWindows window;
            window.show();
            // After closing, HAdjust and VAdjust must hold 64 and 3, and a new window must read
            // them back into both sliders.
            child<QSlider>(window, "hadjust_sd")->setValue(64);
            child<QSpinBox>(window, "vadjust_sb")->setValue(3);
            window.close();
        }
        QCOMPARE(config.read("EdgeSetting", "HAdjust").toInt(), 64);
        QCOMPARE(config.read("EdgeSetting", "VAdjust").toInt(), 3);
        EdgeMeltingWindows reopened;
        QCOMPARE(child<QSlider>(reopened, "hadjust_sd")->value(), 64);
        QCOMPARE(child<QSlider>(reopened, "vadjust_sd")->value(), 3);
    }
};

QTEST_MAIN(TestPlacementWindows)
#include "tst_placementwindows.moc"
