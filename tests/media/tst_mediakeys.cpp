/*
 * Clicks every key of the play-set and remote-control windows and checks the exact frame each one
 * sends, as hex, to a processor reached over TCP, along with what is logged for it. The data
 * functions build one row per control, holding a factory for its window. keyFrames clicks the
 * control three times and changes the global selectedAddresses list between clicks; cleanup puts
 * that list back to {"11"}, so each test starts the same way. The other tests time the pause after
 * a key, both with the links closed and in network mode, and check the remote keys' skin
 * properties and the exclusion within a radio group.
 */
#include "mediatestsupport.h"
#include "playsetwindows.h"
#include "remotecontrolwindows.h"
#include "toolwindowcheck.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {


// Each control's frame with units 11 to 22 selected.
void addPlaySetRows()
{
    // Every play-set row is added with usesSelection true, so once the selection is emptied
    // keyFrames expects none of these keys to send anything.
    static const struct
    {
        const char *control;
        const char *code;
    } rows[] = {
        {"cycle_btn", "21"}, {"manual_btn", "20"}, {"pic_rbtn", "23"},  {"video_rbtn", "22"}, {"bvp_rbtn0", "50"},
        {"bvp_rbtn1", "51"}, {"bvp_rbtn2", "52"},  {"bvp_rbtn3", "53"}, {"deg_rbtn0", "24"},  {"deg_rbtn1", "25"},
        {"deg_rbtn2", "26"}, {"deg_rbtn3", "27"},  {"no1_btn", "31"},   {"no2_btn", "32"},    {"no3_btn", "33"},
        {"no4_btn", "34"},   {"no5_btn", "35"},    {"no6_btn", "36"},   {"no7_btn", "37"},    {"auto_btn", "30"},
        {"up_btn", "01"},    {"down_btn", "02"},   {"left_btn", "03"},  {"right_btn", "04"},  {"enter_btn", "05"},
        {"play_btn", "0A"},  {"pause_btn", "0B"},  {"pre_btn", "0C"},   {"next_btn", "0D"},   {"exit_btn", "06"},
    };
    // The row name carries the control's name, so a failing key can be told apart in the test
    // output.
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QStringLiteral("media %1").arg(row.control)))
            << WindowFactory([] { return new PlaySetWindows; }) << QString::fromLatin1(row.control)
            << QStringLiteral("C61122EB%1BB").arg(row.code) << true;
}

void addRemoteRows()
{
    static const struct
    {
        const char *control;
        const char *frame;
        // False only for on_btn: keyFrames expects its frame to be sent again when nothing is
        // selected.
        bool usesSelection;
    } rows[] = {
        {"off_btn", "C61122EB0EBB", true},    {"on_btn", "C600FF1001BB", false},   {"adjust_btn", "C61122EB07BB", true},
        {"mode_btn", "C61122EB09BB", true},   {"up_btn", "C61122EB01BB", true},    {"menu_btn", "C61122EB08BB", true},
        {"left_btn", "C61122EB03BB", true},   {"enter_btn", "C61122EB05BB", true}, {"right_btn", "C61122EB04BB", true},
        {"down_btn", "C61122EB02BB", true},   {"exit_btn", "C61122EB06BB", true},  {"play_btn", "C61122EB0ABB", true},
        {"pause_btn", "C61122EB0BBB", true},  {"pre_btn", "C61122EB0CBB", true},   {"next_btn", "C61122EB0DBB", true},
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QStringLiteral("remote %1").arg(row.control)))
            << WindowFactory([] { return new RemoteControlWindows; }) << QString::fromLatin1(row.control)
            << QString::fromLatin1(row.frame) << row.usesSelection;
}
} // namespace

class TestMediaKeys : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test so that the rows and the timing tests begin with the same single-unit
    // selection.
    void cleanup() { selectedAddresses = QStringList{"11"}; }

    // Every key of both panels, at a processor on TCP: with units 11 to 22
    // selected, and again with none selected (only ON still goes, to all units).
    void keyFrames_data()
    {
        QTest::addColumn<WindowFactory>("make");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("usesSelection");
        // Both helpers add to the same table, so the four columns declared above must match what
        // each helper streams, in the same order.
        addPlaySetRows();
        addRemoteRows();
    }
    void keyFrames()
    {
        QFETCH(WindowFactory, make);
        QFETCH(QString, control);
        QFETCH(QString, frame);
        QFETCH(bool, usesSelection);

        ProcessorOverTcp processor;
        QVERIFY(processor.opened);
        // The factory returns a new window, and unique_ptr deletes it at the end of the row.
        std::unique_ptr<QWidget> window(make());
        window->show();

        selectedAddresses = QStringList{"11", "12", "21", "22"};
        clickChild(window.get(), control);
        // take(6) collects six bytes; as upper-case hex they give the twelve characters of a frame
        // such as C61122EB21BB for cycle_btn.
        QCOMPARE(processor.take(6).toHex().toUpper(), frame.toLatin1());
        QCOMPARE(processor.reports, QStringList{frame});
        // One log entry, flagged as written to a link.
        QCOMPARE(processor.writtenFlags, QList<bool>{true});

        // Clicked again (a radio button already checked sends again).
        clickChild(window.get(), control);
        QCOMPARE(processor.take(6).toHex().toUpper(), frame.toLatin1());

        selectedAddresses.clear();
        // Cleared so that the last branch judges only the third click.
        processor.reports.clear();
        clickChild(window.get(), control);
        if (usesSelection) {
            // Nothing is expected, so the test waits 100 ms to let any late bytes arrive before
            // checking that none did.
            QTest::qWait(100);
            QVERIFY(processor.receiver.all().isEmpty());
            QVERIFY(processor.reports.isEmpty());
        } else {
            QCOMPARE(processor.take(6).toHex().toUpper(), frame.toLatin1());
        }
    }

    // With the links closed a key is still logged, without the written mark,
    // and the 50 ms wait still runs.
    void closedLinkLogsAndWaits()
    {
        // The test depends on no link having been left open by an earlier test.
        QVERIFY(!portOpen);
        QStringList reports;
        QList<bool> written;
        QObject context;
        // The lambda runs in the context object, so the connection ends when context leaves scope
        // at the end of the test.
        connect(spliceLink, &Communication::sendComData, &context, [&](const QString &text, bool w, bool matrix) {
            reports << text;
            written << w;
            QVERIFY(!matrix);
        });
        PlaySetWindows window;
        window.show();
        QElapsedTimer clock;
        clock.start();
        clickChild(&window, "cycle_btn");
        // The check uses 48 rather than 50 to leave room for timer rounding.
        QVERIFY(clock.elapsed() >= 48);
        // With cleanup's selection of only 11, the expected frame is C61111EB21BB here, not the
        // C61122EB21BB that keyFrames expects.
        QCOMPARE(reports, QStringList{"C61111EB21BB"});
        QCOMPARE(written, QList<bool>{false});
    }

    // In network mode the keys still wait 50 ms, not the main window's 200.
    void networkModeWaitsFiftyMs()
    {
        ProcessorOverTcp processor;
        QVERIFY(processor.opened);
        RemoteControlWindows window;
        window.show();
        QElapsedTimer clock;
        clock.start();
        clickChild(&window, "up_btn");
        const qint64 elapsed = clock.elapsed();
        // The upper bound of 180 stays below 200, so a 200 ms wait fails the check while a 50 ms
        // one passes with slack.
        QVERIFY2(elapsed >= 48 && elapsed < 180, qPrintable(QString::number(elapsed)));
    }

    // The skin hooks of the remote's keys.
    void remoteKeyProperties()
    {
        RemoteControlWindows window;
        const QList<QPushButton *> keys = window.findChild<QWidget *>("widget_main")->findChildren<QPushButton *>();
        // Fifteen, the same number as the rows in addRemoteRows.
        QCOMPARE(keys.size(), 15);
        for (QPushButton *key : keys) {
            const char *property = key->objectName() == "off_btn"  ? "remoteoff"
                                   : key->objectName() == "on_btn" ? "remoteon"
                                                                   : "remotebtn";
            QVERIFY2(key->property(property).toBool(), qPrintable(key->objectName()));
            QCOMPARE(key->size(), QSize(65, 25));
        }
    }

    // The radio buttons of one group exclude each other and start unchecked.
    void radioGroupsStartUncheckedAndExclusive()
    {
        PlaySetWindows window;
        // Checked before show, which confirms that the constructor leaves every radio unchecked.
        for (QRadioButton *radio : window.findChildren<QRadioButton *>())
            QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
        window.show();
        clickChild(&window, "deg_rbtn1");
        clickChild(&window, "deg_rbtn3");
        // Clicking deg_rbtn3 has to uncheck deg_rbtn1 of the same group.
        QVERIFY(!childOf<QRadioButton>(&window, "deg_rbtn1")->isChecked());
        QVERIFY(childOf<QRadioButton>(&window, "deg_rbtn3")->isChecked());
    }
};

QTEST_MAIN(TestMediaKeys)
#include "tst_mediakeys.moc"
