#include "configfile.h"
#include "globalobject.h"

#include <QTemporaryDir>
#include <QtTest>

// The settings conventions, on real files in a temporary directory.
class TestConfigFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString iniPath() const { return dir.path() + "/config.ini"; }
    void writeIni(const QByteArray &text)
    {
        QFile f(iniPath());
        QVERIFY(f.open(QFile::WriteOnly | QFile::Truncate));
        f.write(text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        appPath = dir.path();
    }
    void cleanup()
    {
        QFile::remove(iniPath());
        QDir(iniPath()).removeRecursively();
    }

    void pathFollowsTheApplicationDirectory()
    {
        QCOMPARE(configFilePath(), dir.path() + "/config.ini");
        const QString saved = appPath;
        appPath.clear();
        QCOMPARE(configFilePath(), QCoreApplication::applicationDirPath() + "/config.ini");
        appPath = saved;
    }

    void fileExistsOnlyForRegularFiles()
    {
        QVERIFY(!fileExists(iniPath()));
        QVERIFY(QDir().mkpath(iniPath()));
        QVERIFY(!fileExists(iniPath()));
        QDir(iniPath()).removeRecursively();
        writeIni("");
        QVERIFY(fileExists(iniPath()));
    }

    void readerKeepsDefaultsWithoutFileOrGroup()
    {
        QVERIFY(!openConfigGroupForReading("PortConfig"));
        QVERIFY(!QFile::exists(iniPath())); // reading never creates the file

        QVERIFY(QDir().mkpath(iniPath()));
        QVERIFY(!openConfigGroupForReading("PortConfig"));
        QDir(iniPath()).removeRecursively();

        writeIni("[MainSetting]\nRow=3\n");
        QVERIFY(!openConfigGroupForReading("PortConfig"));
        QVERIFY(!openConfigGroupForReading("mainsetting")); // group names match exactly
        QVERIFY(openConfigGroupForReading("MainSetting"));
    }

    void missingKeysReadAsZeroFalseOrEmpty()
    {
        writeIni("[PortConfig]\nBaud=9600\n");
        auto settings = openConfigGroupForReading("PortConfig");
        QVERIFY(settings);
        QCOMPARE(settings->value("Baud").toInt(), 9600);
        QCOMPARE(settings->value("TcpPort").toInt(), 0);
        QCOMPARE(settings->value("AutoOpen").toBool(), false);
        QCOMPARE(settings->value("Addr").toString(), QString());
    }

    void groupRoundTripWithArrays()
    {
        {
            auto settings = openConfigGroupForWriting("PortConfig");
            settings->setValue("ConMethod", true);
            settings->setValue("Addr", QString::fromUtf8("\u5c4f\u5e55 192.168.0.7"));
            settings->beginWriteArray("ComList");
            for (int i = 0; i < 3; ++i) {
                settings->setArrayIndex(i);
                settings->setValue("Com", QStringLiteral("/dev/ttyUSB%1").arg(i));
            }
            settings->endArray();
        }
        {
            auto settings = openConfigGroupForWriting("PortConfig");
            settings->beginWriteArray("ComList");
            settings->setArrayIndex(0);
            settings->setValue("Com", "/dev/ttyS0");
            settings->endArray();
        }
        auto settings = openConfigGroupForReading("PortConfig");
        QVERIFY(settings);
        QCOMPARE(settings->value("ConMethod").toBool(), true);
        QCOMPARE(settings->value("Addr").toString(), QString::fromUtf8("\u5c4f\u5e55 192.168.0.7"));
        const int count = settings->beginReadArray("ComList");
        QCOMPARE(count, 1);
        settings->setArrayIndex(0);
        QCOMPARE(settings->value("Com").toString(), QString("/dev/ttyS0"));
        settings->endArray();
    }

    void groupsStayApart()
    {
        openConfigGroupForWriting("About")->setValue("Update", 1);
        openConfigGroupForWriting("PortConfig")->setValue("Update", 2);
        QCOMPARE(openConfigGroupForReading("About")->value("Update").toInt(), 1);
        QCOMPARE(openConfigGroupForReading("PortConfig")->value("Update").toInt(), 2);
    }

    void generalAccessorsUseUtf8()
    {
        writeConfigValue("About", "Name", QString::fromUtf8("\u62fc\u63a5"));
        QCOMPARE(readConfigValue("About", "Name"), QString::fromUtf8("\u62fc\u63a5"));
        QCOMPARE(readConfigValue("About", "Missing"), QString());
    }
};

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
