/*
 * Drives the address set window through its line edits, check box and buttons, and compares the
 * frames each button puts on a SpliceWire, written as spaced hex. The frame tests type every field
 * through its validator and set the shared selectedAddresses before clicking, since the lock and
 * unlock frames take their two addresses from that selection. Other tests check the five-digit
 * limit of the fields and that a set-address run stops once waits are aborted. They also check how
 * the Addr group's AddrCheck value ticks the identifier box, and that the box state and typed text
 * survive closing and a language change. Each test makes its own ConfigDir first, because the
 * window reads and writes its settings there.
 */
#include "addersetwindows.h"
#include "walltesting.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The address set window: its frames on the wire and its "Addr" group.
class TestAdderSetWindows : public QObject
{
    Q_OBJECT
private:
    static QLineEdit *field(QWidget &window, const char *name) { return window.findChild<QLineEdit *>(name); }
    // Clicks the named button with the left button; QTest aims at the widget's centre when no
    // position is given.
    static void click(QWidget &window, const char *name)
    {
        QTest::mouseClick(window.findChild<QPushButton *>(name), Qt::LeftButton);
    }

private slots:
    void frames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("fields"); // num_le, num_le_2, x_le, y_le
        QTest::addColumn<bool>("identifierOn");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QStringList>("frames");
        // none leaves all four fields empty; unit is a selection holding only address 11.
        const QStringList none {"", "", "", ""};
        const QStringList unit {"11"};
        // Get seq and Look addr send one fixed frame each, whatever the fields and selection hold.
        QTest::newRow("Get seq") << "getnum_btn" << none << true << unit << QStringList{"C6 FF 22 00 00 BB"};
        QTest::newRow("Look addr") << "lookadd_btn" << none << true << unit << QStringList{"C6 FF 24 01 01 BB"};
        // A single selected address fills both address bytes with 11, and 01 is the lock byte.
        QTest::newRow("lock addr, one unit") << "lock_btn" << none << true << unit << QStringList{"C6 11 11 67 01 BB"};
        // The selection 11, 21, 12, 22 gives one frame spanning 11 to 22, not one frame per
        // address.
        QTest::newRow("lock addr, a range") << "lock_btn" << none << true << QStringList{"11", "21", "12", "22"}
                                            << QStringList{"C6 11 22 67 01 BB"};
        // Unlock writes the same layout with 00 where lock writes 01.
        QTest::newRow("unlock addr, a range") << "unlock_btn" << none << true << QStringList{"21", "32"}
                                              << QStringList{"C6 21 32 67 00 BB"};
        // With nothing selected no frame goes out at all.
        QTest::newRow("lock addr, nothing selected") << "lock_btn" << none << true << QStringList() << QStringList();
        // Set addr sends the sequence number as two big-endian bytes, then row and column: 1000 is
        // 03 E8, row 10 is 0A, column 2 is 02.
        QTest::newRow("set addr 1000") << "setadder_btn" << QStringList{"1000", "", "10", "2"} << true << unit
                                       << QStringList{"C6 FF 23 03 E8 BB", "C6 FF 20 0A 01 BB", "C6 FF 21 02 01 BB"};
        // Empty fields count as zero rather than refusing the run.
        QTest::newRow("set addr, all empty") << "setadder_btn" << none << true << unit
                                             << QStringList{"C6 FF 23 00 00 BB", "C6 FF 20 00 01 BB",
                                                            "C6 FF 21 00 01 BB"};
        // A ticked identifier box adds a 28 frame carrying the identifier's two bytes, placed
        // between the sequence frame and the row frame.
        QTest::newRow("set addr with identifier") << "setadder_btn" << QStringList{"1", "2", "3", "4"} << true << unit
                                                  << QStringList{"C6 FF 23 00 01 BB", "C6 FF 28 00 02 BB",
                                                                 "C6 FF 20 03 01 BB", "C6 FF 21 04 01 BB"};
        // Unticked, no 28 frame is sent, even though the field is given the text 2 after the box
        // is cleared.
        QTest::newRow("set addr, identifier unticked") << "setadder_btn" << QStringList{"1", "2", "3", "4"} << false
                                                       << unit
                                                       << QStringList{"C6 FF 23 00 01 BB", "C6 FF 20 03 01 BB",
                                                                      "C6 FF 21 04 01 BB"};
        // Bytes are written as upper-case hex: 43981 is AB CD, 65535 is FF FF, 255 is FF, 15 is
        // 0F.
        QTest::newRow("set addr, upper-case digits") << "setadder_btn" << QStringList{"43981", "65535", "255", "15"}
                                                     << true << unit
                                                     << QStringList{"C6 FF 23 AB CD BB", "C6 FF 28 FF FF BB",
                                                                    "C6 FF 20 FF 01 BB", "C6 FF 21 0F 01 BB"};
        // The later frames act on the unit the first one selects: one number
        // that does not fit refuses them all.
        QTest::newRow("set addr, sequence over 65535") << "setadder_btn" << QStringList{"65536", "", "1", "1"} << true
                                                       << unit << QStringList();
        // The identifier is held to 65535 like the sequence number; 99999 refuses every frame.
        QTest::newRow("set addr, identifier over 65535") << "setadder_btn" << QStringList{"1", "99999", "1", "1"}
                                                         << true << unit << QStringList();
        // Row and column are one byte each, so 256 is already out of range.
        QTest::newRow("set addr, row over 255") << "setadder_btn" << QStringList{"1", "", "256", "1"} << true << unit
                                                << QStringList();
        QTest::newRow("set addr, column over 255") << "setadder_btn" << QStringList{"1", "", "1", "99999"} << true
                                                   << unit << QStringList();
        // An unticked identifier is not range-checked, so 99999 there does not stop the run.
        QTest::newRow("set addr, large identifier unticked")
            << "setadder_btn" << QStringList{"7", "99999", "1", "2"} << false << unit
            << QStringList{"C6 FF 23 00 07 BB", "C6 FF 20 01 01 BB", "C6 FF 21 02 01 BB"};
    }
    void frames()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, fields);
        QFETCH(bool, identifierOn);
        QFETCH(QStringList, selection);
        QFETCH(QStringList, frames);
        ConfigDir config;
        SpliceWire wire;
        QVERIFY(wire.opened);
        AdderSetWindows window;
        window.show();
        window.findChild<QCheckBox *>("checkBox")->setChecked(identifierOn);
        // Ticking the box enables the identifier field; unticked it stays disabled from the start.
        QCOMPARE(field(window, "num_le_2")->isEnabled(), identifierOn);
        const char *names[] = {"num_le", "num_le_2", "x_le", "y_le"};
        for (int i = 0; i < 4; ++i) {
            // Typed as the operator types, through the validator.
            field(window, names[i])->clear();
            QTest::keyClicks(field(window, names[i]), fields.at(i));
            // A disabled field takes no keys, so an unticked identifier stays empty; every other
            // field shows exactly what was typed.
            QCOMPARE(field(window, names[i])->text(), identifierOn || i != 1 ? fields.at(i) : QString());
        }
        if (!identifierOn)
            field(window, "num_le_2")->setText(fields.at(1)); // a value left from before it was unticked
        // The lock and unlock buttons read this shared selection when clicked.
        selectedAddresses = selection;
        click(window, button.toLatin1().constData());
        COMPARE_WIRE(wire, frames);
    }

    void fieldsTakeFiveDigitsAtMost()
    {
        ConfigDir config;
        AdderSetWindows window;
        window.show();
        for (const char *name : {"num_le", "num_le_2", "x_le", "y_le"}) {
            // Letters and the minus sign are dropped and typing stops at five digits, so 12a3456-7
            // leaves 12345; 65536 still fits five digits, which is why the frame rows test the
            // ranges.
            QTest::keyClicks(field(window, name), "12a3456-7");
            QCOMPARE(field(window, name)->text(), QString("12345"));
        }
    }

    void setAddrStopsOnceTheConsoleCloses()
    {
        ConfigDir config;
        SpliceWire wire;
        AdderSetWindows window;
        // Only the sequence field is set, and the window is never shown.
        field(window, "num_le")->setText("5");
        // The console begins to close during the first frame's wait.
        QTimer::singleShot(10, [] { GlobalObject::abortWaits(); });
        click(window, "setadder_btn");
        // Only the sequence frame goes out; the row and column frames are skipped once the waits
        // are aborted.
        COMPARE_WIRE(wire, QStringList{"C6 FF 23 00 05 BB"});
    }

    void settings_data()
    {
        QTest::addColumn<QVariantMap>("stored"); // empty map: no group at all
        QTest::addColumn<bool>("noFile");
        QTest::addColumn<bool>("checked");
        // Without a file, or without an Addr group, the box starts ticked.
        QTest::newRow("no file") << QVariantMap() << true << true;
        QTest::newRow("no group") << QVariantMap() << false << true;
        // Only a stored 0, or an Addr group lacking the key, leaves the box unticked; 1, 7 and
        // non-numeric text all tick it.
        QTest::newRow("unchecked") << QVariantMap{{"AddrCheck", 0}} << false << false;
        QTest::newRow("checked") << QVariantMap{{"AddrCheck", 2}} << false << true;
        QTest::newRow("key missing reads 0") << QVariantMap{{"Other", 1}} << false << false;
        QTest::newRow("partly checked is no state of the box") << QVariantMap{{"AddrCheck", 1}} << false << true;
        QTest::newRow("a large number") << QVariantMap{{"AddrCheck", 7}} << false << true;
        QTest::newRow("not a number") << QVariantMap{{"AddrCheck", "abc"}} << false << true;
    }
    void settings()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, noFile);
        QFETCH(bool, checked);
        ConfigDir config;
        if (!noFile)
            config.write(stored.isEmpty() ? "Other" : "Addr", stored.isEmpty() ? QVariantMap{{"x", 1}} : stored);
        AdderSetWindows window;
        QCOMPARE(window.findChild<QCheckBox *>("checkBox")->isChecked(), checked);
        // The identifier field's enabled state follows the box straight from construction.
        QCOMPARE(field(window, "num_le_2")->isEnabled(), checked);
    }

    void settingsRoundTrip()
    {
        ConfigDir config;
        for (bool checked : {false, true}) {
            {
                AdderSetWindows window;
                window.show();
                window.findChild<QCheckBox *>("checkBox")->setChecked(checked);
                window.close();
            }
            // AddrCheck holds the Qt::CheckState number: 2 when ticked, 0 when unticked.
            QCOMPARE(config.read("Addr", "AddrCheck").toInt(), checked ? 2 : 0);
            AdderSetWindows reopened;
            QCOMPARE(reopened.findChild<QCheckBox *>("checkBox")->isChecked(), checked);
        }
    }

    void typedValuesSurviveALanguageSwitch()
    {
        ConfigDir config;
        AdderSetWindows window;
        field(window, "num_le")->setText("42");
        field(window, "y_le")->setText("3");
        // A LanguageChange sent straight to the window must leave the typed text untouched.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(field(window, "num_le")->text(), QString("42"));
        QCOMPARE(field(window, "y_le")->text(), QString("3"));
    }
};

QTEST_MAIN(TestAdderSetWindows)
#include "tst_addersetwindows.moc"
