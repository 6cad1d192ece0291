#include "configfile.h"
#include "filenodes.h"
#include "globalobject.h"
#include "unprivileged.h"
#include "warningcapture.h"
#include "watchdog.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>


namespace {
// The eleven groups one close may write, one settings object each.
const QStringList everyGroup = {"MainSetting",    "PortConfig", "MatrixConfig", "MatrixProtocolConfig",
                                "About",          "Addr",       "AlienSetting", "EdgeSetting",
                                "PictureSetting", "TimingConfig", "FontSetting"};

// Ways a config.ini cannot be written. The first two stop root as well; the
// others rest on permission bits, which root passes: as root they run as an
// unprivileged user.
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

// What may stand where config.ini should be, other than a regular file.
enum class Node { Fifo, Device, Socket, LinkToItself };

// Makes a node of the kind at the path; false where the system refuses it.
bool makeNode(Node kind, const QString &path)
{
    switch (kind) {
    case Node::Fifo:
        return makeFifo(path);
    case Node::Device:
        return makeNullDevice(path);
    case Node::Socket:
        return makeSocket(path);
    case Node::LinkToItself:
        return QFile::link(QStringLiteral("config.ini"), path);
    }
    return false;
}
} // namespace
Q_DECLARE_METATYPE(Unwritable)
Q_DECLARE_METATYPE(Node)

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

    // What a close writes: every group, each through its own settings object,
    // where the file takes them at all.
    static void closeEveryGroup(int value)
    {
        for (const QString &group : everyGroup)
            if (const auto settings = openConfigGroupForWriting(group))
                settings->setValue("Closed", value);
    }
    // As the unprivileged user nothing passes the permission bits: there a
    // write that gets through fails the case rather than skipping it.
    void checkUnwritableFileIsSaidOnce(Unwritable how, const QString &reason, bool bitsMustStop)
    {
        // What was said is kept per file: each row begins after a good write.
        makeWritable(how);
        appPath = folder();
        openConfigGroupForWriting("About")->setValue("Closed", 0);
        makeUnwritable(how);
        if (stillWritable()) {
            if (bitsMustStop)
                QFAIL("permission bits do not stop the unprivileged user's writes");
            QSKIP("permission bits do not stop this user's writes");
        }
        const QString warning =
            QStringLiteral("Settings not saved: %1 cannot be written (%2)").arg(folderIni(), reason);

        WarningCapture capture("Settings not saved");
        closeEveryGroup(1);
        QCOMPARE(capture.warnings, QStringList{warning});

        makeWritable(how);
        openConfigGroupForWriting("About")->setValue("Closed", 2);
        QCOMPARE(capture.warnings.size(), 1);
        QCOMPARE(openConfigGroupForReading("About")->value("Closed").toInt(), 2);

        makeUnwritable(how);
        if (const auto settings = openConfigGroupForWriting("About"))
            settings->setValue("Closed", 3);
        QCOMPARE(capture.warnings, (QStringList{warning, warning}));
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

    void configFileExistsOnlyAsARegularFile()
    {
        QVERIFY(!configFileExists());
        QVERIFY(QDir().mkpath(iniPath()));
        QVERIFY(!configFileExists());
        QDir(iniPath()).removeRecursively();
        writeIni("");
        QVERIFY(configFileExists());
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
        QTest::addColumn<bool>("byPermissionBits");
        QTest::newRow("config.ini is a folder") << Unwritable::FolderNamedConfigIni << "a folder has taken its place"
                                                << false;
        QTest::newRow("its folder is a regular file") << Unwritable::FolderIsARegularFile << "Not a directory"
                                                      << false;
        QTest::newRow("read-only file") << Unwritable::ReadOnlyFile << "the file is read-only" << true;
        QTest::newRow("damaged read-only file") << Unwritable::DamagedReadOnlyFile << "the file is read-only"
                                                << true;
        QTest::newRow("read-only folder, no file yet") << Unwritable::ReadOnlyFolder << "its folder is read-only"
                                                       << true;
        QTest::newRow("read-only folder with the file") << Unwritable::ReadOnlyFolderAndFile
                                                        << "its folder is read-only" << true;
    }
    void unwritableFileIsSaidOnce()
    {
        QFETCH(Unwritable, how);
        QFETCH(QString, reason);
        QFETCH(bool, byPermissionBits);
        if (byPermissionBits) {
            if (const auto user = unprivilegedUserForRoot()) {
                QVERIFY2(passesAsUser(*user), "the case failed as the unprivileged user");
                return;
            }
        }
        checkUnwritableFileIsSaidOnce(how, reason, byPermissionBits && runningAsUnprivilegedUser());
    }

    // A FIFO, a device, a socket or an unresolvable link where config.ini
    // should be, itself or at the end of a link: reading keeps the defaults
    // without opening it (a FIFO would block), and a close writes nothing,
    // replaces nothing and says so once.
    void nodeThatIsNoRegularFileIsLeftAlone_data()
    {
        QTest::addColumn<Node>("kind");
        QTest::addColumn<bool>("throughALink");
        QTest::addColumn<QString>("reason");
        const QString notRegular = QStringLiteral("it is not a regular file");
        QTest::newRow("a FIFO") << Node::Fifo << false << notRegular;
        QTest::newRow("a device") << Node::Device << false << notRegular;
        QTest::newRow("a socket") << Node::Socket << false << notRegular;
        QTest::newRow("a link to a FIFO") << Node::Fifo << true << notRegular;
        QTest::newRow("a link to a device") << Node::Device << true << notRegular;
        QTest::newRow("a link to itself") << Node::LinkToItself << false
                                          << QStringLiteral("Too many levels of symbolic links");
    }
    void nodeThatIsNoRegularFileIsLeftAlone()
    {
        QFETCH(Node, kind);
        QFETCH(bool, throughALink);
        QFETCH(QString, reason);
        QVERIFY(QDir().mkpath(folder()));
        appPath = folder();
        // What was said is kept per file: each row begins after a good write.
        closeEveryGroup(0);
        QVERIFY(QFile::remove(folderIni()));
        const QString node = throughALink ? folder() + "/node" : folderIni();
        if (!makeNode(kind, node))
            QSKIP("the system refuses to make this node here");
        if (throughALink)
            QVERIFY(QFile::link("node", folderIni()));
        const NodeIdentity itself = nodeIdentity(folderIni(), false);
        const NodeIdentity target = nodeIdentity(folderIni(), true);
        const QStringList entries = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        const Watchdog guard("reading and writing beside a node that is no file", 60);
        WarningCapture capture("Settings not saved");
        QVERIFY(!openConfigGroupForReading("MainSetting"));
        closeEveryGroup(1);
        QVERIFY(!openConfigGroupForWriting("About"));
        QVERIFY(nodeIdentity(folderIni(), false) == itself);
        QVERIFY(nodeIdentity(folderIni(), true) == target);
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
        QCOMPARE(capture.warnings,
                 QStringList{QStringLiteral("Settings not saved: %1 cannot be written (%2)").arg(folderIni(), reason)});
        // The writer has nothing to write to.
        QVERIFY(!openConfigGroupForWriting("About"));
        QCOMPARE(capture.warnings.size(), 1);
    }

    // Through a link the file it leads to is read and written, and the link
    // stays; one that leads to no file yet gets it made.
    void linkToARegularFileKeepsWorking_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("a link to a file") << true;
        QTest::newRow("a link to a file not made yet") << false;
    }
    void linkToARegularFileKeepsWorking()
    {
        QFETCH(bool, fileThere);
        QVERIFY(QDir().mkpath(folder() + "/kept"));
        appPath = folder();
        const QString target = folder() + "/kept/settings.ini";
        if (fileThere) {
            QFile file(target);
            QVERIFY(file.open(QFile::WriteOnly));
            file.write("[About]\nUpCheck=2\n");
        }
        QVERIFY(QFile::link("kept/settings.ini", folderIni()));

        WarningCapture capture("Settings not saved");
        if (fileThere)
            QCOMPARE(openConfigGroupForReading("About")->value("UpCheck").toInt(), 2);
        closeEveryGroup(1);
        QVERIFY2(capture.warnings.isEmpty(), qPrintable(capture.warnings.join('\n')));
        QCOMPARE(QFileInfo(folderIni()).symLinkTarget(), target);
        QVERIFY(QFileInfo(target).isFile());
        QCOMPARE(QSettings(target, QSettings::IniFormat).value("FontSetting/Closed").toInt(), 1);
        QCOMPARE(openConfigGroupForReading("About")->value("Closed").toInt(), 1);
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
        closeEveryGroup(1);
        QVERIFY2(capture.warnings.isEmpty(), qPrintable(capture.warnings.join('\n')));
        QCOMPARE(openConfigGroupForReading("FontSetting")->value("Closed").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
