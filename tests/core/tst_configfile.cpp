#include "configfile.h"
#include "globalobject.h"
#include "warningcapture.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

namespace {
// The eleven groups one close may write, one settings object each.
const QStringList everyGroup = {"MainSetting",    "PortConfig", "MatrixConfig", "MatrixProtocolConfig",
                                "About",          "Addr",       "AlienSetting", "EdgeSetting",
                                "PictureSetting", "TimingConfig", "FontSetting"};

// Ways a config.ini cannot be written. The first two stop root as well; the
// others rest on permission bits, which root passes.
enum class Unwritable {
    FolderNamedConfigIni,
    FolderIsARegularFile,
    ReadOnlyFile,
    DamagedReadOnlyFile,
    ReadOnlyFolder,
    ReadOnlyFolderAndFile,
};

// Lines QSettings cannot parse: it reads what it can and writes the file anew.
const QByteArray damagedIni("[About\nUpCheck=\"\n=\n[[]]\x01\xff");
} // namespace
Q_DECLARE_METATYPE(Unwritable)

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

    // An installation folder of its own, for the cases that change the folder.
    QString folder() const { return dir.path() + "/install"; }
    QString folderIni() const { return folder() + "/config.ini"; }
    static QFileDevice::Permissions readOnly()
    {
        return QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOwner
               | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    }
    static QFileDevice::Permissions writable() { return readOnly() | QFileDevice::WriteOwner; }
    void putFolderIni(const QByteArray &text = "[About]\nUpCheck=0\n")
    {
        QFile file(folderIni());
        if (file.open(QFile::WriteOnly | QFile::Truncate))
            file.write(text);
    }
    void makeUnwritable(Unwritable how)
    {
        makeWritable(how);
        appPath = folder();
        switch (how) {
        case Unwritable::FolderNamedConfigIni:
            QFile::remove(folderIni());
            QDir().mkpath(folderIni());
            break;
        case Unwritable::FolderIsARegularFile: {
            QDir(folder()).removeRecursively();
            QFile file(folder());
            file.open(QFile::WriteOnly);
            break;
        }
        case Unwritable::ReadOnlyFile:
            putFolderIni();
            QFile::setPermissions(folderIni(), readOnly());
            break;
        case Unwritable::DamagedReadOnlyFile:
            putFolderIni(damagedIni);
            QFile::setPermissions(folderIni(), readOnly());
            break;
        case Unwritable::ReadOnlyFolder:
            QFile::remove(folderIni());
            QFile::setPermissions(folder(), readOnly());
            break;
        case Unwritable::ReadOnlyFolderAndFile:
            putFolderIni();
            QFile::setPermissions(folder(), readOnly());
            break;
        }
    }
    void makeWritable(Unwritable how)
    {
        if (how == Unwritable::FolderIsARegularFile)
            QFile::remove(folder());
        QDir().mkpath(folder());
        QFile::setPermissions(folder(), writable());
        QFile::setPermissions(folderIni(), writable());
        if (how == Unwritable::FolderNamedConfigIni)
            QDir(folderIni()).removeRecursively();
    }
    // Root writes through permission bits.
    bool stillWritable() const
    {
        QFile file(folderIni());
        if (file.exists() && !file.open(QFile::ReadWrite))
            return false;
        QTemporaryFile beside(folderIni());
        return beside.open();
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
        makeWritable(Unwritable::FolderIsARegularFile);
        makeWritable(Unwritable::FolderNamedConfigIni);
        QDir(folder()).removeRecursively();
        appPath = dir.path();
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

    // A close writes every open window's group through its own settings
    // object: an unwritable file is said once, naming it and why, and said
    // again only after a write to it has succeeded in between.
    void unwritableFileIsSaidOnce_data()
    {
        QTest::addColumn<Unwritable>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("config.ini is a folder") << Unwritable::FolderNamedConfigIni << "Is a directory";
        QTest::newRow("its folder is a regular file") << Unwritable::FolderIsARegularFile << "Not a directory";
        QTest::newRow("read-only file") << Unwritable::ReadOnlyFile << "the file is read-only";
        QTest::newRow("damaged read-only file") << Unwritable::DamagedReadOnlyFile << "the file is read-only";
        QTest::newRow("read-only folder, no file yet") << Unwritable::ReadOnlyFolder << "its folder is read-only";
        QTest::newRow("read-only folder with the file") << Unwritable::ReadOnlyFolderAndFile
                                                        << "its folder is read-only";
    }
    void unwritableFileIsSaidOnce()
    {
        QFETCH(Unwritable, how);
        QFETCH(QString, reason);
        // What was said is kept per file: each row begins after a good write.
        makeWritable(how);
        appPath = folder();
        openConfigGroupForWriting("About")->setValue("Closed", 0);
        makeUnwritable(how);
        if (stillWritable())
            QSKIP("permission bits do not stop this user's writes");
        const QString warning =
            QStringLiteral("Settings not saved: %1 cannot be written (%2)").arg(folderIni(), reason);

        WarningCapture capture("Settings not saved");
        for (const QString &group : everyGroup)
            openConfigGroupForWriting(group)->setValue("Closed", 1);
        QCOMPARE(capture.warnings, QStringList{warning});

        makeWritable(how);
        openConfigGroupForWriting("About")->setValue("Closed", 2);
        QCOMPARE(capture.warnings.size(), 1);
        QCOMPARE(openConfigGroupForReading("About")->value("Closed").toInt(), 2);

        makeUnwritable(how);
        writeConfigValue("About", "Name", "x");
        openConfigGroupForWriting("About")->setValue("Closed", 3);
        QCOMPARE(capture.warnings, (QStringList{warning, warning}));
    }

    // Files that QSettings writes after all say nothing: a damaged one is read
    // as far as it goes and written anew.
    void writableFileSaysNothing_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no file yet") << QByteArray();
        QTest::newRow("a damaged file") << damagedIni;
        QTest::newRow("a good file") << QByteArray("[About]\nUpCheck=2\n");
    }
    void writableFileSaysNothing()
    {
        QFETCH(QByteArray, before);
        if (!before.isEmpty())
            writeIni(before);
        WarningCapture capture("Settings not saved");
        for (const QString &group : everyGroup)
            openConfigGroupForWriting(group)->setValue("Closed", 1);
        QVERIFY2(capture.warnings.isEmpty(), qPrintable(capture.warnings.join('\n')));
        QCOMPARE(openConfigGroupForReading("FontSetting")->value("Closed").toInt(), 1);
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
