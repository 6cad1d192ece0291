/*
 * Drives JoinSettingWindows through its widgets, which it finds by object name. It checks what the
 * confirm button emits through senddata and what it leaves in the userName and userImage globals.
 * init resets both globals before every test. watch records the signal's data together with the
 * globals as they stand at emission, so each test can tell what was committed and when. Picture
 * imports go through ImportDialogAnswer, which must exist before the click that opens the file
 * dialog, because that click only returns once the dialog's own event loop ends. Translation
 * checks install a ContextTranslator and look for its marked texts.
 */
#include "globalobject.h"
#include "joinsettingwindows.h"
#include "toolwindowcheck.h"

#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Answers the import dialog the moment it is up, the way the operator would:
// picks a file, or cancels when no file is given. Records what the dialog offered.
class ImportDialogAnswer : public QObject
{
public:
    // Polls rather than waiting on a signal: the dialog runs a nested event loop inside the button
    // click, and only timers and events keep firing there. An empty chosenFile means the dialog is
    // cancelled rather than answered.
    explicit ImportDialogAnswer(const QString &chosenFile) : chosenFile(chosenFile)
    {
        connect(&poll, &QTimer::timeout, this, &ImportDialogAnswer::answer);
        poll.start(10);
    }

    // answered is set by the first file dialog seen. Any later modal, file dialog or not, sets
    // strayDialog and is rejected so the click can still return.
    bool answered = false;
    bool strayDialog = false;
    QWidget *parent = nullptr;
    QString caption;
    QString directory;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;

private:
    void answer()
    {
        // Before the dialog is up there is no active modal widget, so this poll returns and the
        // timer tries again 10 ms later.
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog || answered) {
            // A prompt the window should not show: record it rather than hang on it.
            strayDialog = true;
            modal->reject();
            return;
        }
        // The dialog's parent, title, directory, filters and mode are read while it is still open,
        // before accept or reject ends its loop.
        answered = true;
        parent = dialog->parentWidget();
        caption = dialog->windowTitle();
        directory = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        mode = dialog->fileMode();
        if (chosenFile.isEmpty()) {
            dialog->reject();
            return;
        }
        // The name field ignores selectFile while it has the focus.
        if (QWidget *focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(chosenFile);
        // QFileDialog declares accept as protected, so the call goes through the public QDialog
        // declaration; being virtual, it still runs the file dialog's override, which takes the
        // selected file.
        static_cast<QDialog *>(dialog)->accept(); // reaches QFileDialog's own accept
    }

    QString chosenFile;
    QTimer poll;
};

// What confirmButton handed over, and the globals as the main window's slot saw them.
struct Sent
{
    // Counting emissions lets a test tell a missing emission from one that carried empty data.
    int count = 0;
    QHash<QString, QString> data;
    QString userNameSeen;
    QString userImageSeen;
};

// Samples the middle pixel of the label's pixmap; the test logos are solid colours, so one pixel
// identifies the picture. A label without a pixmap gives an invalid QColor, which compares unequal
// to red or blue.
QColor shownColour(const QLabel *label)
{
    const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestJoinSettingWindows : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString redLogo;
    QString blueLogo;

    static QComboBox *rows(QWidget &w) { return w.findChild<QComboBox *>("join_row_cb"); }
    static QComboBox *columns(QWidget &w) { return w.findChild<QComboBox *>("join_column_cb"); }
    static QLineEdit *nameField(QWidget &w) { return w.findChild<QLineEdit *>("username_lb"); }
    static QLabel *logo(QWidget &w) { return w.findChild<QLabel *>("show_image"); }
    // QVERIFY2 returns from this helper only, so a missing button is recorded as a failure while
    // the caller goes on.
    static void click(QWidget &w, const char *button)
    {
        auto *b = w.findChild<QPushButton *>(button);
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void watch(JoinSettingWindows &w, Sent &sent)
    {
        // Copying userName and userImage inside the slot captures the globals at the instant of
        // emission, which shows whether the window wrote them before emitting senddata.
        QObject::connect(&w, &JoinSettingWindows::senddata, &w, [&sent](const QHash<QString, QString> &data) {
            ++sent.count;
            sent.data = data;
            sent.userNameSeen = userName;
            sent.userImageSeen = userImage;
        });
    }
    // Opens the file dialog through the import button and lets the answer pick or cancel the file.
    // It then checks the dialog's parent, caption, start directory, filter and mode; the caption
    // is the untranslated Open.
    void import(JoinSettingWindows &w, const QString &file)
    {
        ImportDialogAnswer answer(file);
        click(w, "pic_import_btn");
        QVERIFY(answer.answered);
        QVERIFY(!answer.strayDialog);
        QCOMPARE(answer.parent, &w);
        QCOMPARE(answer.caption, QString("Open"));
        QCOMPARE(answer.directory, QString("/"));
        QCOMPARE(answer.filters, QStringList{"Image Files(*.png *.jpg *.bmp)"});
        QCOMPARE(answer.mode, QFileDialog::ExistingFile);
    }

private slots:
    // Writes two 40 × 30 PNGs filled red and blue into the temporary directory, which lives as
    // long as the test object, so every test can load them.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        redLogo = dir.filePath("red.png");
        blueLogo = dir.filePath("blue.png");
        for (const auto &[path, colour] : {std::pair{redLogo, Qt::red}, std::pair{blueLogo, Qt::blue}}) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(colour);
            QVERIFY(image.save(path));
        }
    }

    void init()
    {
        // Both globals are reset before each test because the window reads them when built and the
        // tests expect it to write them.
        userName = QString::fromLatin1(programTitle);
        userImage = redLogo;
    }

    // Both combo boxes must list 1 to 15, start at 3, stay editable and complete against their own
    // item model. The logo must show the committed userImage, which is red after init.
    void opensOnAThreeByThreeWallWithTheCommittedLogo()
    {
        JoinSettingWindows w;
        QStringList counts;
        for (int n = 1; n <= 15; ++n)
            counts << QString::number(n);
        for (QComboBox *box : {rows(w), columns(w)}) {
            QVERIFY(box->isEditable());
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, counts);
            QCOMPARE(box->currentText(), QString("3"));
            QVERIFY(box->completer());
            QCOMPARE(box->completer()->model(), box->model());
        }
        QVERIFY(nameField(w)->text().isEmpty());
        QCOMPARE(nameField(w)->placeholderText(), QString("Please enter user name"));
        QCOMPARE(shownColour(logo(w)), QColor(Qt::red));
    }

    // Columns: the counts given to setJoinRowColumn, the text typed over them (empty means nothing
    // typed) and the values expected in senddata. A count outside 1 to 15 leaves the box with no
    // selection, so empty text is sent; typed text goes out as typed, even when it is no number.
    void okSendsTheLayoutAsTyped_data()
    {
        QTest::addColumn<int>("tableRows");
        QTest::addColumn<int>("tableColumns");
        QTest::addColumn<QString>("typedRows");
        QTest::addColumn<QString>("typedColumns");
        QTest::addColumn<QString>("sentRows");
        QTest::addColumn<QString>("sentColumns");
        QTest::newRow("4 x 6 unchanged") << 4 << 6 << QString() << QString() << "4" << "6";
        QTest::newRow("largest wall") << 15 << 15 << QString() << QString() << "15" << "15";
        QTest::newRow("typed number beyond the list") << 4 << 6 << "20" << QString() << "20" << "6";
        QTest::newRow("typed text") << 4 << 6 << QString() << "abc" << "4" << "abc";
        QTest::newRow("counts outside the list") << 0 << 20 << QString() << QString() << "" << "";
    }
    void okSendsTheLayoutAsTyped()
    {
        QFETCH(int, tableRows);
        QFETCH(int, tableColumns);
        QFETCH(QString, typedRows);
        QFETCH(QString, typedColumns);
        QFETCH(QString, sentRows);
        QFETCH(QString, sentColumns);

        JoinSettingWindows w;
        Sent sent;
        watch(w, sent);
        w.setUserName("Hall A");
        w.setJoinRowColumn(tableRows, tableColumns);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const auto &[box, count, typed] :
             {std::tuple{rows(w), tableRows, typedRows}, std::tuple{columns(w), tableColumns, typedColumns}}) {
            // Out-of-range counts select nothing: currentIndex is -1 and the text is empty.
            if (count < 1 || count > 15) {
                QCOMPARE(box->currentIndex(), -1);
                QVERIFY(box->currentText().isEmpty());
            } else {
                QCOMPARE(box->currentText(), QString::number(count));
            }
            if (!typed.isEmpty()) {
                // The box is cleared first so the typed text replaces the shown count rather than
                // being appended to it.
                box->lineEdit()->clear();
                QTest::keyClicks(box->lineEdit(), typed);
            }
        }

        // The expected hash holds exactly two keys, so any extra entry fails the comparison. At
        // emission the globals must already hold the name given to setUserName, userImage must
        // still be the committed red logo, and OK must hide the window.
        click(w, "confirm_btn");
        QCOMPARE(sent.count, 1);
        const QHash<QString, QString> expected{{"joinrow", sentRows}, {"joincolumn", sentColumns}};
        QCOMPARE(sent.data, expected);
        QCOMPARE(sent.userNameSeen, QString("Hall A"));
        QCOMPARE(sent.userImageSeen, redLogo);
        QVERIFY(w.isHidden());
    }

    // An empty name is not refused: OK still emits, and the empty string is written to userName.
    void emptyUserNameIsCommitted()
    {
        JoinSettingWindows w;
        Sent sent;
        watch(w, sent);
        w.setUserName(QString());
        w.show();
        click(w, "confirm_btn");
        QCOMPARE(sent.count, 1);
        QVERIFY(sent.userNameSeen.isEmpty());
        QVERIFY(userName.isEmpty());
    }

    // After showing, the name field must hold focus with its whole text selected, so the first key
    // typed replaces the old name: Lobby replaces Hall A rather than following it.
    void userNameIsReadyToBeRetyped()
    {
        JoinSettingWindows w;
        w.setUserName("Hall A");
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), nameField(w));
        QCOMPARE(nameField(w)->selectedText(), QString("Hall A"));
        QTest::keyClicks(nameField(w), "Lobby");
        QCOMPARE(nameField(w)->text(), QString("Lobby"));
    }

    // Both close buttons are tried on one window, which is shown again before each click. Neither
    // may emit or change userName, even though a new name was set each time.
    void closingSendsNothing()
    {
        JoinSettingWindows w;
        Sent sent;
        watch(w, sent);
        for (const char *button : {"close_btn", "close_pbtn"}) {
            w.setUserName("Hall A");
            w.show();
            click(w, button);
            QVERIFY(w.isHidden());
        }
        QCOMPARE(sent.count, 0);
        QCOMPARE(userName, QString::fromLatin1(programTitle));
    }

    // Typing 0 after the shown 4 gives 40, a value outside the list. The language change must
    // discard it: both boxes come back holding 1 to 15 with the first item, 1, selected, not the
    // earlier 4 and 6.
    void languageSwitchResetsTheLayoutToOne()
    {
        JoinSettingWindows w;
        w.setJoinRowColumn(4, 6);
        w.show();
        QTest::keyClicks(rows(w)->lineEdit(), "0");
        QCOMPARE(rows(w)->currentText(), QString("40"));

        ContextTranslator translator("JoinSettingWindows");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Flushes posted events so the window has handled the language change before its texts are
        // read.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w.findChild<QLabel *>("label_title")->text(), QString("<Splice Setting>"));
        QCOMPARE(nameField(w)->placeholderText(), QString("<Please enter user name>"));
        for (QComboBox *box : {rows(w), columns(w)}) {
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->currentText(), QString("1"));
            QCOMPARE(box->count(), 15);
            QCOMPARE(box->itemText(14), QString("15"));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // The imported picture is shown at once but is not committed. Close keeps userImage, and the
    // next show displays the red logo again. The pending choice survives, so a later OK commits
    // blue.
    void importedLogoWaitsForOk()
    {
        JoinSettingWindows w;
        Sent sent;
        watch(w, sent);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        import(w, blueLogo);
        QCOMPARE(shownColour(logo(w)), QColor(Qt::blue));

        click(w, "close_btn");
        QCOMPARE(userImage, redLogo);
        w.show();
        QCOMPARE(shownColour(logo(w)), QColor(Qt::red));

        // The import survives the Close: the next OK commits it.
        click(w, "confirm_btn");
        QCOMPARE(sent.userImageSeen, blueLogo);
        QCOMPARE(userImage, blueLogo);
    }

    // After a blue import, a cancelled second import leaves blue on the label, yet OK must commit
    // the red logo: the cancel has dropped the pending choice.
    void cancelledImportKeepsTheCommittedLogo()
    {
        JoinSettingWindows w;
        Sent sent;
        watch(w, sent);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        import(w, blueLogo);
        import(w, QString());
        QCOMPARE(shownColour(logo(w)), QColor(Qt::blue));

        click(w, "confirm_btn");
        QCOMPARE(userImage, redLogo);
    }

    // The file has a picture extension but text content: the label ends up with no pixmap, yet OK
    // commits its path unchanged.
    void unreadablePictureShowsNothingButIsCommitted()
    {
        const QString notAPicture = dir.filePath("notes.png");
        QFile file(notAPicture);
        QVERIFY(file.open(QFile::WriteOnly));
        file.write("not an image");
        file.close();

        JoinSettingWindows w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        import(w, notAPicture);
        QVERIFY(logo(w)->pixmap(Qt::ReturnByValue).isNull());
        click(w, "confirm_btn");
        QCOMPARE(userImage, notAPicture);
    }

    // The translator is installed before the click and removed after the click returns, when the
    // dialog has already been answered. The caption is therefore read while the translation is
    // active and must be the marked Open.
    void importCaptionFollowsTheLanguage()
    {
        JoinSettingWindows w;
        w.show();
        ContextTranslator translator("JoinSettingWindows");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        ImportDialogAnswer answer{QString()};
        click(w, "pic_import_btn");
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(answer.answered);
        QCOMPARE(answer.caption, QString("<Open>"));
    }
};

// QTEST_MAIN supplies main with a QApplication, which the widgets need; the moc include is
// required because the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(TestJoinSettingWindows)
#include "tst_joinsettingwindows.moc"
