/*
 * Drives the login and password-change windows through simulated keys and clicks, each test on a
 * temporary installation from AccountsDirectory, whose initial passwords 0123, 04567, 000890 and
 * 13579 reach modes 0 to 3. The Accounts helper builds the login window, picks up the password
 * window it creates, and offers the steps an operator takes: show, type, log in, open the change
 * form. Results are read from the userLogin and userLogout signals through QSignalSpy, from
 * PromptWatcher's titles and messages, from the button states, and from database.db read through a
 * separate connection. Later tests put folders, link loops, FIFOs, devices, text, locks and odd
 * mode values where the accounts are expected.
 */
#include "accountsfixture.h"
#include "filenodes.h"
#include "globalobject.h"
#include "loginwindows.h"
#include "modifypwdwindows.h"
#include "promptwatcher.h"
#include "toolwindowcheck.h"
#include "unprivileged.h"
#include "warningcapture.h"
#include "watchdog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <thread>

namespace {

// The login window as the main window makes it, with the password window it
// makes for itself, on an installation of their own.
class Accounts
{
public:
    // Any top-level widget that appears during the construction and is a ModifyPwdWindows is taken
    // as the login window's own password window. The helper then deletes it along with the login
    // window. If none appears, password stays null, which startsLoggedOutWithTheFocusOnThePassword
    // checks.
    Accounts()
    {
        const QWidgetList before = QApplication::topLevelWidgets();
        login.reset(new LoginWindows);
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!before.contains(widget) && qobject_cast<ModifyPwdWindows *>(widget))
                password.reset(static_cast<ModifyPwdWindows *>(widget));
        }
    }

    // Finds a child by object name; a renamed widget gives null and the calling step crashes.
    template<typename T> T *in(QWidget *window, const char *name) { return window->findChild<T *>(name); }
    QLineEdit *passwordField() { return in<QLineEdit>(login.get(), "password_ld"); }
    QPushButton *loginButton() { return in<QPushButton>(login.get(), "login_btn"); }
    QPushButton *logoutButton() { return in<QPushButton>(login.get(), "logout_btn"); }
    QPushButton *modifyButton() { return in<QPushButton>(login.get(), "changepwd_btn"); }

    void showLogin()
    {
        // A login hides the window, so each step that clicks or types shows it again first and
        // waits for it to be exposed.
        login->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(login.get()));
    }
    void type(const QString &text)
    {
        // Clearing first makes the field hold exactly the given text, even after a refused login
        // left the old entry in it.
        passwordField()->clear();
        QTest::keyClicks(passwordField(), text);
    }
    void logInByButton(const QString &text)
    {
        showLogin();
        type(text);
        QTest::mouseClick(loginButton(), Qt::LeftButton);
    }
    void pressReturn() { QTest::keyClick(passwordField(), Qt::Key_Return); }

    // true: the logged-in buttons; false: the logged-out ones.
    bool buttonsShowLoggedIn()
    {
        // The three buttons must agree. Logged in means login disabled and both logout and change
        // enabled; logged out is the reverse.
        const bool in = !loginButton()->isEnabled() && logoutButton()->isEnabled() && modifyButton()->isEnabled();
        const bool out = loginButton()->isEnabled() && !logoutButton()->isEnabled() && !modifyButton()->isEnabled();
        // Both can only be false together, which is a mixed state; it is reported, and the method
        // returns false.
        if (in == out)
            qWarning() << "buttons in neither state";
        return in;
    }

    // Opens the password window from the login window and tries one change.
    void tryChange(const QString &oldPassword, const QString &newPassword, const QString &repeated)
    {
        showLogin();
        // The change button is enabled only while logged in, so callers log in first.
        QTest::mouseClick(modifyButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(password.get()));
        fill("opwd_le", oldPassword);
        fill("npwd_le", newPassword);
        fill("npwd2_le", repeated);
        QTest::mouseClick(in<QPushButton>(password.get(), "modify_btn"), Qt::LeftButton);
    }
    void fill(const char *field, const QString &text)
    {
        in<QLineEdit>(password.get(), field)->clear();
        QTest::keyClicks(in<QLineEdit>(password.get(), field), text);
    }
    QString field(const char *name) { return in<QLineEdit>(password.get(), name)->text(); }

    // Which account a login with the text reaches: its mode, or -1 for the
    // wrong-password prompt. Leaves the window logged out.
    int modeReachedBy(const QString &text)
    {
        QSignalSpy logins(login.get(), &LoginWindows::userLogin);
        PromptWatcher prompts;
        logInByButton(text);
        // The first argument of the first userLogin signal is the mode. For example "04567" gives
        // 1, and a wrong text emits nothing and gives -1.
        const int mode = logins.isEmpty() ? -1 : logins.first().at(0).toInt();
        // Only a logged-in state needs the logout click: the user-level login leaves the buttons
        // logged out, as the data of loginReportsTheAccount shows.
        if (buttonsShowLoggedIn()) {
            showLogin();
            QTest::mouseClick(logoutButton(), Qt::LeftButton);
        }
        return mode;
    }

    // Members are destroyed in reverse order, so both windows go before the installation puts back
    // the previous working directory and removes its folder.
    AccountsDirectory installation;
    std::unique_ptr<LoginWindows> login;
    std::unique_ptr<ModifyPwdWindows> password;
};

// The exact prompt texts the tests expect, shared by several tests.
const QString wrongPassword = QStringLiteral("The password is wrong, please confirm and re-enter!");
const QString wrongOldPassword = QStringLiteral("Please confirm that the original password is entered correctly!");

} // namespace

// The login and password windows, driven as the operator drives them.
class TestLoginWindows : public QObject
{
    Q_OBJECT
private slots:
    void windows_data()
    {
        // Each row gives a factory, the expected size, the title label's object name and text, the
        // class name and a flag, all for checkToolWindow.
        addToolWindowColumns();
        QTest::newRow("login") << WindowFactory([] { return new LoginWindows; }) << QSize(285, 193)
                               << "label_title" << "Administrator" << "LoginWindows" << true;
        QTest::newRow("password") << WindowFactory([] { return new ModifyPwdWindows; }) << QSize(261, 258)
                                  << "label_title" << "Modify password" << "ModifyPwdWindows" << true;
    }
    void windows()
    {
        // Without this, the windows would open database.db and initial-passwords in the real
        // working directory.
        AccountsDirectory installation;
        checkToolWindow();
    }

    void startsLoggedOutWithTheFocusOnThePassword()
    {
        Accounts accounts;
        QVERIFY(accounts.password);
        QVERIFY(accounts.password->isHidden());
        QVERIFY(!accounts.buttonsShowLoggedIn());
        QCOMPARE(accounts.passwordField()->echoMode(), QLineEdit::Password);
        QCOMPARE(accounts.passwordField()->placeholderText(), QString("Please enter password"));
        accounts.showLogin();
        // Focus arrives only after the window is shown and activated, so it is polled rather than
        // read at once.
        QVERIFY(QTest::qWaitFor([&] { return accounts.passwordField()->hasFocus(); }));
    }

    void loginReportsTheAccount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("loggedIn");
        // The mode is the line index of the initial password, 0 to 3. Type is 1 for the three full
        // accounts and 0 for the user level, which emits the signal but leaves the buttons logged
        // out.
        QTest::newRow("first") << "0123" << 0 << 1 << true;
        QTest::newRow("second") << "04567" << 1 << 1 << true;
        QTest::newRow("user level") << "000890" << 2 << 0 << false;
        QTest::newRow("fourth") << "13579" << 3 << 1 << true;
    }
    void loginReportsTheAccount()
    {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(bool, loggedIn);
        Accounts accounts;
        QSignalSpy logins(accounts.login.get(), &LoginWindows::userLogin);
        PromptWatcher prompts;
        accounts.logInByButton(typed);
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins.first(), (QVariantList{mode, type}));
        QCOMPARE(accounts.buttonsShowLoggedIn(), loggedIn);
        // A successful login hides the window and clears the entry, with no prompt.
        QVERIFY(accounts.login->isHidden());
        QCOMPARE(accounts.passwordField()->text(), QString());
        QVERIFY(prompts.messages.isEmpty());
    }

    void wrongPasswordPrompts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        // Passwords are compared as text: "123" is not "0123" with the leading zero dropped, and a
        // trailing blank is not trimmed.
        QTest::newRow("zeros dropped") << "123";
        QTest::newRow("trailing blank") << "0123 ";
        // A text made of SQL quote characters matches no account.
        QTest::newRow("quotes") << "' or ''='";
    }
    void wrongPasswordPrompts()
    {
        QFETCH(QString, typed);
        Accounts accounts;
        QSignalSpy logins(accounts.login.get(), &LoginWindows::userLogin);
        PromptWatcher prompts;
        accounts.logInByButton(typed);
        QCOMPARE(prompts.titles, QStringList{"Prompt"});
        QCOMPARE(prompts.messages, QStringList{wrongPassword});
        QVERIFY(logins.isEmpty());
        // A refused login keeps the window open and the typed text in the field.
        QVERIFY(accounts.login->isVisible());
        QCOMPARE(accounts.passwordField()->text(), typed);
        QVERIFY(!accounts.buttonsShowLoggedIn());
    }

    void logoutLeavesTheWindowOpen()
    {
        Accounts accounts;
        QSignalSpy logouts(accounts.login.get(), &LoginWindows::userLogout);
        accounts.logInByButton("13579");
        accounts.showLogin();
        // Text typed while logged in survives the logout, which also leaves the window visible.
        accounts.type("half");
        QTest::mouseClick(accounts.logoutButton(), Qt::LeftButton);
        QCOMPARE(logouts.size(), 1);
        QVERIFY(!accounts.buttonsShowLoggedIn());
        QVERIFY(accounts.login->isVisible());
        QCOMPARE(accounts.passwordField()->text(), QString("half"));
    }

    // After a login by Return the next Return logs out; after the user-level
    // login, or a logout by the button, Return logs in again.
    void returnKey()
    {
        Accounts accounts;
        QSignalSpy logins(accounts.login.get(), &LoginWindows::userLogin);
        QSignalSpy logouts(accounts.login.get(), &LoginWindows::userLogout);
        PromptWatcher prompts;

        accounts.showLogin();
        accounts.type("0123");
        // Return with the window logged out logs in; the field is cleared by the login, so the
        // next Return acts on the state, not on a text.
        accounts.pressReturn();
        QCOMPARE(logins.size(), 1);
        QVERIFY(accounts.buttonsShowLoggedIn());
        QVERIFY(accounts.login->isHidden());
        accounts.showLogin();
        accounts.pressReturn();
        QCOMPARE(logouts.size(), 1);
        QVERIFY(!accounts.buttonsShowLoggedIn());

        accounts.type("000890");
        accounts.pressReturn();
        QCOMPARE(logins.size(), 2);
        accounts.showLogin();
        // After the user-level login the buttons still show logged out, so this Return tries to
        // log in with the now-empty field. It meets the wrong-password prompt, and logouts stays
        // at 1.
        accounts.pressReturn();
        QCOMPARE(logouts.size(), 1);
        QCOMPARE(prompts.messages, QStringList{wrongPassword});

        accounts.type("04567");
        accounts.pressReturn();
        accounts.showLogin();
        QTest::mouseClick(accounts.logoutButton(), Qt::LeftButton);
        QCOMPARE(logouts.size(), 2);
        accounts.type("13579");
        accounts.pressReturn();
        QCOMPARE(logins.size(), 4);
        // Four logins so far: 0123, 000890, 04567 and 13579, the last being mode 3, type 1.
        QCOMPARE(logins.last(), (QVariantList{3, 1}));
    }

    void changeOfTheLoggedInAccount()
    {
        Accounts accounts;
        accounts.logInByButton("0123");
        PromptWatcher prompts;
        // A new password holding a quote character is stored and accepted as it is.
        accounts.tryChange("0123", "0042'x", "0042'x");
        QCOMPARE(prompts.titles, QStringList{"Prompt"});
        QCOMPARE(prompts.messages, QStringList{"Successfully modified!"});
        QVERIFY(accounts.password->isHidden());
        for (const char *name : {"opwd_le", "npwd_le", "npwd2_le"})
            QCOMPARE(accounts.field(name), QString());

        showAndLogOut(accounts);
        QCOMPARE(accounts.modeReachedBy("0042'x"), 0);
        // The old password no longer reaches any account, while another account's password is
        // untouched.
        QCOMPARE(accounts.modeReachedBy("0123"), -1);
        QCOMPARE(accounts.modeReachedBy("04567"), 1);
    }

    // The checks run old password first, then the two new fields.
    void refusedChanges_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("message");
        // With a wrong or empty old password the old-password prompt wins, whatever the new fields
        // hold.
        QTest::newRow("wrong old password") << "04567" << "9999" << "9999" << wrongOldPassword;
        QTest::newRow("wrong old, new fields empty") << "1111" << "" << "" << wrongOldPassword;
        QTest::newRow("wrong old, new fields differ") << "1111" << "1" << "2" << wrongOldPassword;
        QTest::newRow("empty old password") << "" << "9999" << "9999" << wrongOldPassword;
        QTest::newRow("both new fields empty") << "13579" << "" << "" << "Please confirm that the new password is not empty!";
        // A new password in only one field, or in two that differ, gets the incomplete prompt.
        // Both empty get the empty prompt.
        QTest::newRow("typed once") << "13579" << "9999" << "" << "The new password is incomplete!";
        QTest::newRow("repeated only") << "13579" << "" << "9999" << "The new password is incomplete!";
        QTest::newRow("typed differently") << "13579" << "9999" << "99999" << "The new password is incomplete!";
    }
    void refusedChanges()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, repeated);
        QFETCH(QString, message);
        Accounts accounts;
        accounts.logInByButton("13579");
        // Read from the file through the test's own connection, so the later comparison shows
        // nothing was written.
        const QStringList before = accounts.installation.storedPasswords();
        PromptWatcher prompts;
        accounts.tryChange(oldPassword, newPassword, repeated);
        QCOMPARE(prompts.titles, QStringList{"Prompt"});
        QCOMPARE(prompts.messages, QStringList{message});
        QVERIFY(accounts.password->isVisible());
        // A refused change leaves the form open with the typed new password in place.
        QCOMPARE(accounts.field("npwd_le"), newPassword);
        QCOMPARE(accounts.installation.storedPasswords(), before);
    }

    // Open across a logout, the password window has no account left.
    void passwordWindowAfterLogout()
    {
        Accounts accounts;
        accounts.logInByButton("04567");
        accounts.showLogin();
        QTest::mouseClick(accounts.modifyButton(), Qt::LeftButton);
        // The password window stays open; only the login window logs out.
        QTest::mouseClick(accounts.logoutButton(), Qt::LeftButton);
        PromptWatcher prompts;
        accounts.fill("opwd_le", "04567");
        accounts.fill("npwd_le", "9999");
        accounts.fill("npwd2_le", "9999");
        QTest::mouseClick(accounts.in<QPushButton>(accounts.password.get(), "modify_btn"), Qt::LeftButton);
        // With no account logged in, even the right old password is refused, and the stored one
        // still works.
        QCOMPARE(prompts.messages, QStringList{wrongOldPassword});
        QCOMPARE(accounts.modeReachedBy("04567"), 1);
    }

    // Logged in by the button, Return still logs in: the user-level login
    // keeps the buttons but becomes the account whose password the window changes.
    void userLevelLoginBecomesTheAccount()
    {
        Accounts accounts;
        QSignalSpy logins(accounts.login.get(), &LoginWindows::userLogin);
        accounts.logInByButton("0123");
        accounts.showLogin();
        accounts.type("000890");
        accounts.pressReturn();
        // The user-level login arrives as mode 2, type 0, while the buttons keep the logged-in
        // state of mode 0.
        QCOMPARE(logins.last(), (QVariantList{2, 0}));
        QVERIFY(accounts.buttonsShowLoggedIn());
        PromptWatcher prompts;
        accounts.tryChange("000890", "777777", "777777");
        QCOMPARE(prompts.messages, QStringList{"Successfully modified!"});
        showAndLogOut(accounts);
        // The change went to account 2, which 000890 reached, and account 0 still has 0123.
        QCOMPARE(accounts.modeReachedBy("777777"), 2);
        QCOMPARE(accounts.modeReachedBy("0123"), 0);
    }

    // A new password another account already has: both keep it, the lower id logs in.
    void changeToAnotherAccountsPassword()
    {
        Accounts accounts;
        accounts.logInByButton("13579");
        PromptWatcher prompts;
        accounts.tryChange("13579", "04567", "04567");
        QCOMPARE(prompts.messages, QStringList{"Successfully modified!"});
        showAndLogOut(accounts);
        // No row was added or removed; account 3 simply holds 04567 now, like account 1.
        QCOMPARE(accounts.installation.value("select count(*) from userinfo"), QString("4"));
        // Mode 1 comes back, not 3: the account with the lower id wins.
        QCOMPARE(accounts.modeReachedBy("04567"), 1);
        QCOMPARE(accounts.modeReachedBy("13579"), -1);
    }

    void closingThePasswordWindowClearsIt()
    {
        Accounts accounts;
        accounts.logInByButton("0123");
        accounts.showLogin();
        QTest::mouseClick(accounts.modifyButton(), Qt::LeftButton);
        accounts.fill("opwd_le", "0123");
        accounts.fill("npwd_le", "1");
        // Closing the form through its own button empties the fields already filled, so the next
        // opening starts blank.
        QTest::mouseClick(accounts.in<QPushButton>(accounts.password.get(), "close_btn"), Qt::LeftButton);
        QVERIFY(accounts.password->isHidden());
        QCOMPARE(accounts.field("opwd_le"), QString());
        QCOMPARE(accounts.field("npwd_le"), QString());
    }

    // It first opens over the login window, whose button opened it; then
    // where the operator left it.
    void passwordWindowOpensOverTheLoginWindow()
    {
        Accounts accounts;
        accounts.logInByButton("0123");
        // Moved before the form first opens, so the centring has to follow this position.
        accounts.login->move(300, 200);
        accounts.showLogin();
        QTest::mouseClick(accounts.modifyButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(accounts.password.get()));
        const QRect login = accounts.login->geometry();
        // Halves are rounded down: the centres may differ by a pixel.
        QVERIFY((accounts.password->geometry().center() - login.center()).manhattanLength() <= 2);

        accounts.password->close();
        // After the first opening, a move of the login window no longer moves the form.
        accounts.password->move(40, 30);
        accounts.login->move(500, 400);
        QTest::mouseClick(accounts.modifyButton(), Qt::LeftButton);
        QCOMPARE(accounts.password->pos(), QPoint(40, 30));
    }

    void languageChangeClearsATypedPassword()
    {
        Accounts accounts;
        accounts.showLogin();
        accounts.type("012");
        // The translator wraps the texts of the LoginWindows context in angle brackets, as the
        // expected "<Login>" shows.
        ContextTranslator translator("LoginWindows");
        QCoreApplication::installTranslator(&translator);
        // Installing a translator posts the language-change events; they are delivered here so the
        // window has retranslated before the checks.
        QCoreApplication::sendPostedEvents();
        // The language change also empties the password field, not only the labels.
        QCOMPARE(accounts.passwordField()->text(), QString());
        QCOMPARE(accounts.passwordField()->placeholderText(), QString("<Please enter password>"));
        QCOMPARE(accounts.loginButton()->text(), QString("<Login>"));
        QCoreApplication::removeTranslator(&translator);
        // Removal posts the events again; delivering them shows the original texts come back.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(accounts.loginButton()->text(), QString("Login"));
    }

    // Without the installation's passwords there are no accounts to log into.
    void noAccountsWithoutInitialPasswords()
    {
        // false writes no initial-passwords file into the installation.
        AccountsDirectory installation(false);
        LoginWindows login;
        QSignalSpy logins(&login, &LoginWindows::userLogin);
        PromptWatcher prompts;
        login.showWindow();
        QTest::keyClicks(login.findChild<QLineEdit *>("password_ld"), "0123");
        QTest::mouseClick(login.findChild<QPushButton *>("login_btn"), Qt::LeftButton);
        QVERIFY(logins.isEmpty());
        QVERIFY(!login.findChild<QPushButton *>("logout_btn")->isEnabled());
        // No account has the password: it is wrong, the file is not damaged.
        QCOMPARE(prompts.messages, QStringList{wrongPassword});
    }

    // A database.db that opens but cannot be read: the login says so, in the
    // console's language, instead of calling a right password wrong; an
    // empty entry is refused before any lookup.
    void unreadableAccountsAreSaidSo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << "en" << "0123" << "The account file cannot be read!";
        QTest::newRow("Simplified Chinese") << "zh_CN" << "0123" << QString::fromUtf8("无法读取账户文件！");
        QTest::newRow("Traditional Chinese") << "zh_TW" << "0123" << QString::fromUtf8("無法讀取帳戶檔案！ ");
        QTest::newRow("empty entry") << "en" << "" << wrongPassword;
    }
    void unreadableAccountsAreSaidSo()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        AccountsDirectory installation;
        {
            // Plain text under the database's name: it opens, but no table can be read from it.
            QFile text(installation.path("database.db"));
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("0123\n04567\n000890\n13579\n");
        }
        if (language == "zh_CN")
            GlobalObject::setSimplifiedChinese();
        else if (language == "zh_TW")
            GlobalObject::setTraditionalChinese();
        LoginWindows login;
        QSignalSpy logins(&login, &LoginWindows::userLogin);
        PromptWatcher prompts;
        login.showWindow();
        QTest::keyClicks(login.findChild<QLineEdit *>("password_ld"), typed);
        QTest::mouseClick(login.findChild<QPushButton *>("login_btn"), Qt::LeftButton);
        // Removed before any comparison, since a failing QCOMPARE returns at once and would leave
        // the next row translated.
        for (QTranslator *t : {&qtTranslator, &appTranslator, &widgetsTranslator})
            QCoreApplication::removeTranslator(t);
        QCOMPARE(prompts.messages, QStringList{message});
        QVERIFY(logins.isEmpty());
        QVERIFY(login.isVisible());
        QCOMPARE(login.findChild<QLineEdit *>("password_ld")->text(), typed);
    }

    // An empty entry meets the wrong-password prompt even where a lookup
    // would find an account with an empty password, as an old file has.
    void emptyEntryFindsNoAccount()
    {
        AccountsDirectory installation;
        { UserDatabase().init(); }
        QSqlDatabase::database(QStringLiteral("my_sqlite"), false).close();
        // Mode 3 with an empty password, so a lookup of "" would find this row.
        installation.query("insert into userinfo(t_id, mode, username, password) values(2, 3, 'admin', '')");
        LoginWindows login;
        QSignalSpy logins(&login, &LoginWindows::userLogin);
        PromptWatcher prompts;
        login.showWindow();
        // The field was never typed into, so the login is tried with an empty entry.
        QTest::mouseClick(login.findChild<QPushButton *>("login_btn"), Qt::LeftButton);
        QCOMPARE(prompts.messages, QStringList{wrongPassword});
        QVERIFY(logins.isEmpty());
    }

    // Where database.db cannot be opened at all, the login says so rather
    // than doing nothing; a FIFO in the place of its journal holds up
    // neither the start nor the login.
    void unopenableDatabaseIsSaidSo_data()
    {
        QTest::addColumn<QString>("node");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link loop") << "loop";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a device") << "device";
        QTest::newRow("a FIFO journal beside the accounts") << "fifo journal";
    }
    void unopenableDatabaseIsSaidSo()
    {
        QFETCH(QString, node);
        AccountsDirectory installation;
        const QString file = installation.path("database.db");
        // Set before any node is made, so both the window's start and the login run under it.
        Watchdog watchdog("the start and the login", 60);
        if (node == "fifo journal") {
            { UserDatabase().init(); }
            QSqlDatabase::database(QStringLiteral("my_sqlite"), false).close();
            QVERIFY(makeFifo(file + "-journal"));
        } else if (node == "folder") {
            QVERIFY(QDir(installation.path(".")).mkdir("database.db"));
        } else if (node == "loop") {
            // database.db and loop point at each other, so resolving either never ends.
            QVERIFY(QFile::link(file, installation.path("loop")));
            QVERIFY(QFile::link(installation.path("loop"), file));
        } else if (node == "fifo") {
            QVERIFY(makeFifo(file));
        } else if (!makeNullDevice(file)) {
            QSKIP("this system refuses a private device node");
        }
        std::unique_ptr<LoginWindows> made;
        {
            // The start too leaves it as it is, and says so once.
            WarningCapture warnings(QDir::current().absoluteFilePath("database.db"));
            made.reset(new LoginWindows);
            QCOMPARE(warnings.warnings.size(), 1);
            // Exactly one warning, giving the path and then the reason in parentheses.
            QVERIFY2(warnings.warnings.first().startsWith(QDir::current().absoluteFilePath("database.db")
                                                          + " cannot be opened ("),
                     qPrintable(warnings.warnings.first()));
        }
        LoginWindows &login = *made;
        QSignalSpy logins(&login, &LoginWindows::userLogin);
        PromptWatcher prompts;
        login.showWindow();
        QTest::keyClicks(login.findChild<QLineEdit *>("password_ld"), "0123");
        QTest::mouseClick(login.findChild<QPushButton *>("login_btn"), Qt::LeftButton);
        QVERIFY(logins.isEmpty());
        // The login reports the unreadable file rather than a wrong password, and stays open.
        QCOMPARE(prompts.messages, QStringList{"The account file cannot be read!"});
        QVERIFY(login.isVisible());
    }

    // A row whose mode is not one of the four levels gives no rights: the
    // level's initial password reaches the account the start added for the
    // level, never the old row before it.
    void rowWithoutALevelGivesNoRights_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::newRow("NULL") << QVariant();
        QTest::newRow("a text") << QVariant("x");
        QTest::newRow("a fraction") << QVariant(2.5);
        QTest::newRow("7") << QVariant(7);
    }
    void rowWithoutALevelGivesNoRights()
    {
        QFETCH(QVariant, mode);
        AccountsDirectory installation;
        // The table is made before the start, with mode allowing NULL, text and fractions, which
        // SQLite stores as given.
        installation.query("create table userinfo(u_id integer primary key autoincrement, t_id integer not null, "
                           "mode integer, username varchar(10), password varchar(10))");
        { UserDatabase().init(); }
        QSqlDatabase::database(QStringLiteral("my_sqlite"), false).close();
        // Row 3 is the one holding 000890, mode 2 before this update.
        installation.query("update userinfo set mode = ? where u_id = 3", {mode});
        LoginWindows login;
        // Checked after the window starts: row 5 with mode 2 shows the start added an account for
        // the level once row 3 lost it.
        QCOMPARE(installation.value("select u_id from userinfo where mode = 2"), QString("5"));
        QSignalSpy logins(&login, &LoginWindows::userLogin);
        PromptWatcher prompts;
        login.showWindow();
        QTest::keyClicks(login.findChild<QLineEdit *>("password_ld"), "000890");
        QTest::mouseClick(login.findChild<QPushButton *>("login_btn"), Qt::LeftButton);
        QCOMPARE(logins.size(), 1);
        // 000890 reaches that new row as mode 2, type 0, never the old row 3.
        QCOMPARE(logins.first(), (QVariantList{2, 0}));
        QVERIFY(prompts.messages.isEmpty());
    }

    // Another program holding the file a moment: the change waits for it.
    // Held past that wait, or a file that cannot be read or written: the
    // change says so, in the console's language, and the stored password
    // stays as it was.
    void changeOnAnUnusableFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        const QString cannot = "The account file cannot be read or changed!";
        QTest::newRow("locked for a moment") << "brief lock" << "en" << "Successfully modified!";
        QTest::newRow("locked throughout") << "lock" << "en" << cannot;
        QTest::newRow("damaged, English") << "damaged" << "en" << cannot;
        QTest::newRow("damaged, Simplified Chinese")
            << "damaged" << "zh_CN" << QString::fromUtf8("无法读取或修改账户文件！");
        QTest::newRow("damaged, Traditional Chinese")
            << "damaged" << "zh_TW" << QString::fromUtf8("無法讀取或修改帳戶檔案！ ");
        QTest::newRow("read-only") << "read-only" << "en" << cannot;
        QTest::newRow("a FIFO journal beside it") << "fifo journal" << "en" << cannot;
    }
    void changeOnAnUnusableFile()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, language);
        QFETCH(QString, message);
        // Root ignores the owner-only permission set below, so the read-only row needs this macro
        // for its user.
        if (obstacle == "read-only")
            RUN_AS_UNPRIVILEGED_USER_UNDER_ROOT();
        Watchdog watchdog("the password change", 60);
        Accounts accounts;
        accounts.logInByButton("13579");
        const QString file = accounts.installation.path("database.db");
        QByteArray before;
        {
            QFile stored(file);
            QVERIFY(stored.open(QIODevice::ReadOnly));
            before = stored.readAll();
        }
        if (obstacle == "damaged") {
            QFile stored(file);
            QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The overwritten text becomes the expected content, so a damaged file must also stay
            // untouched.
            before = "not the accounts\n";
            stored.write(before);
        } else if (obstacle == "read-only") {
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        } else if (obstacle == "fifo journal") {
            QVERIFY(makeFifo(file + "-journal"));
        }
        if (language == "zh_CN")
            GlobalObject::setSimplifiedChinese();
        else if (language == "zh_TW")
            GlobalObject::setTraditionalChinese();

        // Another program, on a thread of its own, holding the file locked
        // for a moment or for longer than the change waits.
        QSemaphore locked;
        QSemaphore release;
        std::thread holder([&] {
            {
                // A connection named for this thread alone, because a Qt connection belongs to the
                // thread that made it.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
                db.setDatabaseName(file);
                // Only the two lock rows take the lock; the count fails on a file without the
                // table, and holds stays false.
                const bool holds = obstacle.endsWith("lock") && db.open()
                                   && QSqlQuery(db).exec(QStringLiteral("begin exclusive"))
                                   && QSqlQuery(db).exec(QStringLiteral("select count(*) from userinfo"));
                // Released whether or not the lock was taken, so the acquire below never waits
                // forever.
                locked.release();
                if (holds) {
                    // Holds for 1.5 s in the brief row and up to 60 s otherwise. The release after
                    // the change ends the long wait early, then the rollback frees the file.
                    release.tryAcquire(1, obstacle == "brief lock" ? 1500 : 60000);
                    QSqlQuery(db).exec(QStringLiteral("rollback"));
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        });
        locked.acquire();
        PromptWatcher prompts;
        accounts.tryChange("13579", "2468", "2468");
        release.release();
        // Joined before the checks, so the holder's connection is gone when the file is read back.
        holder.join();
        for (QTranslator *t : {&qtTranslator, &appTranslator, &widgetsTranslator})
            QCoreApplication::removeTranslator(t);

        QCOMPARE(prompts.messages, QStringList{message});
        if (obstacle == "brief lock") {
            QVERIFY(accounts.password->isHidden());
            showAndLogOut(accounts);
            // The change landed once the brief lock ended: 2468 now reaches mode 3.
            QCOMPARE(accounts.modeReachedBy("2468"), 3);
            return;
        }
        // A refused change keeps the form open with its new password typed and leaves the file's
        // bytes as they were.
        QVERIFY(accounts.password->isVisible());
        QCOMPARE(accounts.field("npwd_le"), QString("2468"));
        QFile stored(file);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), before);
    }

private:
    // A login hides the window, so it is shown again before the logout button is clicked.
    static void showAndLogOut(Accounts &accounts)
    {
        accounts.showLogin();
        QTest::mouseClick(accounts.logoutButton(), Qt::LeftButton);
    }
};

// QTEST_MAIN makes a QApplication, which the windows need, unlike the GUI-less main of the
// initial-passwords test.
QTEST_MAIN(TestLoginWindows)
#include "tst_loginwindows.moc"
