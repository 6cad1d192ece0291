/*
 * Checks the records MatrixConfigurationWindows hands out for a switching job, a browse pass, a
 * model name and the input counts. Each jobRecord row writes settings into the ConfigDir before
 * the window is built. It then compares the window's record with one assembled by job and, where
 * an operator protocol applies, by userJob. The other tests build a window with no stored
 * settings, or with a single key, and set widgets directly before asking for a value. Records are
 * compared through describe, so a failure prints every field of both sides.
 */
#include "matrixwindowtesting.h"

#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {
// One line per record, so that a mismatch shows every field side by side.
QString describe(const MATRIXCONFIGDATA &r)
{
    // Placeholders %1 to %6 are filled by one multi-argument call. Each later single-argument arg
    // fills the lowest-numbered placeholder left, so the chain must follow the numbering %7, %8
    // and so on up to %19.
    return QStringLiteral("%1/%2 ids=%3|%4|%5|%6 in=%7 times=%8/%9 matrixFirst=%10 user=%11 single=%12 "
                          "format=%13 width=%14 [%15][%16][%17][%18][%19]")
        .arg(r.type, r.model, r.videoId, r.dviId, r.vgaId, r.hdmiId)
        .arg(r.input)
        .arg(r.responseTime)
        .arg(r.intervalTime)
        .arg(r.priority)
        .arg(r.userDefined)
        .arg(r.single)
        .arg(r.format)
        .arg(r.fieldWidth)
        .arg(r.protocol, r.joiner, r.end, r.saveProtocol, r.loadProtocol);
}

// A browse record carries only type, model, the four addresses and the interval time, so the
// response time and priority cannot make two browse records differ.
QString describe(const MATRIXBROWSEDATA &r)
{
    return QStringLiteral("%1/%2 ids=%3|%4|%5|%6 interval=%7")
        .arg(r.type, r.model, r.videoId, r.dviId, r.vgaId, r.hdmiId)
        .arg(r.intervalTime);
}

// The window's stored settings for every case: addresses as typed (one
// empty), times, and screen first.
const QByteArray storedMatrixConfig = "[MatrixConfig]\nVideoId=1\nDviId=002\nVgaId=\nHdmiId=07\n"
                                      "ResponseTime=300\nIntervalTime=120\npriority=0\n";

// Operator protocols: format, width, single, type, model, protocol, joiner, end, save, load.
const QByteArray storedProtocols =
    "[MatrixProtocolConfig]\n"
    "protocollist\\1\\format=1\nprotocollist\\1\\fieldWidth=1\nprotocollist\\1\\single=true\n"
    "protocollist\\1\\type=HDMI\nprotocollist\\1\\model=TK\nprotocollist\\1\\protocol=first#in#out\n"
    "protocollist\\1\\joiner=&\nprotocollist\\1\\end=.\nprotocollist\\1\\saveProtocol=#idSAVE#index\n"
    "protocollist\\1\\loadProtocol=#idCALL#index\n"
    "protocollist\\2\\format=0\nprotocollist\\2\\fieldWidth=0\nprotocollist\\2\\single=false\n"
    "protocollist\\2\\type=HDMI\nprotocollist\\2\\model=TK\nprotocollist\\2\\protocol=second\n"
    "protocollist\\3\\format=0\nprotocollist\\3\\fieldWidth=1\nprotocollist\\3\\single=false\n"
    "protocollist\\3\\type=VIDEO\nprotocollist\\3\\model=MyCam\nprotocollist\\3\\protocol=\"*#in,#out!\"\n"
    "protocollist\\3\\joiner=\",\"\nprotocollist\\3\\end=!\n"
    "protocollist\\size=3\n";

// Expected record for a job that no operator protocol matches. It copies storedMatrixConfig: the
// addresses keep their leading zeros and the VGA one stays empty, the times are 300 and 120, and
// priority=0 becomes false.
MATRIXCONFIGDATA job(const QString &type, const QString &model, int input)
{
    MATRIXCONFIGDATA r;
    r.type = type;
    r.model = model;
    r.input = input;
    r.videoId = "1";
    r.dviId = "002";
    r.vgaId = "";
    r.hdmiId = "07";
    r.responseTime = 300;
    r.intervalTime = 120;
    r.priority = false;
    return r;
}

// Takes the base record by value and lays one stored operator protocol over it, marking it user
// defined.
MATRIXCONFIGDATA userJob(MATRIXCONFIGDATA r, int format, int width, bool single, const QString &protocol,
                         const QString &joiner, const QString &end, const QString &save, const QString &load)
{
    r.userDefined = true;
    r.format = format;
    r.fieldWidth = width;
    r.single = single;
    r.protocol = protocol;
    r.joiner = joiner;
    r.end = end;
    r.saveProtocol = save;
    r.loadProtocol = load;
    return r;
}
} // namespace

// Lets MATRIXCONFIGDATA travel through addColumn and QFETCH.
Q_DECLARE_METATYPE(MATRIXCONFIGDATA)

class TestMatrixJobRecords : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before each test function, once per data row, so every row starts with its
    // own ConfigDir.
    void init()
    {
        config.reset(new ConfigDir);
        QVERIFY(config->isValid());
    }
    // Dropping the ConfigDir after each row keeps one row's settings out of the next.
    void cleanup() { config.reset(); }

    void jobRecord_data()
    {
        QTest::addColumn<bool>("withProtocols");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("input");
        QTest::addColumn<MATRIXCONFIGDATA>("expected");

        QTest::newRow("no operator protocols") << false << "HDMI" << "TK" << 5 << job("HDMI", "TK", 5);
        // Stored entries 1 and 2 are both HDMI/TK. The expected record is entry 1, so the first
        // match in list order wins and "second" is never used.
        QTest::newRow("operator's protocol over the built-in of that name")
            << true << "HDMI" << "TK" << 5
            << userJob(job("HDMI", "TK", 5), 1, 1, true, "first#in#out", "&", ".", "#idSAVE#index",
                       "#idCALL#index");
        // Entry 3 stores its protocol and joiner in double quotes, which QSettings strips;
        // unquoted, the commas would turn those INI values into lists. It has no save or load
        // keys, so both come back empty.
        QTest::newRow("scene job keeps addresses, times and priority")
            << true << "VIDEO" << "MyCam" << 0
            << userJob(job("VIDEO", "MyCam", 0), 0, 1, false, "*#in,#out!", ",", "!", "", "");
        // Lookup compares model and type with case, so "tk" and "hdmi" find no entry and give the
        // plain record.
        QTest::newRow("name matched with case") << true << "HDMI" << "tk" << 1 << job("HDMI", "tk", 1);
        QTest::newRow("type matched with case") << true << "hdmi" << "TK" << 1 << job("hdmi", "TK", 1);
        // TK exists only under HDMI, so a DVI job with that name gets no operator protocol.
        QTest::newRow("same name under another type") << true << "DVI" << "TK" << 2 << job("DVI", "TK", 2);
        QTest::newRow("other signal type passed through") << true << "YUV" << "" << 3 << job("YUV", "", 3);
    }
    void jobRecord()
    {
        QFETCH(bool, withProtocols);
        QFETCH(QString, type);
        QFETCH(QString, model);
        QFETCH(int, input);
        QFETCH(MATRIXCONFIGDATA, expected);
        // The settings must be in place before the window is constructed, since the expected
        // values are the stored ones, not the widget defaults.
        config->write(storedMatrixConfig + (withProtocols ? storedProtocols : QByteArray()));
        MatrixConfigurationWindows w;
        QCOMPARE(describe(w.matrixConfigData(type, model, input)), describe(expected));
    }

    // Records read the widgets at the moment of the call, saved or not.
    void recordsFollowTheWidgets()
    {
        // With nothing written, the window starts from its defaults: "01" for every address and
        // the matrix preferred.
        MatrixConfigurationWindows w;
        MATRIXCONFIGDATA expected;
        expected.type = "VGA";
        expected.model = "VGA3";
        expected.input = 4;
        expected.videoId = expected.dviId = expected.vgaId = expected.hdmiId = "01";
        expected.priority = true; // "Matrix preferred" by default
        QCOMPARE(describe(w.matrixConfigData("VGA", "VGA3", 4)), describe(expected));

        // None of these changes is saved, yet the next record reflects all of them.
        retype(w, "vga_id", "5");
        retype(w, "hdmi_id", "");
        child<QSpinBox>(w, "rtime")->setValue(40);
        child<QSpinBox>(w, "itime")->setValue(60);
        click(w, "spreferred_rbt");
        expected.vgaId = "5";
        expected.hdmiId = "";
        expected.responseTime = 40;
        expected.intervalTime = 60;
        expected.priority = false;
        QCOMPARE(describe(w.matrixConfigData("VGA", "VGA3", 4)), describe(expected));

        // The browse record takes the same changed addresses and interval, but has no response
        // time or priority.
        MATRIXBROWSEDATA pass;
        pass.type = "DVI";
        pass.model = "AE-T";
        pass.videoId = pass.dviId = "01";
        pass.vgaId = "5";
        pass.hdmiId = "";
        pass.intervalTime = 60;
        QCOMPARE(describe(w.matrixBrowseData("DVI", "AE-T")), describe(pass));
    }

    void modelName_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("VIDEO") << "VIDEO" << "ACV";
        QTest::newRow("VGA") << "VGA" << "VGA3";
        QTest::newRow("DVI") << "DVI" << "AE-T";
        QTest::newRow("HDMI typed by the operator") << "HDMI" << "MyTyped";
        QTest::newRow("SDI") << "SDI" << "CZ-VGA";
        QTest::newRow("YUV") << "YUV" << "";
        QTest::newRow("VIDEO2") << "VIDEO2" << "";
        QTest::newRow("video") << "video" << "";
    }
    void modelName()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        // Only VgaIndex is stored; the other combo boxes keep their defaults.
        config->write("[MatrixConfig]\nVgaIndex=38\n");
        MatrixConfigurationWindows w;
        // The box is editable: what it shows is the name, listed or not.
        box(w, "hdmi_cb")->lineEdit()->clear();
        QTest::keyClicks(box(w, "hdmi_cb")->lineEdit(), "MyTyped");
        // Types are matched exactly: YUV, VIDEO2 and lower-case "video" give an empty name, while
        // HDMI gives the text typed into its editable box.
        QCOMPARE(w.modelName(type), name);
    }

    void inputNumbers_data()
    {
        QTest::addColumn<QStringList>("fields"); // video, DVI, VGA, HDMI
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("defaults") << repeated("16", 4) << QList<int>{16, 16, 16, 16};
        // An empty field or one with no number counts as 0 inputs.
        QTest::newRow("empty and no number") << QStringList{"16", "", "8", "abc"} << QList<int>{16, 0, 8, 0};
        QTest::newRow("each its own") << QStringList{"1", "2", "3", "255"} << QList<int>{1, 2, 3, 255};
    }
    void inputNumbers()
    {
        QFETCH(QStringList, fields);
        QFETCH(QList<int>, counts);
        MatrixConfigurationWindows w;
        // Text put by the program is not checked by the fields' validators.
        const char *names[] = {"vinputnum_le", "dinputnum_le", "vgainputnum_le", "hinputnum_le"};
        // The order of names matches the column order of fields and counts.
        for (int i = 0; i < 4; ++i)
            field(w, names[i])->setText(fields.at(i));
        QCOMPARE(w.inputNumbers(), counts);
    }

private:
    // Held by pointer so init can build a new one for each row and cleanup can destroy it.
    std::unique_ptr<ConfigDir> config;
};

QTEST_MAIN(TestMatrixJobRecords)
#include "tst_matrix_jobrecords.moc"
