/*
 * Exercises PortSettingWindows, the port-setting tool window with three port boxes, a serial or
 * network choice, address and TCP-port fields with validators, and an auto-open box. The window
 * reads the PortConfig group of config.ini when it is built and reports its state through
 * linkSettings() and portText(). It writes the group back only when it is closed by its close
 * button, OK or close(), and it emits comSelectChange on OK before that write. init gives each
 * test a new temporary directory as appPath, so configFilePath() points into it. The helpers write
 * INI text by hand, build expected records, and click controls where a user would.
 */
#include "configfile.h"
#include "globalobject.h"
#include "portsettingwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QValidator>
#include "contexttranslator.h"
#include "ptypair.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// What the boxes list before the settings hold a list of their own.
QStringList firstStartPorts()
{
    return firstStartPortNames(systemPortNames());
}

// A list an older installation stored: fifteen names, kept as they stand.
QStringList storedComPorts()
{
    // COM1 to COM15, so indexes 0-14 map to port numbers 1-15.
    QStringList names;
    for (int i = 1; i <= 15; ++i)
        names << QStringLiteral("COM%1").arg(i);
    return names;
}

// Writes the array layout that QSettings uses, with 1-based element keys and a size key; {"A","B"}
// gives ComList\1\Com=A, ComList\2\Com=B and ComList\size=2. Callers put it under a [PortConfig]
// header.
QByteArray comListIni(const QStringList &names)
{
    QByteArray ini;
    for (int i = 0; i < names.size(); ++i)
        ini += QStringLiteral("ComList\\%1\\Com=%2\n").arg(i + 1).arg(names.at(i)).toUtf8();
    return ini + QStringLiteral("ComList\\size=%1\n").arg(names.size()).toUtf8();
}

template <class T>
T *child(const QWidget &window, const char *name)
{
    T *widget = window.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

QComboBox *box(const QWidget &w, const char *name)
{
    return child<QComboBox>(w, name);
}

QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QList<int> indexes(const QWidget &w)
{
    // Always in the order processor box, video box, rvd box; an empty box reports -1.
    return {box(w, "lcd_port_cb")->currentIndex(), box(w, "video_cb")->currentIndex(),
            box(w, "rvd_cb")->currentIndex()};
}

void click(const QWidget &w, const char *name)
{
    QAbstractButton *button = child<QAbstractButton>(w, name);
    // A check box or radio button reacts on its indicator and text only, and a
    // layout may make it wider than both: aim at the indicator.
    const bool indicator = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
    // The point 6 pixels from the left edge, at half the height, falls on the indicator.
    const QPoint at = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// Typing key by key after clearing lets the field's validator judge each character, as it would
// for a user.
void retype(const QWidget &w, const char *name, const QString &text)
{
    QLineEdit *edit = child<QLineEdit>(w, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// One line per record, so that a mismatch shows every field side by side.
QString describe(const PORTCONFIGDATA &r)
{
    return QStringLiteral("network=%1 serial=%2/%3/%4/%5/%6 tcp=%7:%8 ports=%9|%10|%11 links=%12/%13")
        .arg(r.conMethod)
        .arg(r.baudRate)
        .arg(r.dataBits)
        .arg(r.parity)
        .arg(r.stopBits)
        .arg(r.flowControl)
        .arg(r.addr)
        .arg(r.port)
        .arg(r.lPort, r.vPort, r.dPort)
        .arg(r.vLink)
        .arg(r.dLink);
}

// Only the mode, address, port, three port names and link flags are set. The serial fields keep a
// default PORTCONFIGDATA's values, and the window must report those same values. A missing port
// name becomes an empty string.
PORTCONFIGDATA record(bool network, const QString &addr, quint16 port, const QStringList &ports, bool vLink,
                      bool dLink)
{
    PORTCONFIGDATA r;
    r.conMethod = network;
    r.addr = addr;
    r.port = port;
    r.lPort = ports.value(0);
    r.vPort = ports.value(1);
    r.dPort = ports.value(2);
    r.vLink = vLink;
    r.dLink = dLink;
    return r;
}

void writeConfig(const QByteArray &ini)
{
    // Replaces the whole file. QVERIFY inside this void helper only returns from the helper, so a
    // failed open is recorded while the caller carries on.
    QFile file(configFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
}

// The settings an earlier run left with the form's address and port.
void writeStoredList(const QStringList &names)
{
    // The address and port written here are the ones the form shows when nothing is stored.
    writeConfig("[PortConfig]\nConMethod=0\nAddr=10.10.100.254\nPort=8899\n" + comListIni(names));
}

void showAndExpose(QWidget &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

} // namespace

class TestPortSettingWindows : public QObject
{
    Q_OBJECT
private slots:
    // A new directory for each test means every test starts without a config.ini.
    void init()
    {
        tempDir.reset(new QTemporaryDir);
        QVERIFY(tempDir->isValid());
        appPath = tempDir->path();
    }
    void cleanup() { tempDir.reset(); }

    void followsTheToolWindowPattern()
    {
        PortSettingWindows w;
        // Qt adds the window type itself to a widget without a parent.
        QCOMPARE(w.windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
        QCOMPARE(w.property("CanMove").toBool(), true);
        QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!child<QPushButton>(w, "close_pbtn")->icon().isNull());
        QCOMPARE(child<QLabel>(w, "label_title")->text(), QStringLiteral("Port Setting"));
        // Each port box has a list view of its own for the skins to style.
        QVERIFY(box(w, "lcd_port_cb")->view() != box(w, "video_cb")->view());
        QCOMPARE(box(w, "rvd_cb")->view()->metaObject()->className(), "QListView");
    }

    void defaultsWhenGroupIsAbsent_data()
    {
        QTest::addColumn<int>("setup");
        // 0 leaves the directory empty; 1 puts a directory where the file should be, so nothing
        // can be read from it; 2 writes a file with some other group only.
        QTest::newRow("no config.ini") << 0;
        QTest::newRow("directory named config.ini") << 1;
        QTest::newRow("file without PortConfig") << 2;
    }
    void defaultsWhenGroupIsAbsent()
    {
        QFETCH(int, setup);
        if (setup == 1)
            QVERIFY(QDir(appPath).mkdir(QStringLiteral("config.ini")));
        if (setup == 2)
            writeConfig("[MainSetting]\nLanguage=1\n");

        PortSettingWindows w;
        // All three boxes start on the first first-start port, even though only the processor box
        // is in use.
        const QString first = firstStartPorts().first();
        QCOMPARE(describe(w.linkSettings()),
                 describe(record(false, "10.10.100.254", 8899, {first, first, first}, false, false)));
        // In serial mode the text is the processor port and then a space; unlinked boxes add
        // nothing.
        QCOMPARE(w.portText(), first + QLatin1Char(' '));
        QVERIFY(!w.isAutoOpen());
        for (const char *name : {"lcd_port_cb", "video_cb", "rvd_cb"})
            QCOMPARE(items(box(w, name)), firstStartPorts());
        QCOMPARE(indexes(w), (QList<int>{0, 0, 0}));
        QVERIFY(child<QRadioButton>(w, "seri_rbtn")->isChecked());
        QVERIFY(child<QGroupBox>(w, "serialset_gb")->isEnabled());
        QVERIFY(!child<QGroupBox>(w, "wir_gb")->isEnabled());
        // Both link boxes start unchecked, so their labels and boxes are disabled while vlink_cb
        // itself stays usable.
        for (const char *name : {"label_4", "video_cb", "label_5", "rvd_cb"})
            QVERIFY2(!child<QWidget>(w, name)->isEnabled(), name);
        QVERIFY(child<QCheckBox>(w, "vlink_cb")->isEnabled());
    }

    void portTextAndRecordFollowTheControls_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<bool>("vLink");
        QTest::addColumn<bool>("dLink");
        QTest::addColumn<QString>("text");

        // The entries are indexes into COM1-COM15. The text lists the processor port and then each
        // linked box's port, each followed by a space: {2,3,9} with only the rvd link gives "COM3
        // COM10 ". Network mode gives "WIRELESS " whatever the boxes hold.
        QTest::newRow("processor only") << false << QList<int>{0, 3, 5} << false << false << "COM1 ";
        QTest::newRow("video matrix linked") << false << QList<int>{2, 3, 0} << true << false << "COM3 COM4 ";
        QTest::newRow("rgb matrix linked") << false << QList<int>{2, 3, 9} << false << true << "COM3 COM10 ";
        QTest::newRow("both linked") << false << QList<int>{14, 0, 1} << true << true << "COM15 COM1 COM2 ";
        QTest::newRow("network ignores the links") << true << QList<int>{2, 3, 9} << true << true << "WIRELESS ";
    }
    void portTextAndRecordFollowTheControls()
    {
        QFETCH(bool, network);
        QFETCH(QList<int>, entries);
        QFETCH(bool, vLink);
        QFETCH(bool, dLink);
        QFETCH(QString, text);
        // A stored list of fifteen names lets the rows pick indexes up to 14.
        writeStoredList(storedComPorts());

        PortSettingWindows w;
        showAndExpose(w);
        if (vLink)
            click(w, "vlink_cb");
        if (dLink)
            click(w, "dlink_cb");
        box(w, "lcd_port_cb")->setCurrentIndex(entries.at(0));
        box(w, "video_cb")->setCurrentIndex(entries.at(1));
        box(w, "rvd_cb")->setCurrentIndex(entries.at(2));
        if (network)
            click(w, "wire_rbtn");

        QCOMPARE(w.portText(), text);
        const QStringList ports{storedComPorts().at(entries.at(0)), storedComPorts().at(entries.at(1)),
                                storedComPorts().at(entries.at(2))};
        // Even in network mode, linkSettings still reports all three ports and both link flags.
        QCOMPARE(describe(w.linkSettings()), describe(record(network, "10.10.100.254", 8899, ports, vLink, dLink)));
    }

    void modeAndLinkBoxesEnableTheirControls()
    {
        PortSettingWindows w;
        showAndExpose(w);
        // isEnabled also reflects the parent group, so a control inside a disabled group reads as
        // disabled here.
        auto enabled = [&](const char *name) { return child<QWidget>(w, name)->isEnabled(); };

        // Each link box enables only its own label and port box, and unchecking it disables them
        // again.
        click(w, "vlink_cb");
        QVERIFY(enabled("label_4") && enabled("video_cb"));
        QVERIFY(!enabled("label_5") && !enabled("rvd_cb"));
        click(w, "dlink_cb");
        QVERIFY(enabled("label_5") && enabled("rvd_cb"));
        click(w, "vlink_cb");
        QVERIFY(!enabled("label_4") && !enabled("video_cb"));

        // The mode radios swap which group is enabled; refresh_btn is off in network mode as well.
        click(w, "wire_rbtn");
        QVERIFY(enabled("wir_gb") && enabled("addrip_lb") && enabled("port_lb"));
        QVERIFY(!enabled("serialset_gb") && !enabled("rvd_cb") && !enabled("refresh_btn"));
        click(w, "seri_rbtn");
        QVERIFY(enabled("serialset_gb") && enabled("rvd_cb"));
        QVERIFY(!enabled("wir_gb") && !enabled("addrip_lb"));

        // A state change that comes from neither link box changes nothing.
        QVERIFY(QMetaObject::invokeMethod(&w, "CheckStatus", Q_ARG(int, 0)));
        QVERIFY(enabled("rvd_cb"));
    }

    void closingWritesGroupAndNextStartRestoresIt()
    {
        writeStoredList(storedComPorts());
        QString before;
        {
            PortSettingWindows w;
            showAndExpose(w);
            click(w, "vlink_cb");
            click(w, "wire_rbtn");
            box(w, "lcd_port_cb")->setCurrentIndex(2);
            box(w, "video_cb")->setCurrentIndex(3);
            box(w, "rvd_cb")->setCurrentIndex(4);
            retype(w, "addrip_lb", "192.168.1.20");
            retype(w, "port_lb", "5000");
            click(w, "auto_cb");
            before = describe(w.linkSettings());
            // The address and port typed here replace the defaults, and the chosen ports are COM3,
            // COM4 and COM5 from the stored list.
            QCOMPARE(before, describe(record(true, "192.168.1.20", 5000, {"COM3", "COM4", "COM5"}, true, false)));

            // Nothing is written before the window closes.
            QCOMPARE(QSettings(configFilePath(), QSettings::IniFormat).value("PortConfig/AutoOpen").toInt(), 0);
            click(w, "close_pbtn");
            QVERIFY(!w.isVisible());
        }

        QSettings file(configFilePath(), QSettings::IniFormat);
        file.beginGroup("PortConfig");
        QCOMPARE(file.value("ConMethod").toInt(), 1);
        // Ports are stored as indexes into ComList, not as names: LPort 2 means COM3.
        QCOMPARE(file.value("LPort").toInt(), 2);
        QCOMPARE(file.value("VPort").toInt(), 3);
        QCOMPARE(file.value("DPort").toInt(), 4);
        QCOMPARE(file.value("VLink").toInt(), 1);
        QCOMPARE(file.value("DLink").toInt(), 0);
        QCOMPARE(file.value("Addr").toString(), QStringLiteral("192.168.1.20"));
        // The TCP port is stored as the text of the field.
        QCOMPARE(file.value("Port").toString(), QStringLiteral("5000"));
        QCOMPARE(file.value("AutoOpen").toInt(), 1);
        QStringList stored;
        const int size = file.beginReadArray("ComList");
        for (int i = 0; i < size; ++i) {
            file.setArrayIndex(i);
            stored << file.value("Com").toString();
        }
        file.endArray();
        // The stored list is written back exactly as it was read.
        QCOMPARE(stored, storedComPorts());

        PortSettingWindows next;
        QCOMPARE(describe(next.linkSettings()), before);
        QVERIFY(next.isAutoOpen());
        // The restored record, auto-open state and mode are the same as when the window was
        // closed.
        QCOMPARE(next.portText(), QStringLiteral("WIRELESS "));
        QVERIFY(child<QGroupBox>(next, "wir_gb")->isEnabled());
        QVERIFY(!child<QGroupBox>(next, "serialset_gb")->isEnabled());
        // Relative to the window, video_cb is disabled because its group is off in network mode.
        // Relative to that group, video_cb is enabled because the video link was restored, while
        // rvd_cb is not.
        QVERIFY(box(next, "video_cb")->isEnabledTo(&next) == false); // its group is off in network mode
        QVERIFY(box(next, "video_cb")->isEnabledTo(child<QGroupBox>(next, "serialset_gb")));
        QVERIFY(!box(next, "rvd_cb")->isEnabledTo(child<QGroupBox>(next, "serialset_gb")));
    }

    void okAnnouncesTheChoiceBeforeClosing()
    {
        PortSettingWindows w;
        showAndExpose(w);
        // writtenAtSignal starts out true and visibleAtSignal false, so a handler that never ran
        // fails both checks.
        bool visibleAtSignal = false;
        bool writtenAtSignal = true;
        connect(&w, &PortSettingWindows::comSelectChange, this, [&] {
            visibleAtSignal = w.isVisible();
            writtenAtSignal = configFileExists();
        });
        QSignalSpy spy(&w, &PortSettingWindows::comSelectChange);

        // OK emits once while the window is still shown and before config.ini exists; only
        // afterwards does the window hide and write the file.
        click(w, "pt_ok_btn");
        QCOMPARE(spy.count(), 1);
        QVERIFY(visibleAtSignal);
        QVERIFY(!writtenAtSignal);
        QVERIFY(!w.isVisible());
        QVERIFY(configFileExists());
    }

    // hide() is no close and neither is destroying the window, so the file stays byte for byte as
    // written, even though the mode was changed.
    void windowNeverClosedLeavesFileAsItWas()
    {
        const QByteArray ini = "[PortConfig]\nConMethod=0\nLPort=4\n";
        writeConfig(ini);
        {
            PortSettingWindows w;
            showAndExpose(w);
            click(w, "wire_rbtn");
            w.hide();
        }
        QFile file(configFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), ini);
    }

    void storedValuesAreApplied_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<bool>("network");
        QTest::addColumn<QString>("addr");
        QTest::addColumn<QString>("portField");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("vLink");
        QTest::addColumn<bool>("dLink");
        QTest::addColumn<bool>("autoOpen");

        const QStringList paths{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
        QTest::newRow("whole group with device paths")
            << QByteArray("[PortConfig]\nConMethod=1\nLPort=1\nVPort=2\nDPort=0\nVLink=1\nDLink=0\n"
                          "Addr=192.168.0.7\nPort=4001\nAutoOpen=1\nComList\\1\\Com=/dev/ttyS0\n"
                          "ComList\\2\\Com=/dev/ttyUSB0\nComList\\3\\Com=/dev/ttyUSB1\nComList\\size=3\n")
            << paths << QList<int>{1, 2, 0} << true << "192.168.0.7" << "4001" << 4001 << true << false << true;
        // The values 2 leave their settings as the form had them, and the missing VPort and DPort
        // read as index 0.
        QTest::newRow("values other than 0 and 1 change nothing")
            << QByteArray("[PortConfig]\nConMethod=2\nLPort=3\nVLink=2\nDLink=2\nAutoOpen=2\n"
                          "Addr=10.10.100.254\nPort=8899\n")
                   + comListIni(storedComPorts())
            << storedComPorts() << QList<int>{3, 0, 0} << false << "10.10.100.254" << "8899" << 8899 << false << false
            << false;
        QTest::newRow("missing keys read as 0 and empty, not as the form's defaults")
            << QByteArray("[PortConfig]\nAutoOpen=1\nDLink=1\n") << firstStartPorts() << QList<int>{0, 0, 0} << false
            << "" << "" << 0 << false << true << true;
        // A stored size of 0 makes the boxes list the first-start ports, but the stored -1 indexes
        // still leave every box empty.
        QTest::newRow("empty list with no entries")
            << QByteArray("[PortConfig]\nConMethod=0\nLPort=-1\nVPort=-1\nDPort=-1\nAddr=10.10.100.254\n"
                          "Port=8899\nComList\\size=0\n")
            << firstStartPorts() << QList<int>{-1, -1, -1} << false << "10.10.100.254" << "8899" << 8899 << false
            << false << false;
        // With fifteen names, indexes 20 and 15 are out of range and leave their boxes at -1,
        // while 14 selects COM15.
        QTest::newRow("index beyond the list leaves the box empty")
            << QByteArray("[PortConfig]\nLPort=20\nVPort=15\nDPort=14\nVLink=1\n") + comListIni(storedComPorts())
            << storedComPorts()
            << QList<int>{-1, -1, 14} << false << "" << "" << 0 << true << false << false;
        const QStringList kept{"/dev/ttyUSB3", "COM2", "/dev/ttyACM0"};
        QTest::newRow("a stored list is kept as stored, unsorted and whatever this machine has")
            << QByteArray("[PortConfig]\nLPort=1\nVPort=2\n") + comListIni(kept) << kept << QList<int>{1, 2, 0}
            << false << "" << "" << 0 << false << false << false;
        // The missing first element reads as "1", and LPort=1 picks the second name.
        QTest::newRow("element without a name reads 1")
            << QByteArray("[PortConfig]\nComList\\2\\Com=/dev/ttyUSB0\nComList\\size=2\nLPort=1\n")
            << QStringList{"1", "/dev/ttyUSB0"} << QList<int>{1, 0, 0} << false << "" << "" << 0 << false << false
            << false;
        // A stored size is read up to the 255 a box is given, missing elements as "1".
        QStringList unnamed;
        for (int i = 0; i < 253; ++i)
            unnamed << QStringLiteral("1");
        // Two named elements plus 253 unnamed ones fill the 255 entries.
        QTest::newRow("list size of 30000000 reads 255 elements")
            << QByteArray("[PortConfig]\nComList\\1\\Com=/dev/ttyS0\nComList\\2\\Com=/dev/ttyUSB0\n"
                          "ComList\\size=30000000\n")
            << QStringList{"/dev/ttyS0", "/dev/ttyUSB0"} + unnamed << QList<int>{0, 0, 0} << false << "" << ""
            << 0 << false << false << false;
        // Element 2000000000 lies beyond the first 255 and is never read, so all 255 entries read
        // "1".
        QTest::newRow("one element at a list size of 2000000000")
            << QByteArray("[PortConfig]\nComList\\2000000000\\Com=/dev/ttyS9\nComList\\size=2000000000\n")
            << QStringList{"1", "1"} + unnamed << QList<int>{0, 0, 0} << false << "" << "" << 0 << false << false
            << false;
        QTest::newRow("a third element without its name reads 1")
            << QByteArray("[PortConfig]\nComList\\1\\Com=/dev/ttyS0\nComList\\2\\Com=/dev/ttyUSB0\n"
                          "ComList\\size=3\nLPort=2\n")
            << QStringList{"/dev/ttyS0", "/dev/ttyUSB0", "1"} << QList<int>{2, 0, 0} << false << "" << "" << 0
            << false << false << false;
        // These values do not wrap to 1: the mode stays serial, LPort is out of range and gives
        // -1, and VLink and AutoOpen stay off.
        QTest::newRow("wrapped numbers are no small ones")
            << QByteArray("[PortConfig]\nConMethod=4294967297\nLPort=4294967297\nVLink=4294967297\n"
                          "AutoOpen=4294967297\n")
                   + comListIni(storedComPorts())
            << storedComPorts() << QList<int>{-1, 0, 0} << false << "" << "" << 0 << false << false << false;
        {
            QByteArray many("[PortConfig]\n");
            QStringList kept;
            for (int i = 1; i <= 300; ++i) {
                many += QByteArray("ComList\\") + QByteArray::number(i) + "\\Com=/dev/ttyS" + QByteArray::number(i)
                        + "\n";
                if (i <= 255)
                    kept << QStringLiteral("/dev/ttyS%1").arg(i);
            }
            many += "ComList\\size=300\n";
            QTest::newRow("300 ports: the first 255 are kept")
                << many << kept << QList<int>{0, 0, 0} << false << "" << "" << 0 << false << false << false;
        }
        // Stored texts bypass the validators and are shown as stored; "port" is no number, so the
        // record's port is 0.
        QTest::newRow("texts the validators refuse are shown as stored")
            << QByteArray("[PortConfig]\nConMethod=1\nAddr=999.1.1.1\nPort=port\n") << firstStartPorts()
            << QList<int>{0, 0, 0} << true << "999.1.1.1" << "port" << 0 << false << false << false;
        // The text 70000 is shown as stored, but it does not fit a TCP port, so the record holds
        // 0.
        QTest::newRow("port beyond 65535 is no TCP port")
            << QByteArray("[PortConfig]\nConMethod=1\nAddr=10.0.0.1\nPort=70000\n") << firstStartPorts()
            << QList<int>{0, 0, 0} << true << "10.0.0.1" << "70000" << 0 << false << false << false;
    }
    void storedValuesAreApplied()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, list);
        QFETCH(QList<int>, entries);
        QFETCH(bool, network);
        QFETCH(QString, addr);
        QFETCH(QString, portField);
        QFETCH(int, port);
        QFETCH(bool, vLink);
        QFETCH(bool, dLink);
        QFETCH(bool, autoOpen);
        writeConfig(ini);

        PortSettingWindows w;
        for (const char *name : {"lcd_port_cb", "video_cb", "rvd_cb"})
            QCOMPARE(items(box(w, name)), list);
        QCOMPARE(indexes(w), entries);
        QStringList ports;
        // A -1 index yields an empty name through value(), as linkSettings reports for an empty
        // box.
        for (int index : entries)
            ports << list.value(index);
        QCOMPARE(describe(w.linkSettings()), describe(record(network, addr, quint16(port), ports, vLink, dLink)));
        QCOMPARE(child<QLineEdit>(w, "port_lb")->text(), portField);
        QCOMPARE(w.isAutoOpen(), autoOpen);

        QCOMPARE(child<QRadioButton>(w, "wire_rbtn")->isChecked(), network);
        QCOMPARE(child<QRadioButton>(w, "seri_rbtn")->isChecked(), !network);
        QCOMPARE(child<QGroupBox>(w, "wir_gb")->isEnabled(), network);
        QCOMPARE(child<QGroupBox>(w, "serialset_gb")->isEnabled(), !network);
        // Comparing enabled state relative to the serial group checks the link flags on their own,
        // even while network mode has the whole group disabled.
        QWidget *serialGroup = child<QGroupBox>(w, "serialset_gb");
        QCOMPARE(box(w, "video_cb")->isEnabledTo(serialGroup), vLink);
        QCOMPARE(child<QLabel>(w, "label_4")->isEnabledTo(serialGroup), vLink);
        QCOMPARE(box(w, "rvd_cb")->isEnabledTo(serialGroup), dLink);
        QCOMPARE(child<QLabel>(w, "label_5")->isEnabledTo(serialGroup), dLink);
    }

    // The processor box is editable, and a typed path is used at once. close() writes it, unlike
    // the hide() case above.
    void typedDevicePathIsUsedAndKept()
    {
        {
            PortSettingWindows w;
            showAndExpose(w);
            QLineEdit *edit = box(w, "lcd_port_cb")->lineEdit();
            QVERIFY(edit);
            edit->clear();
            QTest::keyClicks(edit, "/dev/pts/7");
            QCOMPARE(w.linkSettings().lPort, QStringLiteral("/dev/pts/7"));
            QCOMPARE(w.portText(), QStringLiteral("/dev/pts/7 "));
            w.close();
        }
        PortSettingWindows next;
        // At the next start, the typed path is appended after the first-start ports and stays
        // selected in the processor box, while the other boxes stay on the first port.
        QCOMPARE(items(box(next, "rvd_cb")), firstStartPorts() << "/dev/pts/7");
        const PORTCONFIGDATA r = next.linkSettings();
        QCOMPARE(r.lPort, QStringLiteral("/dev/pts/7"));
        QCOMPARE(r.vPort, firstStartPorts().first());
        QCOMPARE(r.dPort, firstStartPorts().first());
    }

    void refreshListsTheMachinePortsSorted()
    {
        QStringList expected;
        // The expected list is the machine's ports, sorted, with no stored or typed names.
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            expected << info.systemLocation();
        std::sort(expected.begin(), expected.end());

        PortSettingWindows w;
        showAndExpose(w);
        // A port whose device has gone is not kept.
        box(w, "lcd_port_cb")->setEditText(QStringLiteral("/dev/ttyUSB97"));
        click(w, "refresh_btn");
        for (const char *name : {"lcd_port_cb", "video_cb", "rvd_cb"}) {
            QCOMPARE(items(box(w, name)), expected);
            QCOMPARE(box(w, name)->currentText(), expected.value(0));
        }
    }

    // Links opened on typed paths: a pseudo-terminal, and a link to it as
    // /dev/serial/by-id names an adapter. The scan lists neither, and a box
    // keeps its path through "Port refresh" and "OK" while the device is
    // there; a box whose device has gone shows the first port scanned.
    void refreshKeepsEachBoxsDeviceWhileItIsThere()
    {
        PtyPair pty;
        QVERIFY(pty.isValid());
        const QString byId = tempDir->filePath(QStringLiteral("usb-FTDI_FT232R_USB_UART_A10K2JQ5-if00-port0"));
        QVERIFY(QFile::link(pty.path(), byId));
        const QString unplugged = tempDir->filePath(QStringLiteral("usb-Prolific_unplugged-if00-port0"));
        QVERIFY(QFile::link(tempDir->filePath(QStringLiteral("nothing")), unplugged));
        writeConfig("[PortConfig]\nConMethod=0\nLPort=0\nVPort=1\nDPort=2\nVLink=1\nDLink=1\n"
                    + comListIni({pty.path(), byId, unplugged}));
        // Neither the pseudo-terminal nor the links to it appear in the scan, which is what makes
        // them typed paths.
        QStringList scanned = systemPortNames();
        std::sort(scanned.begin(), scanned.end());
        QVERIFY(!scanned.contains(pty.path()));

        {
            PortSettingWindows w;
            showAndExpose(w);
            click(w, "refresh_btn");
            // After refresh the list is the sorted scan, followed by the typed paths whose devices
            // still exist, in stored order. The dangling link is dropped.
            QCOMPARE(items(box(w, "video_cb")), QStringList(scanned) << pty.path() << byId);
            QCOMPARE(box(w, "lcd_port_cb")->currentText(), pty.path());
            QCOMPARE(box(w, "video_cb")->currentText(), byId);
            // rvd_cb held the dangling link, so it falls back to the first scanned port.
            QCOMPARE(box(w, "rvd_cb")->currentText(), scanned.value(0));
            // OK writes the settings, and the next window must restore the same three names.
            click(w, "pt_ok_btn");
            QVERIFY(!w.isVisible());
        }
        PortSettingWindows next;
        const PORTCONFIGDATA r = next.linkSettings();
        QCOMPARE(r.lPort, pty.path());
        QCOMPARE(r.vPort, byId);
        QCOMPARE(r.dPort, scanned.value(0));
    }

    void refreshWithoutPortsEmptiesTheListUntilNextStart()
    {
        // The test can only check an empty refresh on a machine without serial ports.
        if (!QSerialPortInfo::availablePorts().isEmpty())
            QSKIP("this machine has serial ports");
        {
            PortSettingWindows w;
            showAndExpose(w);
            click(w, "refresh_btn");
            // An empty scan leaves every box empty, and linkSettings reports three empty names.
            QCOMPARE(indexes(w), (QList<int>{-1, -1, -1}));
            const PORTCONFIGDATA r = w.linkSettings();
            QVERIFY(r.lPort.isEmpty() && r.vPort.isEmpty() && r.dPort.isEmpty());
            w.close();
        }
        QSettings file(configFilePath(), QSettings::IniFormat);
        // Closing writes an empty list and -1 for all three indexes.
        QCOMPARE(file.value("PortConfig/ComList/size").toInt(), 0);
        QCOMPARE(file.value("PortConfig/LPort").toInt(), -1);
        QCOMPARE(file.value("PortConfig/VPort").toInt(), -1);
        QCOMPARE(file.value("PortConfig/DPort").toInt(), -1);

        PortSettingWindows next;
        // The stored empty list counts as no list, so the next start lists the first-start ports,
        // but the stored -1 indexes keep every box empty.
        QCOMPARE(items(box(next, "lcd_port_cb")), firstStartPorts());
        QCOMPARE(indexes(next), (QList<int>{-1, -1, -1}));
        QVERIFY(next.linkSettings().lPort.isEmpty());
        // An empty processor name still gets its trailing space.
        QCOMPARE(next.portText(), QStringLiteral(" "));
    }

    void firstStartListsTheMachinePorts_data()
    {
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("listed");
        // With nothing found, the two default device names are listed, as in the early-scan test.
        QTest::newRow("no port found") << QStringList{} << QStringList{"/dev/ttyUSB0", "/dev/ttyS0"};
        QTest::newRow("one adapter") << QStringList{"/dev/ttyUSB0"} << QStringList{"/dev/ttyUSB0"};
        QTest::newRow("sorted by code units")
            << QStringList{"/dev/ttyUSB1", "/dev/ttyS1", "/dev/ttyACM0", "/dev/ttyS0"}
            << QStringList{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB1"};
    }
    void firstStartListsTheMachinePorts()
    {
        QFETCH(QStringList, found);
        QFETCH(QStringList, listed);
        QCOMPARE(firstStartPortNames(found), listed);
    }

    // No COM names on a first start: the ports the machine reports, as device paths.
    void firstStartOffersDevicePaths()
    {
        PortSettingWindows w;
        const QStringList listed = items(box(w, "lcd_port_cb"));
        QCOMPARE(listed, firstStartPortNames(systemPortNames()));
        for (const QString &name : listed)
            QVERIFY2(name.startsWith(QLatin1String("/dev/")), qPrintable(name));
        QCOMPARE(w.linkSettings().lPort, listed.first());
    }

    void sortsPortNamesByCodeUnits_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        // Compared by UTF-16 code unit, "COM10" comes before "COM2" because '1' < '2', and every
        // upper-case letter comes before any lower-case one.
        QTest::newRow("numbers compare as text") << QStringList{"COM2", "COM10", "COM1"}
                                                 << QStringList{"COM1", "COM10", "COM2"};
        QTest::newRow("device paths") << QStringList{"/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyUSB0"}
                                      << QStringList{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
        QTest::newRow("upper case before lower case") << QStringList{"com1", "COM2"} << QStringList{"COM2", "com1"};
        QTest::newRow("nothing found") << QStringList{} << QStringList{};
    }
    void sortsPortNamesByCodeUnits()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        QCOMPARE(sortedPortNames(names), sorted);
    }

    void languageChangeKeepsListEntriesAndTexts()
    {
        // A stored list of three device paths gives fixed indexes to select and check afterwards.
        writeConfig("[PortConfig]\nComList\\1\\Com=/dev/ttyS0\nComList\\2\\Com=/dev/ttyS1\n"
                    "ComList\\3\\Com=/dev/ttyUSB0\nComList\\size=3\nAddr=10.10.100.254\nPort=8899\n");
        PortSettingWindows w;
        showAndExpose(w);
        click(w, "vlink_cb");
        click(w, "dlink_cb");
        box(w, "lcd_port_cb")->setCurrentIndex(2);
        box(w, "video_cb")->setCurrentIndex(1);
        QLineEdit *typed = box(w, "rvd_cb")->lineEdit();
        typed->clear();
        QTest::keyClicks(typed, "/dev/pts/9");
        click(w, "wire_rbtn");
        retype(w, "addrip_lb", "172.16.0.9");
        retype(w, "port_lb", "1234");
        const QString before = describe(w.linkSettings());

        ContextTranslator translator(QStringLiteral("PortSettingWindows"));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The translator covers only the "PortSettingWindows" context and wraps texts in angle
        // brackets; QTRY_COMPARE waits for the language-change event.
        QTRY_COMPARE(child<QLabel>(w, "label_title")->text(), QStringLiteral("<Port Setting>"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(child<QLabel>(w, "label_title")->text(), QStringLiteral("Port Setting"));

        // Retranslating the form must keep the record, the field texts, the list entries, the
        // selections and the typed rvd path exactly as they were.
        QCOMPARE(describe(w.linkSettings()), before);
        QCOMPARE(child<QLineEdit>(w, "addrip_lb")->text(), QStringLiteral("172.16.0.9"));
        QCOMPARE(child<QLineEdit>(w, "port_lb")->text(), QStringLiteral("1234"));
        QCOMPARE(items(box(w, "video_cb")).mid(0, 3), (QStringList{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"}));
        QCOMPARE(indexes(w).mid(0, 2), (QList<int>{2, 1}));
        QCOMPARE(box(w, "rvd_cb")->currentText(), QStringLiteral("/dev/pts/9"));
        QVERIFY(child<QGroupBox>(w, "wir_gb")->isEnabled());
        QVERIFY(box(w, "video_cb")->isEnabledTo(child<QGroupBox>(w, "serialset_gb")));
    }

    void validatorsGovernTyping_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");

        const QByteArray port = "port_lb";
        for (const char *ok : {"0", "9", "10", "8899", "59999", "60000", "65535", "65035"})
            QTest::addRow("port %s accepted", ok) << port << ok << true;
        for (const char *bad : {"00", "08899", "60006", "64999", "65536", "66000", "99999", "123456", "-1", "88a"})
            QTest::addRow("port %s refused", bad) << port << bad << false;

        const QByteArray addr = "addrip_lb";
        for (const char *ok : {"10.10.100.254", "0.0.0.0", "255.255.255.255", "01.2.3.4", "199.249.250.9"})
            QTest::addRow("address %s accepted", ok) << addr << ok << true;
        for (const char *bad : {"256.1.1.1", "1.2.3", "1.2.3.4.5", "001.2.3.4", "300.1.1.1", "a.b.c.d", "1.2.3.4 ",
                                "1..2.3"})
            QTest::addRow("address %s refused", bad) << addr << bad << false;
    }
    void validatorsGovernTyping()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);

        PortSettingWindows w;
        const QValidator *validator = child<QLineEdit>(w, field.constData())->validator();
        QVERIFY(validator);
        // The cursor is placed after the last character, as if the whole text had just been typed.
        int pos = text.size();
        // Only the Acceptable verdict counts; an Intermediate text fails a row that expects
        // acceptance.
        QCOMPARE(validator->validate(text, pos) == QValidator::Acceptable, acceptable);
    }

    void typingStopsAtRefusedCharacters_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Each key is judged as it is typed, and a refused key is dropped while typing goes on.
        // The final '6' of "60006" is refused, which leaves "6000".
        QTest::newRow("port 60006") << QByteArray("port_lb") << "60006" << "6000";
        QTest::newRow("port 65535") << QByteArray("port_lb") << "65535" << "65535";
        // "0" is accepted, but "00" and then "07" are refused, so only the first zero stays.
        QTest::newRow("port leading zeros") << QByteArray("port_lb") << "007" << "0";
        QTest::newRow("address 256") << QByteArray("addrip_lb") << "256.1.1.1" << "25.1.1.1";
        QTest::newRow("address letters") << QByteArray("addrip_lb") << "1x0.0.0.1" << "10.0.0.1";
    }
    void typingStopsAtRefusedCharacters()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);

        PortSettingWindows w;
        showAndExpose(w);
        // The address and port fields are enabled only in network mode, and a disabled field takes
        // no keys.
        click(w, "wire_rbtn");
        retype(w, field.constData(), typed);
        QCOMPARE(child<QLineEdit>(w, field.constData())->text(), shown);
    }

private:
    // Resetting the pointer in cleanup deletes the directory together with any config.ini the test
    // wrote.
    std::unique_ptr<QTemporaryDir> tempDir;
};

QTEST_MAIN(TestPortSettingWindows)
#include "tst_portsettingwindows.moc"
