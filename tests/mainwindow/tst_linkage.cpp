/*
 * Checks the main window's signal-source linkage, scenes and matrix tour. Three PtyReceiver serial
 * endpoints capture what the console sends to the processor and to the video and RGB matrix
 * switchers. init writes the serial settings with processor, video and RGB at port indexes 0, 1
 * and 2 and both links enabled. Each test writes MatrixConfig, and openWall then opens the port
 * and selects DVI, linkage, input 3 and two units. The tests compare the bytes each receiver got,
 * the arrival times, the log pane and the "Not sent" refusal lines.
 */
#include "mainwindowfixture.h"
#include "receivers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

// Signal source with matrix linkage, scenes and the matrix tour, with the
// processor and both matrix switchers on serial lines of their own.
class TestLinkage : public QObject
{
    Q_OBJECT
private:
    // Places of DVI protocols in the matrix window's list.
    static constexpr int antaiIndex = 1;
    // Used wherever a test wants the GZWC protocol's refusals.
    static constexpr int gzwcIndex = 18;

    // Each receiver owns a serial path and records the bytes it gets, with arrival times.
    std::unique_ptr<PtyReceiver> processor, video, rgb;
    std::unique_ptr<MainWindowFixture> f;

    // Every ID is "01" and every input count is "16"; priority 1 sends the matrix first and 0
    // sends the wall first, and dviIndex picks the DVI protocol.
    void writeMatrixConfig(int priority, int responseMs, int intervalMs, int dviIndex = 0)
    {
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        ini.beginGroup("MatrixConfig");
        for (const char *key : {"VideoId", "DviId", "VgaId", "HdmiId"})
            ini.setValue(key, "01");
        for (const char *key : {"VideoInputNum", "DviInputNum", "VgaInputNum", "HdmiInputNum"})
            ini.setValue(key, "16");
        ini.setValue("ResponseTime", responseMs);
        ini.setValue("IntervalTime", intervalMs);
        ini.setValue("priority", priority);
        ini.setValue("DviIndex", dviIndex);
        ini.endGroup();
    }
    void openWall()
    {
        f->open();
        f->click("port_open_btn");
        // Both matrix links must come up, because init stored VLink and DLink as enabled.
        QVERIFY(portOpen && videoMatrixEnabled && rgbMatrixEnabled);
        f->child<QComboBox>("signal_type_cb")->setCurrentIndex(2); // DVI
        f->child<QCheckBox>("link_cb")->setChecked(true);
        f->child<QComboBox>("matrix_type_cb")->setCurrentIndex(2); // input 3
        f->selectCells(0, 0, 0, 1);                                // units 11 and 21: outputs 1 and 2
    }

private slots:
    void init()
    {
        processor.reset(new PtyReceiver);
        video.reset(new PtyReceiver);
        rgb.reset(new PtyReceiver);
        f.reset(new MainWindowFixture);
        // The processor is at list index 0, video at 1 and RGB at 2, matching LPort, VPort and
        // DPort.
        f->writeSerialSettings({processor->path(), video->path(), rgb->path()}, 0, 1, 2, true, true);
    }
    void cleanup()
    {
        f.reset();
        processor.reset();
        video.reset();
        rgb.reset();
    }

    void linkedSourceSwitchInTheConfiguredOrder_data()
    {
        QTest::addColumn<int>("priority");
        QTest::newRow("matrix first") << 1;
        QTest::newRow("screen first") << 0;
    }
    void linkedSourceSwitchInTheConfiguredOrder()
    {
        QFETCH(int, priority);
        writeMatrixConfig(priority, 200, 20);
        openWall();
        f->click("run_btn");

        // One frame per selected unit, 11 and 21, each with command 20 and data 02.
        const QByteArray wall = QByteArray::fromHex("C6111120 02BB C6212120 02BB");
        QVERIFY(processor->waitForBytes(wall.size()));
        QVERIFY(rgb->waitForBytes(12));
        QCOMPARE(processor->all(), wall);
        // A DVI switch goes only to the RGB line; the short wait below gives a stray video frame
        // time to arrive.
        QCOMPARE(rgb->all(), QByteArray("PV01SW030102"));
        QTest::qWait(30);
        QVERIFY(video->all().isEmpty());

        // Each receiver keeps its own clock: compare on the monotonic clock's own scale.
        const auto onClock = [](const PtyReceiver &r, const Arrival &a) { return r.clock.msecsSinceReference() + a.atMs; };
        // arrivals hold milliseconds on each receiver's own clock, and adding that clock's
        // reference offset puts all three on one scale.
        const double matrixAt = onClock(*rgb, rgb->arrivals.first());
        const double firstWall = onClock(*processor, processor->arrivals.first());
        const double lastWall = onClock(*processor, processor->arrivals.last());
        // Matrix first: the first wall frame must trail the matrix by the 200 ms response time,
        // less 15 ms slack. Wall first: the matrix must trail the last wall frame by 50 + 200 ms,
        // less the same slack.
        if (priority == 1)
            QVERIFY2(firstWall - matrixAt >= 200 - 15, qPrintable(QString::number(firstWall - matrixAt)));
        else
            QVERIFY2(matrixAt - lastWall >= 50 + 200 - 15, qPrintable(QString::number(matrixAt - lastWall)));

        // The log lists the sends in the same order they went out, so it flips with the priority.
        const QStringList log = f->logLines();
        const QStringList expected = priority == 1
                                         ? QStringList{"PV01SW030102 (OK)", ">C6,11,11,20,02,BB(OK)",
                                                       ">C6,21,21,20,02,BB(OK)"}
                                         : QStringList{">C6,11,11,20,02,BB(OK)", ">C6,21,21,20,02,BB(OK)",
                                                       "PV01SW030102 (OK)"};
        QCOMPARE(log, expected);
        // After the switch, the second selected cell shows the signal type and input.
        QCOMPARE(f->child<QTableWidget>("cent_tablewidget")->item(0, 1)->text(), QString("DVI 3"));
    }

    void linkageOffSendsTheWallOnly()
    {
        writeMatrixConfig(1, 0, 0);
        openWall();
        // With linkage off, single_btn sends one range frame from 11 to 21, and both matrix lines
        // stay silent.
        f->child<QCheckBox>("link_cb")->setChecked(false);
        f->click("single_btn");
        QVERIFY(processor->waitForBytes(6));
        QTest::qWait(50);
        QCOMPARE(processor->all(), QByteArray::fromHex("C6112120 02BB"));
        QVERIFY(rgb->all().isEmpty() && video->all().isEmpty());
    }

    void scenesWithAndWithoutLinkage()
    {
        writeMatrixConfig(0, 0, 0);
        openWall();
        // Scene index 11 is sent as 0C, that is index plus one, in the frame C611FF5A0CBB.
        f->child<QComboBox>("scene_cb")->setCurrentIndex(11);
        f->child<QCheckBox>("link_cb")->setChecked(false);
        f->click("load_btn");
        QVERIFY(processor->waitForBytes(6));
        QCOMPARE(processor->all(), QByteArray::fromHex("C611FF5A0CBB"));

        f->child<QCheckBox>("link_cb")->setChecked(true);
        f->child<QComboBox>("scene_cb")->setCurrentIndex(2);
        // save_btn is enabled by hand before the click.
        f->child<QAbstractButton>("save_btn")->setEnabled(true);
        f->click("save_btn");
        QVERIFY(processor->waitForBytes(12));
        QVERIFY(rgb->waitForBytes(6));
        // mid(6) skips the load frame from the first half; index 2 saves as scene 03 with command
        // 59.
        QCOMPARE(processor->all().mid(6), QByteArray::fromHex("C611FF5903BB"));
        QCOMPARE(rgb->all(), QByteArray("SF0300"));
        QCOMPARE(f->logLines().last(), QString("SF0300 (OK)"));
    }

    void matrixTourInADviProtocol()
    {
        // ANTAI writes {in} "*" {out} "!" for each pair, so inputs 1-2 over outputs 1-2 give four
        // 4-byte pairs.
        writeMatrixConfig(0, 0, 10, 1); // DVI protocol "ANTAI": {in} "*" {out} "!" for each pair
        openWall();
        f->child<QLineEdit>("matrix_bin_le")->setText("1");
        f->child<QLineEdit>("matrix_ein_le")->setText("2");
        f->child<QLineEdit>("matrix_bout_le")->setText("1");
        f->child<QLineEdit>("matrix_eout_le")->setText("2");
        f->child<QSpinBox>("matrix_sec")->setValue(1);
        f->click("beginmatrix_btn");
        // 16 bytes is one full pass, with up to 5 s allowed.
        QVERIFY(rgb->waitForBytes(16, 5000));
        f->click("stopmatrix_btn");
        QCOMPARE(rgb->all().left(16), QByteArray("1*1!1*2!2*1!2*2!"));
        QVERIFY(processor->all().isEmpty());
        const int sent = rgb->all().size();
        // Waiting past the 1 s step shows that stop leaves no further step to send.
        QTest::qWait(1200);
        QCOMPARE(rgb->all().size(), sent);
    }

    // A command the console will not build shows why in the log pane, and
    // nothing of it reaches the wire.
    void refusedMatrixCommandShowsInTheLog()
    {
        writeMatrixConfig(1, 0, 0, gzwcIndex);
        // A one-digit DviId produces the refusal, and the wall frame still goes out after it.
        QSettings(f->iniPath(), QSettings::IniFormat).setValue("MatrixConfig/DviId", "1");
        openWall();
        f->selectCells(0, 0, 0, 0); // unit 11: output 1
        f->click("run_btn");
        QVERIFY(processor->waitForBytes(6));
        QTest::qWait(50);
        QVERIFY(rgb->all().isEmpty());
        // The refusal is logged ahead of the wall frame's line.
        QCOMPARE(f->logLines(),
                 QStringList({"Not sent: matrix command of DVI GZWC: \"FC15603013BFE\" is not whole hexadecimal pairs",
                              ">C6,11,11,20,02,BB(OK)"}));
    }

    // One press shows each distinct reason once, however many outputs the
    // selection covers: an input too large for the protocol's field is the
    // same refusal for all four units.
    void onePressShowsEachRefusalOnce()
    {
        writeMatrixConfig(1, 0, 0, gzwcIndex);
        // 128 inputs lets the combo reach input 100, which GZWC's two-digit field cannot hold.
        QSettings(f->iniPath(), QSettings::IniFormat).setValue("MatrixConfig/DviInputNum", "128");
        openWall();
        f->child<QComboBox>("matrix_type_cb")->setCurrentIndex(99); // input 100
        f->selectCells(0, 0, 1, 1);                                 // units 11, 12, 21, 22
        f->click("run_btn");
        // Four units times six bytes each.
        QVERIFY(processor->waitForBytes(4 * 6));
        QTest::qWait(50);
        QVERIFY(rgb->all().isEmpty());
        QStringList refusals;
        for (const QString &line : f->logLines())
            if (line.startsWith("Not sent: "))
                refusals << line;
        QCOMPARE(refusals,
                 QStringList{"Not sent: matrix command of DVI GZWC: {in:d2} is 100, too large for its 2-digit field"});
    }

    // A tour shows each reason once while it runs, however often it meets it,
    // and again in a later run.
    void toursShowARefusalOncePerRun_data()
    {
        QTest::addColumn<bool>("sceneTour");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("matrix tour over output 0")
            << false << "Not sent: matrix command of DVI ANTAI: tour output 0 is below 1";
        QTest::newRow("scene tour over scene 100")
            << true << "Not sent: matrix command of DVI GZWC: {scene:d2} is 100, too large for its 2-digit field";
    }
    void toursShowARefusalOncePerRun()
    {
        QFETCH(bool, sceneTour);
        QFETCH(QString, refusal);
        // The scene tour runs over GZWC and the matrix tour over ANTAI.
        writeMatrixConfig(0, 0, 10, sceneTour ? gzwcIndex : antaiIndex);
        {
            QSettings ini(f->iniPath(), QSettings::IniFormat);
            ini.beginGroup("MainSetting");
            // 100 stored scenes make index 99, that is scene 100, selectable in both scene combos.
            ini.setValue("Language", 2); // English, as without a stored group
            ini.beginWriteArray("SceneList");
            for (int i = 0; i < 100; ++i) {
                ini.setArrayIndex(i);
                ini.setValue("Scene", QString("scene%1").arg(i + 1));
            }
            ini.endArray();
        }
        openWall();
        f->child<QLineEdit>("matrix_bin_le")->setText("1");
        f->child<QLineEdit>("matrix_ein_le")->setText("2");
        // Begin output 0 is what the matrix tour refuses; outputs 1 and 2 still go out.
        f->child<QLineEdit>("matrix_bout_le")->setText("0");
        f->child<QLineEdit>("matrix_eout_le")->setText("2");
        f->child<QSpinBox>("matrix_sec")->setValue(1);
        f->child<QComboBox>("bscene_cb")->setCurrentIndex(99);
        f->child<QComboBox>("sscene_cb")->setCurrentIndex(99);
        f->child<QSpinBox>("scene_sec")->setValue(1);
        const char *begin = sceneTour ? "beginplan_btn" : "beginmatrix_btn";
        const char *stop = sceneTour ? "stopplan_btn" : "stopmatrix_btn";
        // Two passes: the scene's recall twice, or both inputs to outputs 1 and 2 twice.
        const auto twoPasses = [&] {
            // A scene pass is one 6-byte recall, and a matrix pass is 16 bytes; either gets 8 s.
            return sceneTour ? processor->waitForBytes(2 * 6, 8000) : rgb->waitForBytes(2 * 16, 8000);
        };
        const auto refusals = [&] {
            QStringList found;
            for (const QString &line : f->logLines())
                if (line.startsWith("Not sent: "))
                    found << line;
            return found;
        };

        f->click(begin);
        QVERIFY(twoPasses());
        f->click(stop);
        if (sceneTour)
            QCOMPARE(processor->all().left(12), QByteArray::fromHex("C611FF5A64BB C611FF5A64BB"));
        else
            QCOMPARE(rgb->all().left(32), QByteArray("1*1!1*2!2*1!2*2!1*1!1*2!2*1!2*2!"));
        QCOMPARE(refusals(), QStringList{refusal});

        // Only the receivers are cleared, so the log keeps the first run's refusal and a second
        // copy must appear in the new run.
        processor->clear();
        rgb->clear();
        f->click(begin);
        QVERIFY(twoPasses());
        f->click(stop);
        QCOMPARE(refusals(), QStringList({refusal, refusal}));
    }
};

QTEST_MAIN(TestLinkage)
#include "tst_linkage.moc"
