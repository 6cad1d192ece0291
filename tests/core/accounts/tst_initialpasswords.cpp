/*
 * Checks the install script that draws the initial passwords and the functions that read them
 * back. runScript runs make-initial-passwords.sh on a directory, and each test then points appPath
 * at that directory, so initialPasswordsPath, readInitialPasswords, userLevelPasswordHash and
 * isUserLevelPassword read the file written there. fileForm feeds hand-written files through a
 * data table to show which forms yield the four passwords and which yield nothing. Each test sets
 * appPath itself, and cleanup clears it after every test, so no later read reaches a temporary
 * directory that has already been removed.
 */
#include "globalobject.h"
#include "initialpasswords.h"
#include "passwordhash.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The installation's initial passwords: what the install step writes and what
// the program accepts.
class TestInitialPasswords : public QObject
{
    Q_OBJECT
private:
    // Returns the script's standard output, or "<failed: …>" carrying its standard error when it
    // runs longer than 10 s or exits non-zero. The tests can then compare or print the text either
    // way.
    static QString runScript(const QString &dir)
    {
        QProcess script;
        script.start("bash", {QStringLiteral(SCRIPTS_DIR "/make-initial-passwords.sh"), dir});
        if (!script.waitForFinished(10000) || script.exitCode() != 0)
            return QStringLiteral("<failed: %1>").arg(QString::fromLocal8Bit(script.readAllStandardError()));
        return QString::fromLocal8Bit(script.readAllStandardOutput());
    }

private slots:
    // Runs after every test function, after its QTemporaryDir is gone, so appPath never keeps
    // pointing at a deleted directory.
    void cleanup() { appPath.clear(); }

    void installStepWritesThemOnceForTheOwnerOnly()
    {
        QTemporaryDir dir;
        // The app directory does not exist yet, so the script has to create it.
        const QString app = dir.filePath("app");
        const QString file = app + "/initial-passwords";
        const QString said = runScript(app);
        // The script's single output line names the file it wrote, never a password: the
        // user-level one, 000890-style, is checked below not to appear.
        QVERIFY2(said.contains(file), qPrintable(said));
        QCOMPARE(said.count('\n'), 1);
        // The mode is owner read/write only; Qt reports the same two bits again as
        // ReadUser/WriteUser because the test's user owns the file.
        QCOMPARE(QFile(file).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        appPath = app;
        QCOMPARE(initialPasswordsPath(), file);
        const QStringList passwords = readInitialPasswords();
        QCOMPARE(passwords.size(), 4);
        // The passwords are 4, 5, 6 and 5 characters long, matching the lengths of the fixture's
        // 0123, 04567, 000890 and 13579.
        QCOMPARE(passwords.at(0).size(), 4);
        QCOMPARE(passwords.at(1).size(), 5);
        QCOMPARE(passwords.at(2).size(), 6);
        QCOMPARE(passwords.at(3).size(), 5);
        QVERIFY(!said.contains(passwords.at(2)));

        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray before = written.readAll();
        // A second run prints nothing, and the file's bytes, re-read from the start of the handle
        // still open, stay as they were: the script does not redraw.
        QCOMPARE(runScript(app), QString());
        QVERIFY(written.seek(0));
        QCOMPARE(written.readAll(), before);
    }

    // Two installations never get the same passwords.
    void everyInstallationDrawsItsOwn()
    {
        QTemporaryDir dir;
        QStringList drawn;
        for (const QString name : {"a", "b", "c"}) {
            runScript(dir.filePath(name));
            appPath = dir.filePath(name);
            drawn << readInitialPasswords().join(',');
        }
        // The set drops duplicates, so a size of 3 means all three installations drew different
        // lists.
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), 3);
    }

    // Only files of exactly four distinct digit lines of lengths 4, 5, 6 and 5 give the list. CRLF
    // and a missing last newline are tolerated; any other deviation yields an empty list, never a
    // partial one.
    void fileForm_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("passwords");
        const QStringList good = {"0123", "04567", "000890", "13579"};
        QTest::newRow("four lines") << QByteArray("0123\n04567\n000890\n13579\n") << good;
        QTest::newRow("no last newline") << QByteArray("0123\n04567\n000890\n13579") << good;
        QTest::newRow("windows line ends") << QByteArray("0123\r\n04567\r\n000890\r\n13579\r\n") << good;
        QTest::newRow("three lines") << QByteArray("0123\n04567\n000890\n") << QStringList();
        QTest::newRow("five lines") << QByteArray("0123\n04567\n000890\n13579\n24680\n") << QStringList();
        QTest::newRow("empty line") << QByteArray("0123\n\n000890\n13579\n") << QStringList();
        QTest::newRow("wrong length") << QByteArray("01234\n04567\n000890\n13579\n") << QStringList();
        QTest::newRow("letters") << QByteArray("0123\n0456a\n000890\n13579\n") << QStringList();
        QTest::newRow("blank in a line") << QByteArray("0123\n04567\n000890\n1357 \n") << QStringList();
        QTest::newRow("repeated") << QByteArray("0123\n04567\n000890\n04567\n") << QStringList();
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }
    void fileForm()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, passwords);
        QTemporaryDir dir;
        appPath = dir.path();
        QFile file(initialPasswordsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(readInitialPasswords(), passwords);
        // The hash is of the third line, so it matches 000890 only when the whole file is
        // accepted.
        const QString userLevel = userLevelPasswordHash();
        QCOMPARE(passwordMatches(userLevel, "000890"), !passwords.isEmpty());
        // The check a login makes, reading the file only then.
        QCOMPARE(isUserLevelPassword("000890"), !passwords.isEmpty());
        // A prefix, a longer text and an empty text never count as the user-level password,
        // whether or not the file was accepted.
        QVERIFY(!isUserLevelPassword("00089"));
        QVERIFY(!isUserLevelPassword("0008900"));
        QVERIFY(!isUserLevelPassword(""));
    }

    // Without the file, every reader gives nothing rather than failing.
    void missingFileGivesNothing()
    {
        QTemporaryDir dir;
        appPath = dir.path();
        QVERIFY(readInitialPasswords().isEmpty());
        QVERIFY(userLevelPasswordHash().isEmpty());
        QVERIFY(!isUserLevelPassword("000890"));
    }
};

QTEST_GUILESS_MAIN(TestInitialPasswords)
#include "tst_initialpasswords.moc"
