/*
 * Writes a config.ini that holds one stored text under every key the checked windows read. It then
 * checks that storedNumber reads that text over the whole int range. It also checks that each
 * window holds the value to its own field: the edge and picture windows by the frames one click
 * sends to a local TCP receiver, the timing, caption and address windows by what their control
 * shows. A second pair of tests checks storedArraySize against a capacity of 255. initTestCase
 * points appPath at the temporary directory before any row runs, and each row rewrites config.ini
 * whole before making its windows.
 */
#include "addersetwindows.h"
#include "communication.h"
#include "configfile.h"
#include "edgemeltingwindows.h"
#include "fontsetwindows.h"
#include "globalobject.h"
#include "picturecontrolwindows.h"
#include "receivers.h"
#include "timingsetwindows.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// Numbers in a damaged config.ini: each is read wide and held to its field,
// never cut to an int so that it becomes some other value on the wall.
class TestStoredNumbers : public QObject
{
    Q_OBJECT
private:
    // Holds config.ini for every row and lives as long as the test object, so the file stays
    // between rows until writeIni or arraySizesHeldToTheCapacity truncates it.
    QTemporaryDir dir;

    // Every number of the row's groups holds the same stored text.
    void writeIni(const QByteArray &text)
    {
        QByteArray ini;
        // Appends one section with every key set to the same text, e.g. group("PictureSetting",
        // {"Red", "Blue"}) with text 12 adds "[PictureSetting]\nRed=12\nBlue=12\n".
        const auto group = [&](const char *name, const QList<const char *> &keys) {
            ini += QByteArray("[") + name + "]\n";
            for (const char *key : keys)
                ini += QByteArray(key) + "=" + text + "\n";
        };
        group("EdgeSetting", {"HAdjust"});
        group("PictureSetting", {"Red", "Blue"});
        group("TimingConfig", {"StartHour"});
        group("FontSetting", {"TDelay"});
        group("Addr", {"AddrCheck"});
        group("Number", {"Value"});
        QFile file(dir.filePath("config.ini"));
        // A failed open records the failure but returns from writeIni only; the calling test goes
        // on and reads whatever file is left.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ini);
    }
    template <typename T> static T *child(QWidget &w, const char *name)
    {
        // qFatal ends the whole run with the missing name instead of letting a null pointer be
        // dereferenced by the caller.
        T *found = w.findChild<T *>(name);
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // The bytes one click sends to a processor at 127.0.0.1.
    static QByteArray sentBy(QPushButton *button, int frames)
    {
        TcpReceiver receiver;
        // The link counts only if both the connect succeeds and the receiver has seen the peer, so
        // a click never goes to a half-open socket.
        const bool connected =
            spliceLink->connectToServer(QStringLiteral("127.0.0.1"), receiver.port()) && receiver.waitForPeer();
        // The globals are set only around the click and cleared again below, so later windows and
        // rows start with no open link.
        networkMode = true;
        portOpen = true;
        if (connected) {
            button->click();
            // Every frame is six bytes (C6, two address bytes, command, value, BB), so two frames
            // means waiting for 12 bytes.
            receiver.waitForBytes(6 * frames);
            QTest::qWait(20); // a frame too many would arrive right behind
        }
        spliceLink->closeSocket();
        portOpen = false;
        networkMode = false;
        // The readable text "no link" makes the comparison fail with a visible value rather than
        // matching an empty expectation.
        return connected ? receiver.all() : QByteArray("no link");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        appPath = dir.path();
        // The single selected address gives the 11 11 found in every expected frame below.
        selectedAddresses = QStringList{"11"};
    }

    void heldToTheirFields_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("wide");        // read over the whole int range
        QTest::addColumn<QByteArray>("edge"); // horizontal border frame, 0 to 100
        QTest::addColumn<QByteArray>("red");  // colour adjustment frames, 0 to 255
        QTest::addColumn<QByteArray>("blue");
        QTest::addColumn<int>("startHour");   // 0 to 23
        QTest::addColumn<int>("captionDelay"); // 0 to 99
        QTest::addColumn<bool>("addressCheck"); // form's choice: ticked
        // Stored values beyond int are expected to read as these limits, never as the low 32 bits.
        const int top = std::numeric_limits<int>::max();
        const int bottom = std::numeric_limits<int>::min();
        // 4294967396 is 2^32 + 100, which a cut to int would turn into 100; held instead, it reads
        // as int max, the edge field's top 100 (0x64), FF for the colours, 23 and 99.
        QTest::newRow("4294967396") << QByteArray("4294967396") << top << QByteArray("64") << QByteArray("FF")
                                    << QByteArray("FF") << 23 << 99 << true;
        QTest::newRow("-2147483649") << QByteArray("-2147483649") << bottom << QByteArray("00") << QByteArray("00")
                                     << QByteArray("00") << 0 << 0 << true;
        QTest::newRow("past 64 bits") << QByteArray("9223372036854775808") << top << QByteArray("64")
                                      << QByteArray("FF") << QByteArray("FF") << 23 << 99 << true;
        QTest::newRow("past 64 bits below") << QByteArray("-9223372036854775809") << bottom << QByteArray("00")
                                            << QByteArray("00") << QByteArray("00") << 0 << 0 << true;
        // The quoted text with blanks around the digits reads as 12, which fits every field, so
        // each frame carries 0C.
        QTest::newRow("blanks around") << QByteArray("\" 12 \"") << 12 << QByteArray("0C") << QByteArray("0C")
                                       << QByteArray("0C") << 12 << 12 << true;
        // Text that is no whole decimal number reads as 0, yet the address box stays ticked, while
        // the row "unticked 0" shows that a stored 0 unticks it: such text leaves the form's
        // choice.
        QTest::newRow("1e3 is no whole number") << QByteArray("1e3") << 0 << QByteArray("00") << QByteArray("00")
                                                << QByteArray("00") << 0 << 0 << true;
        QTest::newRow("0x10 is no decimal number") << QByteArray("0x10") << 0 << QByteArray("00")
                                                   << QByteArray("00") << QByteArray("00") << 0 << 0 << true;
        // The values the wrap-round turned into 0x32, 0xC8, 0x01 and a ticked 2.
        QTest::newRow("4294967346") << QByteArray("4294967346") << top << QByteArray("64") << QByteArray("FF")
                                    << QByteArray("FF") << 23 << 99 << true;
        QTest::newRow("4294967496") << QByteArray("4294967496") << top << QByteArray("64") << QByteArray("FF")
                                    << QByteArray("FF") << 23 << 99 << true;
        QTest::newRow("8589934593") << QByteArray("8589934593") << top << QByteArray("64") << QByteArray("FF")
                                    << QByteArray("FF") << 23 << 99 << true;
        QTest::newRow("unticked 0") << QByteArray("0") << 0 << QByteArray("00") << QByteArray("00")
                                    << QByteArray("00") << 0 << 0 << false;
        // 2^32 would cut to exactly 0 and untick the box; held to int max, it keeps the box ticked
        // and the fields at their tops.
        QTest::newRow("4294967296 is no 0") << QByteArray("4294967296") << top << QByteArray("64")
                                            << QByteArray("FF") << QByteArray("FF") << 23 << 99 << true;
    }
    void heldToTheirFields()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, wide);
        QFETCH(QByteArray, edge);
        QFETCH(QByteArray, red);
        QFETCH(QByteArray, blue);
        QFETCH(int, startHour);
        QFETCH(int, captionDelay);
        QFETCH(bool, addressCheck);
        writeIni(stored);

        // Reads Number/Value directly, so storedNumber itself is checked apart from any window's
        // clamping.
        QCOMPARE(storedNumber(openConfigGroupForReading("Number")->value("Value")), wide);

        EdgeMeltingWindows edgeWindow;
        child<QGroupBox>(edgeWindow, "fuseadjust_gb")->setEnabled(true);
        // Two frames are expected: command 54 carrying the edge value, then 55 carrying 00.
        QCOMPARE(sentBy(child<QPushButton>(edgeWindow, "apply_btn"), 2),
                 QByteArray::fromHex("C6111154" + edge + "BB" + "C611115500BB"));

        PictureControlWindows pictureWindow;
        QCOMPARE(sentBy(child<QPushButton>(pictureWindow, "rgbadjust_btn"), 3),
                 QByteArray::fromHex("C611116B" + red + "BB" + "C611116C00BB" + "C611116D" + blue + "BB"));

        TimingSetWindows timingWindow;
        // These three windows show the stored value in a control instead of sending it, so the
        // control's value is compared.
        QCOMPARE(child<QSpinBox>(timingWindow, "bhour_sb")->value(), startHour);
        FontSetWindows fontWindow;
        QCOMPARE(child<QSpinBox>(fontWindow, "msvalue_sp")->value(), captionDelay);
        AdderSetWindows addressWindow;
        QCOMPARE(child<QCheckBox>(addressWindow, "checkBox")->isChecked(), addressCheck);
    }

    // A stored array size is a number like any other: read wide, then held
    // to what the reader's control holds.
    void arraySizesHeldToTheCapacity_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("4") << QByteArray("4") << 4;
        // 4294967300 is 2^32 + 4: cut to int it would give 4; held, it exceeds the capacity and
        // gives 255.
        QTest::newRow("4294967300 is no 4") << QByteArray("4294967300") << 255;
        // Fits in int but not in the capacity, so it is also held to 255.
        QTest::newRow("2000000000") << QByteArray("2000000000") << 255;
        QTest::newRow("past 64 bits") << QByteArray("9223372036854775808") << 255;
        QTest::newRow("negative") << QByteArray("-3") << 0;
        // -4294967295 would cut to 1; held, any negative size gives 0.
        QTest::newRow("-4294967295 is no 1") << QByteArray("-4294967295") << 0;
        QTest::newRow("no number") << QByteArray("lots") << 0;
    }
    void arraySizesHeldToTheCapacity()
    {
        QFETCH(QByteArray, size);
        QFETCH(int, count);
        QFile file(dir.filePath("config.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Only item 1 exists, yet the expected count follows the stored size (clamped), not the
        // items present: the row "4" expects 4.
        file.write("[Number]\nList\\1\\Item=a\nList\\size=" + size + "\n");
        file.close();
        auto settings = openConfigGroupForReading("Number");
        QVERIFY(settings);
        settings->beginReadArray("List");
        // storedArraySize is called with the array already begun, and endArray closes it before
        // settings goes out of scope.
        QCOMPARE(storedArraySize(*settings, 255), count);
        settings->endArray();
    }
};

QTEST_MAIN(TestStoredNumbers)
#include "tst_storednumbers.moc"
