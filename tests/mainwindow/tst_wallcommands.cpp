/*
 * Drives each wall command control of the main window through a fixture whose serial port is a
 * pseudo-terminal, and compares the bytes that arrive and the log lines written against tables of
 * six-byte frames. init builds a fresh window and receiver for every row and selects cell 0,0,
 * which the frames expect as address 11 11; cleanup destroys the window before the receiver. apply
 * turns short step strings into control changes. chooseMenuEntry picks an entry of the unit
 * table's context menu from a zero-delay timer.
 */
#include "mainwindowfixture.h"
#include "receivers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {
// The log line of a splice frame given as spaced hex, e.g. ">C6,11,11,10,01,BB(OK)".
QString logLineOf(const QString &spacedHex)
{
    // Turns spaced hex into the log's form, e.g. "C6 11 11 10 01 BB" becomes
    // ">C6,11,11,10,01,BB(OK)".
    return ">" + spacedHex.split(' ').join(',') + "(OK)";
}
} // namespace

// Every wall command control of the main window, to the bytes on the wire.
class TestWallCommands : public QObject
{
    Q_OBJECT
private:
    // Declared before pty, but cleanup resets it first, so the window lets go of its port while
    // the pseudo-terminal still exists.
    std::unique_ptr<MainWindowFixture> f;
    std::unique_ptr<PtyReceiver> pty;

    // Steps: "check:NAME", "uncheck:NAME", "text:NAME=VALUE", "spin:NAME=VALUE", "select:T,L,B,R",
    // "clear:selection".
    void apply(const QStringList &steps)
    {
        for (const QString &step : steps) {
            // E.g. "spin:fan_sp1=1" gives kind "spin", arg "fan_sp1=1", name "fan_sp1" and value
            // "1"; for "select:0,0,1,1" name is the whole arg and is not used.
            const QString kind = step.section(':', 0, 0);
            const QString arg = step.section(':', 1);
            const QByteArray name = arg.section('=', 0, 0).toLatin1();
            const QString value = arg.section('=', 1);
            // A step of any other kind falls through every branch and is ignored without a
            // failure.
            if (kind == "check" || kind == "uncheck")
                f->child<QAbstractButton>(name.constData())->setChecked(kind == "check");
            else if (kind == "text")
                f->child<QLineEdit>(name.constData())->setText(value);
            else if (kind == "spin")
                f->child<QSpinBox>(name.constData())->setValue(value.toInt());
            else if (kind == "clear")
                f->child<QTableWidget>("cent_tablewidget")->clearSelection();
            else if (kind == "select") {
                // Needs four comma-separated numbers in the order top, left, bottom, right.
                const QStringList c = arg.split(',');
                f->selectCells(c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt());
            }
        }
    }

    // Opens the unit table's menu as the operator does and chooses an entry;
    // "Sub/Entry" chooses inside a submenu.
    void chooseMenuEntry(const QString &path)
    {
        bool chosen = false;
        // The timer fires only once the event loop runs again, which is after the emit below has
        // opened the menu, so activePopupWidget is that menu.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // A failed QVERIFY returns from the lambda only; chosen stays false, so QTRY_VERIFY
            // below fails after its timeout.
            QVERIFY(menu);
            QList<QAction *> actions = menu->actions();
            QAction *target = nullptr;
            // Each path part is looked up among the current actions, then a submenu's actions
            // replace them: "Signal pattern/No signal black screen" finds "Signal pattern" first,
            // then the entry inside it. If two actions share a text, the last wins.
            for (const QString &part : path.split('/')) {
                target = nullptr;
                for (QAction *a : actions)
                    if (a->text() == part)
                        target = a;
                QVERIFY2(target, qPrintable(part));
                if (target->menu())
                    actions = target->menu()->actions();
            }
            // The popup is closed first, so it is gone when the triggered action's slot runs.
            menu->close();
            target->trigger();
            chosen = true;
        });
        auto *table = f->child<QTableWidget>("cent_tablewidget");
        // The signal is emitted directly rather than by a right click; the point only has to lie
        // inside the table.
        emit table->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(chosen);
    }

private slots:
    void init()
    {
        pty.reset(new PtyReceiver);
        f.reset(new MainWindowFixture);
        f->writeSerialSettings({pty->path()}, 0);
        f->open();
        f->click("port_open_btn");
        // Without an open port no row could send, so each row stops here instead of failing on
        // empty bytes.
        QVERIFY(portOpen);
        // The default selection; rows that need another one replace it with a select step.
        f->selectCells(0, 0, 0, 0);
    }
    void cleanup()
    {
        f.reset();
        pty.reset();
    }

    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QString>("refusal"); // the log's line for a command not sent
        const auto row = [](const char *name, const char *control, QStringList steps, QStringList frames,
                            const char *refusal = "") {
            QTest::newRow(name) << QString(control) << steps << frames << QString(refusal);
        };
        row("Boot", "on_btn", {}, {"C6 11 11 10 01 BB"});
        row("Boot, range of the selection", "on_btn", {"select:0,0,1,1"}, {"C6 11 22 10 01 BB"});
        row("Boot 4K addresses all units", "on_btn", {"check:_4k_btn", "select:0,0,1,1"}, {"C6 00 FF 10 01 BB"});
        row("Boot 4K delayed, still one frame", "on_btn", {"check:_4k_btn", "check:retard_btn"}, {"C6 00 FF 10 01 BB"});
        row("Standby ignores 4K and Delayed", "off_btn", {"check:_4k_btn", "check:retard_btn", "select:0,0,1,1"},
            {"C6 11 22 10 00 BB"});
        row("fan normally open", "fan_apply", {"check:fan_open"}, {"C6 11 11 56 01 BB"});
        row("fan normal close", "fan_apply", {"check:fan_close"}, {"C6 11 11 56 02 BB"});
        row("fan auto", "fan_apply", {"check:fan_auto"}, {"C6 11 11 56 00 BB"});
        row("fan manual speeds", "fan_apply", {"check:fan_manual", "spin:fan_sp1=1", "spin:fan_sp2=255"},
            {"C6 11 11 56 03 BB", "C6 11 11 56 01 BB", "C6 11 11 56 FF BB"});
        row("fan, nothing chosen", "fan_apply", {}, {});
        row("TI 0", "ti_apply", {"check:ti0_btn"}, {"C6 11 11 5C 00 BB"});
        row("TI 1", "ti_apply", {"check:ti1_btn"}, {"C6 11 11 5C 01 BB"});
        row("TI, nothing chosen", "ti_apply", {}, {});
        row("A group", "group_apply", {"check:agroup_btn"}, {"C6 11 11 5B 00 BB"});
        row("B group", "group_apply", {"check:bgroup_btn"}, {"C6 11 11 5B 01 BB"});
        row("8 bit", "ad_apply", {"check:eightbit_btn"}, {"C6 11 11 60 00 BB"});
        row("10 bit", "ad_apply", {"check:tenbit_btn"}, {"C6 11 11 60 01 BB"});
        row("Get seq", "getnum_btn1", {}, {"C6 FF 22 00 00 BB"});
        row("Look addr", "lookadd_btn1", {}, {"C6 FF 24 01 01 BB"});
        row("lock addr", "lock_btn1", {}, {"C6 11 11 67 01 BB"});
        row("unlock addr", "unlock_btn1", {}, {"C6 11 11 67 00 BB"});
        row("Version", "software_btn", {}, {"C6 11 11 5F 01 BB"});
        row("Update", "pupdate_btn", {}, {"C6 11 11 FF 01 BB"});
        row("aging open", "age_open", {}, {"C6 11 11 F1 01 BB"});
        row("aging close", "age_close", {}, {"C6 11 11 F1 00 BB"});
        row("logo open", "logo_open", {}, {"C6 11 11 66 01 BB"});
        row("logo close", "logo_close", {}, {"C6 11 11 66 00 BB"});
        row("logo splice mode", "joinmodel_btn", {}, {"C6 11 11 EF 01 BB"});
        row("logo single mode", "alonemodel_btn", {}, {"C6 11 11 EF 00 BB"});
        row("PC", "amd_btn", {}, {"C6 11 11 FE 00 BB"});
        row("DVD", "common_btn", {}, {"C6 11 11 FE 01 BB"});
        // 300 is 0x012C, sent high byte first in the 23 frame; column and row each get their own
        // frame with 01 after the value.
        row("address set, no identifier", "setadder_btn1", {"text:num_le1=300", "text:x_le1=2", "text:y_le1=3"},
            {"C6 FF 23 01 2C BB", "C6 FF 20 02 01 BB", "C6 FF 21 03 01 BB"});
        row("address set with identifier", "setadder_btn1",
            {"text:num_le1=65535", "text:num_le_2=5", "text:x_le1=15", "text:y_le1=255"},
            {"C6 FF 23 FF FF BB", "C6 FF 28 00 05 BB", "C6 FF 20 0F 01 BB", "C6 FF 21 FF 01 BB"});
        // With the box unticked no 28 frame is sent, and the empty sequence field goes out as 00
        // 00.
        row("address set, identifier switched off", "setadder_btn1",
            {"text:num_le_2=5", "uncheck:checkBox"}, {"C6 FF 23 00 00 BB", "C6 FF 20 00 01 BB", "C6 FF 21 00 01 BB"});
        // Three fields are too large, yet only one refusal line is logged, naming the sequence,
        // and no frame at all is sent.
        row("address set, numbers too large for their fields", "setadder_btn1",
            {"text:num_le1=65536", "text:num_le_2=99999", "text:x_le1=256", "text:y_le1=7"}, {},
            "Not sent: address set: sequence 65536 does not fit its frame field (0 to 65535)");
        row("address set, only the column too large", "setadder_btn1",
            {"text:num_le1=1", "text:x_le1=2", "text:y_le1=256"}, {},
            "Not sent: address set: column 256 does not fit its frame field (0 to 255)");
        row("address set, the identifier too large", "setadder_btn1",
            {"text:num_le1=1", "text:num_le_2=65536", "text:x_le1=2", "text:y_le1=3"}, {},
            "Not sent: address set: identifier 65536 does not fit its frame field (0 to 65535)");
        // An unticked identifier is not range-checked, so 65536 there does not stop the other
        // three frames.
        row("address set, a large identifier switched off", "setadder_btn1",
            {"text:num_le1=1", "text:num_le_2=65536", "uncheck:checkBox", "text:x_le1=2", "text:y_le1=3"},
            {"C6 FF 23 00 01 BB", "C6 FF 20 02 01 BB", "C6 FF 21 03 01 BB"});
        // With no cell selected, the click sends nothing and logs nothing.
        row("nothing selected sends nothing", "off_btn", {"clear:selection"}, {});
    }
    void controls()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, frames);
        QFETCH(QString, refusal);
        apply(steps);
        // The log must be empty before the click, so every compared line comes from the click
        // itself.
        QVERIFY(f->logLines().isEmpty());
        f->click(control.toLatin1().constData());

        QByteArray expected;
        QStringList lines;
        for (const QString &frame : frames) {
            expected += QByteArray::fromHex(frame.toLatin1());
            lines << logLineOf(frame);
        }
        if (!refusal.isEmpty())
            lines << refusal;
        // Rows that expect no bytes skip the wait; the 20 ms pause then gives any surplus frame
        // time to arrive and show in the comparison.
        if (!expected.isEmpty())
            QVERIFY(pty->waitForBytes(expected.size()));
        QTest::qWait(20);
        // Both sides are compared as spaced upper-case hex, so a failure prints readable frames.
        QCOMPARE(pty->all().toHex(' ').toUpper(), expected.toHex(' ').toUpper());
        QCOMPARE(f->logLines(), lines);
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("frame");
        QTest::newRow("Still") << "Still" << "C6 11 11 51 01 BB";
        QTest::newRow("Local save") << "Local save" << "C6 11 11 53 01 BB";
        QTest::newRow("black screen") << "Signal pattern/No signal black screen" << "C6 11 11 5E 00 BB";
        QTest::newRow("blue screen") << "Signal pattern/No signal blue screen" << "C6 11 11 5D 01 BB";
        QTest::newRow("Mode open") << "Aging Mode/Mode open" << "C6 11 11 F1 01 BB";
        QTest::newRow("Mode off") << "Aging Mode/Mode off" << "C6 11 11 F1 00 BB";
        QTest::newRow("Positive") << "Flip model/Positive" << "C6 11 11 F2 00 BB";
        QTest::newRow("Inverse") << "Flip model/Inverse" << "C6 11 11 F2 01 BB";
        QTest::newRow("Update") << "Update" << "C6 11 11 FF 01 BB";
    }
    void menuEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, frame);
        chooseMenuEntry(entry);
        const QByteArray expected = QByteArray::fromHex(frame.toLatin1());
        QVERIFY(pty->waitForBytes(expected.size()));
        QCOMPARE(pty->all(), expected);
        QCOMPARE(f->logLines(), QStringList{logLineOf(frame)});
    }

    void delayedBootSwitchesUnitsOnOneAfterAnother()
    {
        // The selection 0,0 to 0,1 covers two units, which the frames show as addresses 11 11 and
        // 21 21.
        apply({"check:retard_btn", "spin:set_sec=1", "select:0,0,0,1"});
        QVERIFY(f->child("set_sec")->isEnabled());
        QElapsedTimer elapsed;
        elapsed.start();
        f->click("on_btn");
        // The click itself must take at least 2000 ms with a one-second setting and two units, so
        // the delay happens inside the send loop.
        QVERIFY(elapsed.elapsed() >= 2000);
        QVERIFY(pty->waitForBytes(12));
        QCOMPARE(pty->all(), QByteArray::fromHex("C6111110 01BB C6212110 01BB"));
        QCOMPARE(pty->arrivals.size(), 2);
        const double gap = pty->arrivals.at(1).atMs - pty->arrivals.at(0).atMs;
        // The receiver reads in this process's event loop, so an arrival is
        // stamped when the loop gets to it: under a loaded machine the first
        // stamp can come late and shorten the gap seen here. The sender's own
        // 2000 ms above is exact; this bound only catches a missing wait.
        QVERIFY2(gap >= 1000 - 60, qPrintable(QString("gap %1 ms").arg(gap)));
    }

    void enablingControls()
    {
        apply({"check:retard_btn"});
        QVERIFY(f->child("set_sec")->isEnabled() && f->child("sec_lb")->isEnabled());
        apply({"uncheck:retard_btn"});
        QVERIFY(!f->child("set_sec")->isEnabled() && !f->child("sec_lb")->isEnabled());
        apply({"check:fan_manual"});
        QVERIFY(f->child("fan_sp1")->isEnabled() && f->child("fan_sp2")->isEnabled());
        apply({"check:fan_auto"});
        QVERIFY(!f->child("fan_sp1")->isEnabled() && !f->child("fan_sp2")->isEnabled());
        // Choosing auto must also clear manual, so the fan choices are exclusive.
        QVERIFY(!f->child<QAbstractButton>("fan_manual")->isChecked());
        apply({"uncheck:checkBox"});
        QVERIFY(!f->child("num_le_2")->isEnabled());
        apply({"check:checkBox"});
        QVERIFY(f->child("num_le_2")->isEnabled());
    }
};

QTEST_MAIN(TestWallCommands)
#include "tst_wallcommands.moc"
