/*
 * Drives every sending control of the picture window over a loopback link and checks the exact
 * frames at the receiver, the same texts in the log and the 50 ms wait after each frame. Each
 * frame is "C6", the first and last selected unit, a command and a data byte, then "BB", as
 * toRange builds them. The window reads the global selectedAddresses when a click is handled, so
 * tests set it after building the window and cleanup puts back "11". Further tests cover the spin
 * boxes, sends with the link closed, the colour grid's frames and looks under both skins, stopping
 * a click when the console closes, and callers that are not the window's buttons.
 */
#include "colorgrid.h"
#include "globalobject.h"
#include "picturecontrolwindows.h"
#include "splicewire.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Four units spanning 11 to 22; only the first and the last appear in a frame.
const QStringList fourUnits{"11", "12", "21", "22"};

QPushButton *buttonOf(const QWidget &window, const QString &name)
{
    auto *button = window.findChild<QPushButton *>(name);
    // Returns null after a warning naming the button, so a wrong name is visible in the test log.
    if (!button)
        qWarning("no button %s", qPrintable(name));
    return button;
}

// The frames of one click, "command data" pairs, to the range 11 to 22.
QStringList toRange(const QString &first, const QString &last, const QStringList &commandsAndData)
{
    QStringList frames;
    for (const QString &pair : commandsAndData)
        frames << QStringLiteral("C6%1%2%3BB").arg(first, last, QString(pair).remove(' '));
    return frames;
}

// The colour a swatch shows in the middle, as drawn.
QColor shownColour(QPushButton *button)
{
    const QImage image = button->grab().toImage();
    // The centre pixel lies away from the button's border, so it shows the swatch's fill.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestPictureCommands : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { selectedAddresses = QStringList{"11"}; }

    // Every button of the window, clicked with the units selected: the exact
    // frames at the processor, the same texts in the log, 50 ms after each.
    void buttonFrames_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QStringList>("frames");

        // Each call adds two rows, minus sending data 00 and plus 01; brightsub_btn gives
        // "C611223100BB".
        const auto step = [](const char *minus, const char *plus, const char *code) {
            QTest::newRow(minus) << minus << fourUnits << toRange("11", "22", {QStringLiteral("%1 00").arg(code)});
            QTest::newRow(plus) << plus << fourUnits << toRange("11", "22", {QStringLiteral("%1 01").arg(code)});
        };
        step("brightsub_btn", "brightadd_btn", "31");
        step("contrastsub_btn", "contrastadd_btn", "30");
        step("saturabilitysub_btn", "saturabilityadd_btn", "32");
        step("definitionsub_btn", "definitionadd_btn", "34");
        step("huesub_btn", "hueadd_btn", "33");
        step("hpositionsub_btn", "hpositionadd_btn", "3B");
        step("vpositionsub_btn", "vpositionadd_btn", "3C");
        step("ipositionsub_btn", "ipositionadd_btn", "61");
        step("hsizesub_btn", "hsizeadd_btn", "62");
        step("beginpossub_btn", "beginposadd_btn", "63");
        step("vsizesub_btn", "vsizeadd_btn", "64");
        // The controls on the later tabs may share a command code with another tab, such as 41 for
        // both brightsub_btn2 and brightsub_btn3.
        step("brightsub_btn2", "brightadd_btn2", "41");
        step("contrastsub_btn2", "contrastadd_btn2", "40");
        step("hpositionsub_btn2", "hpositionadd_btn2", "42");
        step("vpositionsub_btn2", "vpositionadd_btn2", "43");
        step("clocksub_btn", "clockadd_btn", "44");
        step("ppossub_btn", "pposadd_btn", "45");
        step("bredsub_btn", "bredadd_btn", "46");
        step("bgreensub_btn", "bgreenadd_btn", "47");
        step("bbluesub_btn", "bblueadd_btn", "48");
        step("dredsub_btn", "dredadd_btn", "49");
        step("dgreensub_btn", "dgreenadd_btn", "4A");
        step("dbluesub_btn", "dblueadd_btn", "4B");
        step("brightsub_btn3", "brightadd_btn3", "41");
        step("contrastsub_btn3", "contrastadd_btn3", "40");
        step("hpositionsub_btn3", "hpositionadd_btn3", "42");
        step("vpositionsub_btn3", "vpositionadd_btn3", "43");
        step("bredsub_btn2", "bredadd_btn2", "38");
        step("bgreensub_btn2", "bgreenadd_btn2", "39");
        step("bbluesub_btn2", "bblueadd_btn2", "3A");
        step("dredsub_btn2", "dredadd_btn2", "35");
        step("dgreensub_btn2", "dgreenadd_btn2", "36");
        step("dbluesub_btn2", "dblueadd_btn2", "37");

        // Mixed colours: three frames, always red, green, blue; grey runs the other way.
        const auto mixed = [](const char *colour, const char *minus, const char *plus) {
            // Two button groups, b and d, each with its three codes in red, green, blue order.
            const struct
            {
                char group;
                const char *codes[3];
            } groups[] = {{'b', {"38", "39", "3A"}}, {'d', {"35", "36", "37"}}};
            for (const auto &group : groups) {
                for (const auto &button : {qMakePair(QString("sub"), minus), qMakePair(QString("add"), plus)}) {
                    QStringList pairs;
                    for (int i = 0; i < 3; ++i)
                        pairs << QStringLiteral("%1 %2").arg(group.codes[i], button.second[i] == '+' ? "01" : "00");
                    // The group letter, colour and direction make names such as "dyellowadd_btn".
                    const QString name = QStringLiteral("%1%2%3_btn").arg(group.group).arg(colour, button.first);
                    QTest::newRow(qPrintable(name)) << name << fourUnits << toRange("11", "22", pairs);
                }
            }
        };
        mixed("yellow", "--+", "++-");
        mixed("purple", "-+-", "+-+");
        mixed("cyan", "+--", "-++");
        mixed("gray", "+++", "---");

        QTest::newRow("autocolor_btn") << "autocolor_btn" << fourUnits << toRange("11", "22", {"4D 01"});
        QTest::newRow("autopos_btn") << "autopos_btn" << fourUnits << toRange("11", "22", {"4C 01"});
        // The back light sends two frames per click, command 50 and then 7C, both with the same
        // data.
        QTest::newRow("blsub_btn") << "blsub_btn" << fourUnits << toRange("11", "22", {"50 00", "7C 00"});
        QTest::newRow("bladd_btn") << "bladd_btn" << fourUnits << toRange("11", "22", {"50 01", "7C 01"});
        QTest::newRow("reset_btn") << "reset_btn" << fourUnits << toRange("11", "22", {"52 01"});
        QTest::newRow("save_btn") << "save_btn" << fourUnits << toRange("11", "22", {"53 01"});

        // The range runs from the first selected unit to the last, never unit by unit.
        QTest::newRow("one unit") << "brightadd_btn" << QStringList{"35"} << toRange("35", "35", {"31 01"});
        // The frames carry the first and the last entries as listed, not sorted, so 13 between
        // them does not show.
        QTest::newRow("selection order") << "dgrayadd_btn" << QStringList{"2A", "13", "F1"}
                                         << toRange("2A", "F1", {"35 00", "36 00", "37 00"});
        // With no unit selected, nothing is sent and nothing is logged.
        QTest::newRow("nothing selected") << "bladd_btn" << QStringList() << QStringList();
    }
    void buttonFrames()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, selection);
        QFETCH(QStringList, frames);

        SpliceWire wire;
        QVERIFY(wire.connected);
        PictureControlWindows window;
        // Reset starts disabled, so the reset_btn row only sends once it is enabled here.
        window.setResetEnabled(true);
        selectedAddresses = selection;

        QElapsedTimer elapsed;
        elapsed.start();
        buttonOf(window, button)->click();
        const qint64 took = elapsed.elapsed();

        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));
        QCOMPARE(wire.logged, frames);
        // allWritten stays true only while every reported send was written to the socket.
        QVERIFY(wire.allWritten);
        // One 50 ms wait per frame: three frames need at least 148 ms; with no frames the bound is
        // -2 and always holds.
        QVERIFY2(took >= 50 * frames.size() - 2, qPrintable(QString("click took %1 ms").arg(took)));
    }

    // The colour page sends the spin-box values, each read when its frame is due.
    void adjustmentSendsTheSpinBoxes_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("greenDuringRedWait");
        QTest::addColumn<QStringList>("frames");
        // Values go out as two hex digits: 255 is FF and 10 is 0A.
        QTest::newRow("255, 0, 10") << QList<int>{255, 0, 10} << -1 << toRange("11", "22", {"6B FF", "6C 00", "6D 0A"});
        QTest::newRow("two digits") << QList<int>{1, 16, 128} << -1 << toRange("11", "22", {"6B 01", "6C 10", "6D 80"});
        // Green becomes 200, hex C8, 10 ms after the click, while the wait after red's frame runs;
        // the green frame must carry C8, not the 0 it had at the click.
        QTest::newRow("green changed while red waits")
            << QList<int>{0, 0, 0} << 200 << toRange("11", "22", {"6B 00", "6C C8", "6D 00"});
    }
    void adjustmentSendsTheSpinBoxes()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, greenDuringRedWait);
        QFETCH(QStringList, frames);

        SpliceWire wire;
        QVERIFY(wire.connected);
        PictureControlWindows window;
        selectedAddresses = fourUnits;
        auto *red = window.findChild<QSpinBox *>("r_sb");
        auto *green = window.findChild<QSpinBox *>("g_sb");
        auto *blue = window.findChild<QSpinBox *>("b_sb");
        red->setValue(values.at(0));
        green->setValue(values.at(1));
        blue->setValue(values.at(2));
        // Changing a value sends nothing by itself.
        QTest::qWait(60);
        // 60 ms is longer than any wait after a frame, so a send made by setValue() would have
        // arrived.
        QVERIFY(wire.receiver.all().isEmpty());

        if (greenDuringRedWait >= 0)
            QTimer::singleShot(10, green, [green, greenDuringRedWait] { green->setValue(greenDuringRedWait); });
        buttonOf(window, "rgbadjust_btn")->click();
        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));
        QCOMPARE(wire.logged, frames);
    }

    void spinBoxesHoldTheirRange()
    {
        PictureControlWindows window;
        // Each box starts at 0 and clamps to 0 to 255, both by setValue() and by stepping.
        for (const char *name : {"r_sb", "g_sb", "b_sb"}) {
            auto *box = window.findChild<QSpinBox *>(name);
            QVERIFY(box);
            QCOMPARE(box->value(), 0);
            box->setValue(300);
            QCOMPARE(box->value(), 255);
            box->stepUp();
            QCOMPARE(box->value(), 255);
            box->setValue(-4);
            QCOMPARE(box->value(), 0);
        }
    }

    // With the links closed every frame is still reported, as not written,
    // and every wait still runs.
    void closedLinksStillReportAndWait()
    {
        PictureControlWindows window;
        selectedAddresses = fourUnits;
        QList<bool> written;
        QStringList texts;
        // No SpliceWire here, so the link is not connected; the lambda captures locals by
        // reference and is disconnected before they go out of scope.
        const auto connection = connect(spliceLink, &Communication::sendComData, this,
                                        [&](const QString &text, bool ok, bool) {
                                            texts << text;
                                            written << ok;
                                        });
        QElapsedTimer elapsed;
        elapsed.start();
        buttonOf(window, "bcyanadd_btn")->click();
        const qint64 took = elapsed.elapsed();
        disconnect(connection);
        // Cyan's plus pattern is "-++", so red gets 00 and green and blue 01.
        QCOMPARE(texts, toRange("11", "22", {"38 00", "39 01", "3A 01"}));
        QCOMPARE(written, (QList<bool>{false, false, false}));
        // Three frames at 50 ms each less 2 ms of timer tolerance.
        QVERIFY2(took >= 148, qPrintable(QString("took %1 ms").arg(took)));
    }

    // A click on a colour swatch sends R, G and B by the swatch's row, with
    // its value plus 110.
    void colorGridFrames_data()
    {
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QStringList>("frames");
        // The letters of the prefix choose which of R (6B), G (6C) and B (6D) are sent; index 0
        // plus 110 is 6E and index 35 plus 110 is 145, hex 91.
        QTest::newRow("yellow, white end") << "rg_color_0" << toRange("11", "22", {"6B 6E", "6C 6E"});
        QTest::newRow("yellow, strongest") << "rg_color_35" << toRange("11", "22", {"6B 91", "6C 91"});
        QTest::newRow("magenta") << "r_bcolor_1" << toRange("11", "22", {"6B 6F", "6D 6F"});
        QTest::newRow("red, strongest") << "r__color_35" << toRange("11", "22", {"6B 91"});
        QTest::newRow("cyan") << "_gbcolor_10" << toRange("11", "22", {"6C 78", "6D 78"});
        QTest::newRow("green") << "_g_color_0" << toRange("11", "22", {"6C 6E"});
        QTest::newRow("blue, strongest") << "__bcolor_35" << toRange("11", "22", {"6D 91"});
        // Grey sends 110 plus 36 minus the index: 146, hex 92, for index 0 and 111, hex 6F, for
        // index 35.
        QTest::newRow("grey, white end") << "rgbcolor_0" << toRange("11", "22", {"6B 92", "6C 92", "6D 92"});
        QTest::newRow("grey, darkest") << "rgbcolor_35" << toRange("11", "22", {"6B 6F", "6C 6F", "6D 6F"});
    }
    void colorGridFrames()
    {
        QFETCH(QString, swatch);
        QFETCH(QStringList, frames);
        SpliceWire wire;
        QVERIFY(wire.connected);
        PictureControlWindows window;
        selectedAddresses = fourUnits;
        buttonOf(window, swatch)->click();
        QCOMPARE(wire.receive(frames), SpliceWire::bytesOf(frames));
        QCOMPARE(wire.logged, frames);
    }

    // Each row's colours at its two ends, as tooltip and style; a language
    // switch keeps them.
    void colorGridLooks_data()
    {
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("skin");
        const struct
        {
            const char *prefix;
            const char *white;
            const char *strongest;
        } rows[] = {{"rg_color_", "255,255,255", "255,255,115"}, {"r_bcolor_", "255,255,255", "255,115,255"},
                    {"r__color_", "255,255,255", "255,115,115"}, {"_gbcolor_", "255,255,255", "115,255,255"},
                    {"_g_color_", "255,255,255", "115,255,115"}, {"__bcolor_", "255,255,255", "115,115,255"},
                    {"rgbcolor_", "255,255,255", "115,115,115"}};
        // Every row is checked under both skins, since the grid's colours must win over either
        // skin's button style.
        for (const char *skin : {blueSkinPath, blackSkinPath}) {
            const QString skinName = QFileInfo(QString::fromLatin1(skin)).baseName();
            for (const auto &row : rows) {
                for (const auto &end : {qMakePair(0, row.white), qMakePair(35, row.strongest)}) {
                    const QString name = QString(row.prefix) + QString::number(end.first);
                    QTest::newRow(qPrintable(name + ", " + skinName))
                        << name << end.second << QStringLiteral("background-color:rgb(%1);").arg(end.second) << skin;
                }
            }
            QTest::newRow(qPrintable("middle, " + skinName))
                << "r__color_10" << "255,215,215" << "background-color:rgb(255,215,215);" << skin;
        }
    }
    void colorGridLooks()
    {
        QFETCH(QString, swatch);
        QFETCH(QString, toolTip);
        QFETCH(QString, style);
        QFETCH(QString, skin);
        // The skin is loaded before the window is built, so its style applies from the start.
        GlobalObject::loadSkin(skin);
        PictureControlWindows window;
        QPushButton *button = buttonOf(window, swatch);
        QVERIFY(button);
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->size(), QSize(31, 31));
        QCOMPARE(button->toolTip(), toolTip);
        // The grid's sheet gives each swatch its colour, over the skin's buttons.
        const QString rule = QStringLiteral("QPushButton#%1{%2}").arg(swatch, style);
        auto *grid = window.findChild<QWidget *>("color_widget");
        QVERIFY(grid->styleSheet().contains(rule));
        const QStringList rgb = toolTip.split(',');
        const QColor colour(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt());
        // The drawn centre pixel is compared too, so the rule must really prevail over the skin
        // rather than merely be present.
        QCOMPARE(shownColour(button), colour);
        QEvent languageChange(QEvent::LanguageChange);
        // Sent synchronously, so the window's handling of the switch has run before the checks
        // below.
        QCoreApplication::sendEvent(&window, &languageChange);
        QCOMPARE(button->toolTip(), toolTip);
        QVERIFY(grid->styleSheet().contains(rule));
        QCOMPARE(shownColour(button), colour);
    }

    // Once the console begins to close, a click's remaining frames stay unsent;
    // a click after that sends in full again.
    void closingStopsAClickMidway_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("beforeClose");
        // Each row keeps only the first frame of a click, as the close begins in the wait after
        // it.
        QTest::newRow("mixed colour") << "dgrayadd_btn" << toRange("11", "22", {"35 00"});
        QTest::newRow("back light") << "bladd_btn" << toRange("11", "22", {"50 01"});
        QTest::newRow("adjustment") << "rgbadjust_btn" << toRange("11", "22", {"6B 00"});
        QTest::newRow("grey swatch") << "rgbcolor_0" << toRange("11", "22", {"6B 92"});
    }
    void closingStopsAClickMidway()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, beforeClose);
        SpliceWire wire;
        QVERIFY(wire.connected);
        PictureControlWindows window;
        selectedAddresses = fourUnits;

        // The console begins to close while the first frame's wait runs.
        QObject context;
        // Aborts at the first reported frame, then disconnects itself so the second click below
        // runs in full.
        connect(spliceLink, &Communication::sendComData, &context, [&context] {
            GlobalObject::abortWaits();
            QObject::disconnect(spliceLink, nullptr, &context, nullptr);
        });
        buttonOf(window, button)->click();
        // 150 ms would cover the remaining frames and their waits, so any frame sent after the
        // abort would have arrived.
        QTest::qWait(150);
        QCOMPARE(wire.receiver.all(), SpliceWire::bytesOf(beforeClose));
        QCOMPARE(wire.logged, beforeClose);

        wire.clear();
        buttonOf(window, button)->click();
        // Two frames of six bytes each show that aborting affected only the click it interrupted.
        QVERIFY(wire.receiver.waitForBytes(6 * 2));
    }

    // A caller that is not one of the window's buttons sends nothing.
    void foreignSenderSendsNothing()
    {
        SpliceWire wire;
        QVERIFY(wire.connected);
        PictureControlWindows window;
        QPushButton stranger;
        stranger.setObjectName("brightadd_btn");
        // Same object name as a real button, connected straight to the slot; the call after it has
        // no sender at all.
        connect(&stranger, &QPushButton::clicked, &window, &PictureControlWindows::sendInstructionOperation);
        stranger.click();
        window.sendInstructionOperation();
        QTest::qWait(60);
        QVERIFY(wire.receiver.all().isEmpty());
        QVERIFY(wire.logged.isEmpty());
    }
};

QTEST_MAIN(TestPictureCommands)
#include "tst_picturecommands.moc"
