/*
 * Checks the global command table and the starting values of the shared globals in globalobject.h,
 * without a GUI. The table maps names to two-digit upper-case hex codes. The tests pin its size, a
 * sample of codes and exact-case lookup. The first slot reads the globals before anything in this
 * process changes them, so it must stay first.
 */
#include "globalobject.h"

#include <QtTest>

class TestCommandTable : public QObject
{
    Q_OBJECT
private slots:
    // Must run before anything touches the selection.
    void stateBeforeAnySelection()
    {
        // Starts with the single address "11" selected and output list [1].
        QCOMPARE(selectedAddresses, QStringList{"11"});
        QCOMPARE(matrixOutputList, QList<int>{1});
        QVERIFY(appPath.isEmpty());
        QVERIFY(!portOpen && !networkMode && !videoMatrixEnabled && !rgbMatrixEnabled);
        QCOMPARE(portStatusText, QString("Closed"));
        QCOMPARE(userTypeText, QString("User"));
        QCOMPARE(userName, QString("Tilemind"));
        QCOMPARE(userImage, QString(":/images/staticfile/images/logo.jpg"));
        QCOMPARE(fontFamily, QString("Microsoft YaHei"));
        QCOMPARE(fontSize, 9);
        QCOMPARE(appLocale.language(), QLocale::English);
    }

    void holdsEveryName()
    {
        // Adding or removing any entry changes this count.
        QCOMPARE(commandTable.size(), 140);
        for (auto it = commandTable.cbegin(); it != commandTable.cend(); ++it) {
            // Every value is exactly two upper-case hex digits; the failing key is printed.
            QVERIFY2(QRegularExpression("^[0-9A-F]{2}$").match(it.value()).hasMatch(), qPrintable(it.key()));
        }
    }

    void codes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        // Codes repeat across names (01 for pow_on, vga, versonnum, 4k and 10bit), so a code alone
        // does not identify a name.
        const struct
        {
            const char *name;
            const char *code;
        } cases[] = {
            {"on_off", "10"}, {"pow_on", "01"}, {"pow_off", "00"}, {"chan_Selec", "20"},
            {"vga", "01"}, {"video2", "06"}, {"back_light_aj", "50"}, {"back_light_aj_1", "7C"},
            {"plan_save", "59"}, {"plan_transfer", "5A"}, {"version", "5F"}, {"logo_model", "EF"},
            {"Different_adjust", "F3"}, {"ver_size_adjust1", "FB"}, {"package_updated", "FF"},
            {"boot_play_mode", "20"}, {"get_address", "00"}, {"address_set", "67"}, {"vir_control", "EB"},
            {"splicing_patterns", "FC"}, {"R", "6B"}, {"G", "6C"}, {"B", "6D"},
            {"picture_model", "23"}, {"video_model", "22"}, {"deg3", "27"}, {"vrigth", "04"},
            {"vpaly", "0A"}, {"versonnum", "01"}, {"vvolup", "10"}, {"vmute", "0F"}, {"2k", "00"}, {"4k", "01"},
            {"8bit", "00"}, {"10bit", "01"}, {"manual", "03"},
        };
        for (const auto &c : cases)
            QTest::newRow(c.name) << QString(c.name) << QString(c.code);
    }
    void codes()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        // value() returns an empty string for a missing name, so an absent entry fails here as a
        // mismatch.
        QCOMPARE(commandTable.value(name), code);
    }

    void namesAreCaseSensitive()
    {
        // Each differs from a key above only in case or letter order, and none of them may match.
        for (const char *name : {"ON_OFF", "chan_selec", "different_adjust", "vright", "vplay", "r", "Pow_on"})
            QVERIFY2(!commandTable.contains(name), name);
    }
};

QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
