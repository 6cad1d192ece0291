/*
 * Checks the serial port scan that start-up begins before any window exists. startPortScan runs a
 * scanner on another thread, and the first PortSettingWindows collects its result to fill its
 * boxes, unless config.ini already holds a stored list. init deletes config.ini and points appPath
 * at a temporary directory, so each row starts with no stored settings.
 */
#include "globalobject.h"
#include "portscan.h"
#include "portsettingwindows.h"

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {
// Unlike a fatal lookup, a missing box simply yields an empty list, which then fails the compare.
QStringList items(const QWidget &window, const char *name)
{
    const auto *box = window.findChild<QComboBox *>(QLatin1String(name));
    QStringList texts;
    for (int i = 0; box && i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
} // namespace

// The serial port scan begun before the windows, as start-up begins it, and
// the port window that collects it.
class TestPortScan : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

private slots:
    void init()
    {
        QFile::remove(dir.filePath(QStringLiteral("config.ini")));
        appPath = dir.path();
    }

    void portWindowListsTheEarlyScan_data()
    {
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("ports found, sorted") << QStringList{"/dev/ttyUSB3", "/dev/ttyACM0", "/dev/ttyS1"}
                                             << QStringList{}
                                             << QStringList{"/dev/ttyACM0", "/dev/ttyS1", "/dev/ttyUSB3"};
        // An empty scan falls back to the two default device names that firstStartPortNames
        // supplies.
        QTest::newRow("no port found") << QStringList{} << QStringList{}
                                       << QStringList{"/dev/ttyUSB0", "/dev/ttyS0"};
        QTest::newRow("a stored list wins") << QStringList{"/dev/ttyUSB3"} << QStringList{"COM2", "COM1"}
                                            << QStringList{"COM2", "COM1"};
    }
    void portWindowListsTheEarlyScan()
    {
        QFETCH(QStringList, found);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, listed);
        if (!stored.isEmpty()) {
            QSettings ini(dir.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("PortConfig"));
            ini.beginWriteArray(QStringLiteral("ComList"));
            for (int i = 0; i < stored.size(); ++i) {
                ini.setArrayIndex(i);
                ini.setValue(QStringLiteral("Com"), stored.at(i));
            }
            ini.endArray();
            ini.endGroup();
        }

        // Atomic because the scanner writes it on its own thread while the test reads it here.
        std::atomic<QThread *> scanThread{nullptr};
        startPortScan([&scanThread, found] {
            scanThread = QThread::currentThread();
            return found;
        });
        {
            PortSettingWindows window;
            for (const char *box : {"lcd_port_cb", "video_cb", "rvd_cb"})
                QCOMPARE(items(window, box), listed);
        }
        // The injected scanner did run, and it ran off the test's thread.
        QVERIFY(scanThread.load() != nullptr);
        QVERIFY(scanThread.load() != QThread::currentThread());

        // The early scan is collected once; a later window lists the ports itself.
        QFile::remove(dir.filePath(QStringLiteral("config.ini")));
        PortSettingWindows later;
        // The later window shows the machine's real ports, not the injected list, so it did not
        // pick up the early result a second time.
        QCOMPARE(items(later, "lcd_port_cb"), firstStartPortNames(systemPortNames()));
    }

    void earlyScanFindsWhatTheWindowWouldFind()
    {
        // Without an argument, the early scan uses the system scan, so the collected result
        // matches a direct scan.
        startPortScan();
        QCOMPARE(collectPortScan(), systemPortNames());
        // Nothing begun: the caller's own scan.
        QCOMPARE(collectPortScan(), systemPortNames());
    }
};

QTEST_MAIN(TestPortScan)
#include "tst_portscan.moc"
