/*
 * Tests the about dialog: its form texts and layout, how its "upCheck" box is read from and saved
 * to the About group of config.ini, and which processor queries its two buttons emit. Each test
 * gets a fresh temporary directory as appPath in init, so config.ini starts absent. cleanup
 * restores the shared globals (appPath, selectedAddresses, portOpen, networkMode) that the frame
 * test changes. The last test wires the dialog's processorQuery signal to the global splice link
 * and compares the bytes a local TCP receiver gets.
 */
#include "aboutdialog.h"
#include "communication.h"
#include "globalobject.h"
#include "receivers.h"
#include "toolwindowcheck.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Sends the dialog's queries on the processor's link the way the main window
// connects them: one frame for the selected range, 50 ms after each frame.
void sendQueriesOnSpliceLink(AboutDialog *dialog)
{
    QObject::connect(dialog, &AboutDialog::processorQuery, [](const QString &command, const QString &data) {
        spliceLink->sendCommandList(spliceLink->buildSpliceCommand(command, data, false, 0), 50, false);
    });
}

QCheckBox *upBox(AboutDialog &dialog)
{
    // findChild returns null when no child has this name, and the callers dereference the result
    // directly.
    return dialog.findChild<QCheckBox *>("upCheck");
}

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT
private:
    // Held by pointer so init can replace it before each test; the directory being replaced is
    // deleted with whatever the test left in it.
    std::unique_ptr<QTemporaryDir> dir;

    void writeConfig(const QByteArray &content)
    {
        QFile file(dir->filePath("config.ini"));
        // A failing QVERIFY here only returns from this helper; the calling test is marked failed
        // but goes on running.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void init()
    {
        // A new directory per test, so no config.ini written by one test is seen by the next.
        dir.reset(new QTemporaryDir);
        appPath = dir->path();
    }
    void cleanup()
    {
        appPath.clear();
        // Puts back the one-unit selection that queriesReachTheProcessor replaces.
        selectedAddresses = QStringList{"11"};
        portOpen = false;
        networkMode = false;
    }

    void window_data()
    {
        addToolWindowColumns();
        QTest::newRow("about") << WindowFactory([] { return new AboutDialog; }) << QSize(269, 223) << "label_title_2"
                               << "About" << "AboutDialog" << true;
    }
    void window() { checkToolWindow(); }

    void formTexts()
    {
        AboutDialog dialog;
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString("Tilemind"));
        QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(), QString("Version 2.7.8"));
        QCOMPARE(dialog.findChild<QPushButton *>("look_pbtn")->text(), QString("Version"));
        QCOMPARE(dialog.findChild<QPushButton *>("time_pbtn")->text(), QString("RunTime"));
        QCOMPARE(upBox(dialog)->text(), QString("Up"));
    }

    // The title strip keeps its height, and the box and both query buttons
    // lie in the main area below it, the box above the buttons.
    void everyControlLiesInTheMainArea()
    {
        AboutDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.findChild<QWidget *>("widget_title")->height(), 28);
        auto *main = dialog.findChild<QWidget *>("widget_main");
        for (const char *name : {"upCheck", "time_pbtn", "look_pbtn"}) {
            auto *control = dialog.findChild<QWidget *>(name);
            // mapTo(main, QPoint()) gives the control's top-left in main's coordinates, so the
            // check holds even for controls nested in layouts inside main.
            QVERIFY2(main->rect().contains(QRect(control->mapTo(main, QPoint()), control->size())), name);
        }
        // geometry() is relative to the parent widget, so this comparison needs the box and the
        // button to share one.
        QVERIFY(upBox(dialog)->geometry().bottom() < dialog.findChild<QWidget *>("look_pbtn")->geometry().top());
    }

    void readsTheUpSetting_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("up");
        QTest::newRow("no file") << QByteArray() << false;
        // Only 2 (Qt::Checked) counts as ticked; 1 is Qt::PartiallyChecked's value and reads as
        // clear.
        QTest::newRow("ticked") << QByteArray("[About]\nUpCheck=2\n") << true;
        QTest::newRow("clear") << QByteArray("[About]\nUpCheck=0\n") << false;
        QTest::newRow("partly ticked") << QByteArray("[About]\nUpCheck=1\n") << false;
        QTest::newRow("group without key") << QByteArray("[About]\nOther=2\n") << false;
        QTest::newRow("other group") << QByteArray("[MainSetting]\nUpCheck=2\n") << false;
    }
    void readsTheUpSetting()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, up);
        // The "no file" row writes nothing, so config.ini stays absent.
        if (!config.isEmpty())
            writeConfig(config);
        AboutDialog dialog;
        QCOMPARE(upBox(dialog)->isChecked(), up);
        QCOMPARE(dialog.upStatus(), up);
    }

    void configDirectoryCountsAsNoFile()
    {
        // A directory occupies the file's name, and the dialog must read it as no setting.
        QVERIFY(QDir(dir->path()).mkdir("config.ini"));
        AboutDialog dialog;
        QVERIFY(!dialog.upStatus());
    }

    // The flag follows the box at once; the group is written only on close.
    void tickingTakesEffectAndClosingSavesIt()
    {
        {
            AboutDialog dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(upBox(dialog), Qt::LeftButton);
            QVERIFY(dialog.upStatus());
            // Ticking alone writes nothing to disk.
            QVERIFY(!QFile::exists(dir->filePath("config.ini")));
            QTest::mouseClick(dialog.findChild<QPushButton *>("close_pbtn"), Qt::LeftButton);
            QVERIFY(dialog.isHidden());
        }
        // The dialog has been destroyed by this point; 2 is Qt::Checked, stored as an integer.
        QCOMPARE(QSettings(dir->filePath("config.ini"), QSettings::IniFormat).value("About/UpCheck"), QVariant(2));
        {
            AboutDialog dialog;
            QVERIFY(dialog.upStatus());
            dialog.show();
            QTest::mouseClick(upBox(dialog), Qt::LeftButton);
            QVERIFY(!dialog.upStatus());
            // Closing through close() rather than the button; the 0 read below shows this path
            // saves too.
            dialog.close();
        }
        QCOMPARE(QSettings(dir->filePath("config.ini"), QSettings::IniFormat).value("About/UpCheck"), QVariant(0));
    }

    void escapeHidesWithoutSaving()
    {
        AboutDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(upBox(dialog), Qt::LeftButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isHidden());
        // Escape hides the dialog, but no file appears, so that path does not save.
        QVERIFY(!QFile::exists(dir->filePath("config.ini")));
    }

    void queries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("data");
        // The codes match "version" (5F) and "vir_control" (EB) in the command table test.
        QTest::newRow("Version") << "look_pbtn" << "5F" << "01";
        QTest::newRow("RunTime") << "time_pbtn" << "EB" << "5B";
    }
    void queries()
    {
        QFETCH(QString, button);
        QFETCH(QString, command);
        QFETCH(QString, data);
        AboutDialog dialog;
        // The spy is attached before any click, so no emission can be missed.
        QSignalSpy queries(&dialog, &AboutDialog::processorQuery);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(queries.size(), 1);
        QCOMPARE(queries.first(), (QVariantList{command, data}));
    }

    // What reaches the processor: one frame for the whole selected range.
    void queriesReachTheProcessor_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QByteArray>("frames");
        // Each frame here is C6, two address bytes, the command, its data and BB. One unit "11"
        // gives 11 11; the range 11, 12, 21, 22 gives 11 22, its first and last addresses.
        QTest::newRow("one unit") << QStringList{"11"} << QByteArray::fromHex("C611115F01BB" "C61111EB5BBB");
        QTest::newRow("a range") << QStringList{"11", "12", "21", "22"}
                                 << QByteArray::fromHex("C611225F01BB" "C61122EB5BBB");
    }
    void queriesReachTheProcessor()
    {
        QFETCH(QStringList, selection);
        QFETCH(QByteArray, frames);
        TcpReceiver processor;
        QVERIFY(spliceLink->connectToServer("127.0.0.1", processor.port()));
        QVERIFY(processor.waitForPeer());
        // Shared globals, set only after the link is up; cleanup restores them for later tests.
        portOpen = true;
        networkMode = true;
        selectedAddresses = selection;

        AboutDialog dialog;
        sendQueriesOnSpliceLink(&dialog);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>("look_pbtn"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>("time_pbtn"), Qt::LeftButton);
        // Waits for both frames, which are sent 50 ms apart by the handler connected above.
        QVERIFY(processor.waitForBytes(frames.size()));
        // Compared as spaced hex, so a mismatch prints readable bytes.
        QCOMPARE(processor.all().toHex(' '), frames.toHex(' '));
        // Closes the socket so no live connection outlasts this test.
        spliceLink->closeSocket();
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
