#include "accountsfixture.h"
#include "filenodes.h"
#include "unprivileged.h"
#include "passwordhash.h"
#include "userdatabase.h"
#include "warningcapture.h"
#include "watchdog.h"

#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString blanks(20, QLatin1Char(' '));
const QString userTypeSchema = "create table usertype(t_id integer primary key autoincrement," + blanks
                               + "type varchar(10))";
const QString userInfoSchema = "create table userinfo(u_id integer primary key autoincrement," + blanks
                               + "t_id integer not null," + blanks + "mode integer not null," + blanks
                               + "username varchar(10)," + blanks + "password varchar(10)," + blanks
                               + "foreign key(t_id) references usertype(t_id))";
// sqlite_master keeps a statement as it was run, with its first two words in capitals.
QString asStoredBySqlite(const QString &statement)
{
    return QStringLiteral("CREATE TABLE") + statement.mid(int(strlen("create table")));
}
const QRegularExpression hashForm(QStringLiteral("^pbkdf2-sha256\\$30000\\$[0-9a-f]{32}\\$[0-9a-f]{64}$"));

// What a login finds for a password: the account id, or -1 for none.
int accountIdFor(const QString &password)
{
    UserDatabase database;
    if (!database.open())
        return -2;
    const QHash<QString, QString> account = database.accountByPassword(password);
    database.close();
    return account.isEmpty() ? -1 : account.value("u_id").toInt();
}

// The mode of the account a login with the password finds, "none" for none.
QString modeFor(const QString &password)
{
    UserDatabase database;
    if (!database.open())
        return QStringLiteral("unopened");
    const QString mode = database.accountByPassword(password).value(QStringLiteral("mode"), QStringLiteral("none"));
    database.close();
    return mode;
}

// Whether a lookup cannot read the accounts, as against finding none.
bool lookupFails(const QString &password)
{
    UserDatabase database;
    bool readable = true;
    const bool found = database.open() && !database.accountByPassword(password, &readable).isEmpty();
    database.close();
    return !found && !readable;
}

bool passwordIs(int account, const QString &password)
{
    UserDatabase database;
    const bool exists = database.open() && database.passwordExists(account, password);
    database.close();
    return exists;
}

bool change(int account, const QString &oldPassword, const QString &newPassword)
{
    UserDatabase database;
    database.open();
    const bool changed = database.changePassword(account, oldPassword, newPassword);
    database.close();
    return changed;
}

void initDatabase()
{
    UserDatabase().init();
}

// A file of the current installation holding the four initial accounts, as a
// first start leaves it; then closed, so the test can damage it.
void writeInitialAccounts()
{
    initDatabase();
    QSqlDatabase::database(QStringLiteral("my_sqlite"), false).close();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every message of the Qt debug stream while it lives.
class DebugCapture
{
public:
    DebugCapture() { previous = qInstallMessageHandler(&DebugCapture::record); }
    ~DebugCapture() { qInstallMessageHandler(previous); }
    static QStringList &messages()
    {
        static QStringList all;
        return all;
    }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &message) { messages() << message; }
    QtMessageHandler previous;
};

} // namespace

// The account store on a real SQLite file in a directory of its own.
class TestUserDatabase : public QObject
{
    Q_OBJECT
private slots:
    void newFileGetsTheExactTablesAndInitialAccounts()
    {
        AccountsDirectory installation;
        initDatabase();

        QCOMPARE(installation.value("select sql from sqlite_master where name = 'usertype'"), asStoredBySqlite(userTypeSchema));
        QCOMPARE(installation.value("select sql from sqlite_master where name = 'userinfo'"), asStoredBySqlite(userInfoSchema));
        QCOMPARE(installation.query("select t_id, type from usertype order by t_id"),
                 (QList<QStringList>{{"1", "用户"}, {"2", "管理员"}}));
        QCOMPARE(installation.query("select u_id, t_id, mode, username from userinfo order by u_id"),
                 (QList<QStringList>{{"1", "2", "0", "admin"},
                                     {"2", "2", "1", "admin"},
                                     {"3", "1", "2", "admin"},
                                     {"4", "2", "3", "admin"}}));

        const QStringList stored = installation.storedPasswords();
        for (const QString &hash : stored)
            QVERIFY2(hashForm.match(hash).hasMatch(), qPrintable(hash));
        // A salt of its own for every account.
        QSet<QString> salts;
        for (const QString &hash : stored)
            salts.insert(hash.section('$', 2, 2));
        QCOMPARE(salts.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(accountIdFor(AccountsDirectory::initialPasswords().at(i)), i + 1);
    }

    void restartAddsNothingAndKeepsChanges()
    {
        AccountsDirectory installation;
        initDatabase();
        QVERIFY(change(2, "04567", "246810"));
        const QStringList before = installation.storedPasswords();

        initDatabase();
        QCOMPARE(installation.value("select count(*) from usertype"), QString("2"));
        QCOMPARE(installation.storedPasswords(), before);
        QCOMPARE(accountIdFor("246810"), 2);
        QCOMPARE(accountIdFor("04567"), -1);
    }

    // The accounts wait for the installation's passwords; the type table does not.
    void accountsAreCreatedOnlyWithTheInitialPasswords()
    {
        AccountsDirectory installation(false);
        initDatabase();
        QCOMPARE(installation.value("select count(*) from usertype"), QString("2"));
        QCOMPARE(installation.value("select name from sqlite_master where name = 'userinfo'"), QString("<none>"));

        installation.writeInitialPasswords("0123\n04567\n000890\n13579\n");
        initDatabase();
        QCOMPARE(installation.value("select count(*) from usertype"), QString("2"));
        QCOMPARE(accountIdFor("000890"), 3);
    }

    // A file left incomplete (a start cut short by an older console, or rows
    // removed by hand): the missing types and accounts are added with their
    // initial passwords, and every row there stays as it is.
    void partialAccountsAreCompleted_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("accountTable");
        QTest::addColumn<QList<int>>("modes");
        QTest::addColumn<int>("changedMode");
        const QStringList both = {"用户", "管理员"};
        QTest::newRow("empty type table, no account table") << QStringList() << false << QList<int>() << -1;
        QTest::newRow("types only") << both << false << QList<int>() << -1;
        QTest::newRow("empty account table") << both << true << QList<int>() << -1;
        QTest::newRow("administrator type missing") << QStringList{"用户"} << true << QList<int>{2} << -1;
        QTest::newRow("user type missing") << QStringList{"管理员"} << true << QList<int>{0, 1, 3} << 1;
        QTest::newRow("mode 0 missing") << both << true << QList<int>{1, 2, 3} << 3;
        QTest::newRow("mode 1 missing") << both << true << QList<int>{0, 2, 3} << 2;
        QTest::newRow("mode 2 missing") << both << true << QList<int>{0, 1, 3} << 0;
        QTest::newRow("mode 3 missing") << both << true << QList<int>{0, 1, 2} << -1;
        QTest::newRow("complete, one password changed") << both << true << QList<int>{0, 1, 2, 3} << 1;
    }
    void partialAccountsAreCompleted()
    {
        QFETCH(QStringList, types);
        QFETCH(bool, accountTable);
        QFETCH(QList<int>, modes);
        QFETCH(int, changedMode);
        AccountsDirectory installation;
        const QString changedPassword = "777777";
        installation.query(userTypeSchema);
        for (const QString &type : types)
            installation.query("insert into usertype(type) values(?)", {type});
        if (accountTable)
            installation.query(userInfoSchema);
        for (const int mode : modes) {
            const QString password = mode == changedMode ? changedPassword : AccountsDirectory::initialPasswords().at(mode);
            installation.query("insert into userinfo(t_id, mode, username, password) "
                               "values((select t_id from usertype where type = ?), ?, 'admin', ?)",
                               {mode == 2 ? "用户" : "管理员", mode, hashPassword(password)});
        }
        const QString allTypes = "select t_id, type from usertype order by t_id";
        const QString allAccounts = "select u_id, t_id, mode, username, password from userinfo order by u_id";
        const QList<QStringList> typesBefore = installation.query(allTypes);
        const QList<QStringList> accountsBefore = installation.query(allAccounts);

        initDatabase();

        const QList<QStringList> typesAfter = installation.query(allTypes);
        const QList<QStringList> accountsAfter = installation.query(allAccounts);
        QCOMPARE(typesAfter.mid(0, typesBefore.size()), typesBefore);
        QCOMPARE(accountsAfter.mid(0, accountsBefore.size()), accountsBefore);
        QCOMPARE(installation.query("select type from usertype order by type"), (QList<QStringList>{{"用户"}, {"管理员"}}));
        QCOMPARE(installation.query("select mode from userinfo order by mode"),
                 (QList<QStringList>{{"0"}, {"1"}, {"2"}, {"3"}}));
        // Each account logs in with its password, of the type of its mode.
        UserDatabase database;
        QVERIFY(database.open());
        for (int mode = 0; mode < 4; ++mode) {
            const QString initial = AccountsDirectory::initialPasswords().at(mode);
            const QHash<QString, QString> account =
                database.accountByPassword(mode == changedMode ? changedPassword : initial);
            QCOMPARE(account.value("mode"), QString::number(mode));
            QCOMPARE(account.value("type"), QString(mode == 2 ? "用户" : "管理员"));
            if (mode == changedMode)
                QVERIFY(database.accountByPassword(initial).isEmpty());
        }
        database.close();

        // Completed once: the next start finds nothing to add.
        initDatabase();
        QCOMPARE(installation.query(allTypes), typesAfter);
        QCOMPARE(installation.query(allAccounts), accountsAfter);
    }

    // Without the initial passwords an incomplete file stays as it is, with a
    // warning; the first start that can read them completes it.
    void partialAccountsWaitForTheInitialPasswords()
    {
        AccountsDirectory installation(false);
        installation.query(userTypeSchema);
        installation.query(userInfoSchema);
        installation.query("insert into usertype(type) values('用户')");
        installation.query("insert into userinfo(t_id, mode, username, password) values(1, 2, 'admin', ?)",
                           {hashPassword("000890")});
        const QString everything = "select * from usertype, userinfo order by u_id";
        const QList<QStringList> before = installation.query(everything);
        {
            DebugCapture capture;
            DebugCapture::messages().clear();
            initDatabase();
            QCOMPARE(installation.query(everything), before);
            QVERIFY2(DebugCapture::messages().filter("operator accounts incomplete (1 of 2 types, 3 of 4 accounts").size()
                         == 1,
                     qPrintable(DebugCapture::messages().join('\n')));
        }

        installation.writeInitialPasswords("0123\n04567\n000890\n13579\n");
        initDatabase();
        // The user-level account kept its id; the others came after it.
        const QList<int> ids = {2, 3, 1, 4};
        for (int mode = 0; mode < 4; ++mode)
            QCOMPARE(accountIdFor(AccountsDirectory::initialPasswords().at(mode)), ids.at(mode));
        QCOMPARE(installation.query("select t_id, type from usertype order by t_id"),
                 (QList<QStringList>{{"1", "用户"}, {"2", "管理员"}}));
    }

    void lookupByPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("account");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("type");
        QTest::newRow("leading zero, administrator") << "0123" << 1 << "0" << "管理员";
        QTest::newRow("second") << "04567" << 2 << "1" << "管理员";
        QTest::newRow("leading zeros, user level") << "000890" << 3 << "2" << "用户";
        QTest::newRow("fourth") << "13579" << 4 << "3" << "管理员";
        QTest::newRow("zeros dropped") << "123" << -1 << "" << "";
        QTest::newRow("as a number") << "890" << -1 << "" << "";
        QTest::newRow("trailing blank") << "0123 " << -1 << "" << "";
        QTest::newRow("leading blank") << " 0123" << -1 << "" << "";
        QTest::newRow("empty") << "" << -1 << "" << "";
        QTest::newRow("quotes") << "' or '1'='1" << -1 << "" << "";
        QTest::newRow("sql words") << "0123'; drop table userinfo; --" << -1 << "" << "";
    }
    void lookupByPassword()
    {
        QFETCH(QString, typed);
        QFETCH(int, account);
        QFETCH(QString, mode);
        QFETCH(QString, type);
        AccountsDirectory installation;
        initDatabase();

        UserDatabase database;
        QVERIFY(database.open());
        const QHash<QString, QString> found = database.accountByPassword(typed);
        database.close();
        if (account < 0) {
            QVERIFY(found.isEmpty());
        } else {
            QCOMPARE(found, (QHash<QString, QString>{{"u_id", QString::number(account)}, {"mode", mode}, {"type", type}}));
        }
        QCOMPARE(installation.value("select count(*) from userinfo"), QString("4"));
    }

    void passwordExists_data()
    {
        QTest::addColumn<int>("account");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::newRow("own password") << 1 << "0123" << true;
        QTest::newRow("own password, zeros") << 3 << "000890" << true;
        QTest::newRow("another account's password") << 1 << "04567" << false;
        QTest::newRow("zeros dropped") << 1 << "123" << false;
        QTest::newRow("empty") << 1 << "" << false;
        QTest::newRow("no such account") << 9 << "0123" << false;
        QTest::newRow("nobody logged in") << -1 << "0123" << false;
        QTest::newRow("quotes") << 1 << "' or 1=1 --" << false;
    }
    void passwordExists()
    {
        QFETCH(int, account);
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        AccountsDirectory installation;
        initDatabase();
        UserDatabase database;
        QVERIFY(database.open());
        QCOMPARE(database.passwordExists(account, typed), exists);
        database.close();
    }

    void changeTakesAnyTextAsItIs()
    {
        AccountsDirectory installation;
        initDatabase();
        const QString newPassword = "00'; drop table userinfo; --\"";
        QVERIFY(change(1, "0123", newPassword));
        QCOMPARE(accountIdFor(newPassword), 1);
        QCOMPARE(accountIdFor("0123"), -1);
        QVERIFY(hashForm.match(installation.storedPasswords().at(0)).hasMatch());
        for (int i = 1; i < 4; ++i)
            QCOMPARE(accountIdFor(AccountsDirectory::initialPasswords().at(i)), i + 1);
    }

    void changeThatTouchesNoRowFails_data()
    {
        QTest::addColumn<int>("account");
        QTest::addColumn<QString>("oldPassword");
        QTest::newRow("wrong old password") << 1 << "04567";
        QTest::newRow("old password without its zero") << 1 << "123";
        QTest::newRow("empty old password") << 1 << "";
        QTest::newRow("no such account") << 9 << "0123";
        QTest::newRow("nobody logged in") << -1 << "0123";
    }
    void changeThatTouchesNoRowFails()
    {
        QFETCH(int, account);
        QFETCH(QString, oldPassword);
        AccountsDirectory installation;
        initDatabase();
        const QStringList before = installation.storedPasswords();
        QVERIFY(!change(account, oldPassword, "5555"));
        QCOMPARE(installation.storedPasswords(), before);
    }

    // Two accounts with one password: both rows stay, the lower id logs in,
    // and changing one leaves the other with the shared password.
    void sharedPasswordGoesToTheLowestId()
    {
        AccountsDirectory installation;
        initDatabase();
        QVERIFY(change(4, "13579", "04567"));
        QCOMPARE(installation.value("select count(*) from userinfo"), QString("4"));
        QCOMPARE(accountIdFor("04567"), 2);

        QVERIFY(change(2, "04567", "8888"));
        QCOMPARE(accountIdFor("04567"), 4);
        QCOMPARE(accountIdFor("8888"), 2);
    }

    // A database of an older console holds its passwords in the clear: each
    // account keeps its password, now hashed, and nothing else changes.
    void plainPasswordsAreConverted()
    {
        AccountsDirectory installation;
        installation.query(userTypeSchema);
        installation.query(userInfoSchema);
        installation.query("insert into usertype(type) values('用户'), ('管理员')");
        const QStringList plain = {"0007", "12345", "a'b\"c", "12345", "731"};
        const QList<int> types = {2, 2, 1, 2, 1};
        const QList<int> modes = {0, 1, 2, 3, 2};
        for (int i = 0; i < plain.size(); ++i)
            installation.query("insert into userinfo(t_id, mode, username, password) values(?, ?, 'admin', ?)",
                               {types.at(i), modes.at(i), plain.at(i)});
        installation.query("insert into userinfo(t_id, mode, username, password) values(1, 0, 'admin', null)");

        initDatabase();
        const QStringList stored = installation.storedPasswords();
        QCOMPARE(stored.size(), 6);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(hashForm.match(stored.at(i)).hasMatch(), qPrintable(stored.at(i)));
        QCOMPARE(stored.at(5), QString("<null>"));
        QCOMPARE(accountIdFor("0007"), 1);
        QCOMPARE(accountIdFor("7"), -1);
        QCOMPARE(accountIdFor("12345"), 2);
        QCOMPARE(accountIdFor("a'b\"c"), 3);
        QCOMPARE(accountIdFor("731"), 5);
        QCOMPARE(accountIdFor(""), -1);
        QCOMPARE(installation.query("select u_id, t_id, mode from userinfo where u_id = 3"),
                 (QList<QStringList>{{"3", "1", "2"}}));

        // Converted once: the next start finds only hashes.
        initDatabase();
        QCOMPARE(installation.storedPasswords(), stored);
    }

    // The file holds the hashes of short numeric passwords: only its owner
    // may read it, whether the console creates it or finds it.
    void databaseFileIsTheOwnersOnly_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file readable by everyone") << true;
    }
    void databaseFileIsTheOwnersOnly()
    {
        QFETCH(bool, existing);
        AccountsDirectory installation;
        const QByteArray path = QFile::encodeName(installation.path("database.db"));
        if (existing) {
            installation.query(userTypeSchema);
            QVERIFY(chmod(path.constData(), 0644) == 0);
        }
        initDatabase();
        struct stat status {};
        QVERIFY(stat(path.constData(), &status) == 0);
        QCOMPARE(int(status.st_mode & 0777), 0600);
        // The existing file's empty type table gets its types, and the accounts follow.
        QCOMPARE(accountIdFor("0123"), 1);
    }

    // An older database on storage that cannot be written keeps its plain
    // passwords: they still log in, the start says what it could not do, and
    // the next start that can write converts them.
    void plainPasswordsThatCannotBeConvertedStillLogIn()
    {
        RUN_AS_UNPRIVILEGED_USER_UNDER_ROOT();
        AccountsDirectory installation;
        installation.query(userTypeSchema);
        installation.query(userInfoSchema);
        installation.query("insert into usertype(type) values('用户'), ('管理员')");
        installation.query("insert into userinfo(t_id, mode, username, password) values"
                           "(2, 0, 'admin', '0007'), (2, 1, 'admin', ''), (1, 2, 'admin', '4242')");
        const QByteArray path = QFile::encodeName(installation.path("database.db"));
        QVERIFY(chmod(path.constData(), 0400) == 0);
        const QString file = QDir::current().absoluteFilePath("database.db");
        {
            WarningCapture warnings(file);
            initDatabase();
            QCOMPARE(warnings.warnings,
                     QStringList{file + " cannot be written (attempt to write a readonly database): accounts not "
                                        "added: level 3; initial passwords not given: level 1; plain passwords "
                                        "not converted: level 0, level 2"});
        }
        QCOMPARE(installation.storedPasswords(), (QStringList{"0007", "", "4242"}));
        QCOMPARE(accountIdFor("0007"), 1);
        QCOMPARE(accountIdFor("4242"), 3);
        QCOMPARE(accountIdFor("7"), -1);
        QCOMPARE(accountIdFor(""), -1);

        QVERIFY(chmod(path.constData(), 0600) == 0);
        initDatabase();
        const QStringList stored = installation.storedPasswords();
        QVERIFY2(hashForm.match(stored.at(0)).hasMatch(), qPrintable(stored.at(0)));
        QVERIFY2(hashForm.match(stored.at(2)).hasMatch(), qPrintable(stored.at(2)));
        QCOMPARE(accountIdFor("0007"), 1);
        QCOMPARE(accountIdFor("4242"), 3);
        QCOMPARE(accountIdFor("04567"), 2);
        QCOMPARE(accountIdFor("13579"), 4);
    }

    // A start that must add, fill or convert accounts and cannot write them
    // leaves the file as it was and says so once: the file, SQLite's reason
    // and what was not done. A lock that is gone by the next start lets that
    // start do it.
    void failedWriteIsSaidOnce_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("said");
        const QString locked = "cannot be written (database is locked: another program is using it): ";
        const QString undone = "accounts not added: level 3; plain passwords not converted: level 0";
        QTest::newRow("another program about to write") << "reserved" << locked + undone;
        QTest::newRow("another program reading at the commit") << "shared" << locked + undone;
        QTest::newRow("an extra column that must be filled")
            << "extra column" << "cannot be written (NOT NULL constraint failed: userinfo.extra): " + undone;
        QTest::newRow("no username column")
            << "no username" << "cannot be written (table userinfo has no column named username): " + undone;
        // The file's own trigger throws the write away: the statement runs
        // and changes nothing, which is no write either.
        QTest::newRow("a trigger that ignores every update")
            << "update ignored" << "cannot be written (account 1 was not changed): " + undone;
        QTest::newRow("a trigger that ignores every insert")
            << "insert ignored" << "cannot be written (no account was added to userinfo): " + undone;
        QTest::newRow("first start on an empty read-only file")
            << "empty read-only"
            << "cannot be written (attempt to write a readonly database): tables not made: usertype, userinfo; "
               "types not added: 用户, 管理员; accounts not added: level 0, level 1, level 2, level 3";
    }
    void failedWriteIsSaidOnce()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, said);
        const bool readOnly = obstacle == "empty read-only";
        if (readOnly)
            RUN_AS_UNPRIVILEGED_USER_UNDER_ROOT();
        AccountsDirectory installation;
        const QString file = installation.path("database.db");
        if (readOnly) {
            QFile empty(file);
            QVERIFY(empty.open(QIODevice::WriteOnly));
            empty.close();
            QVERIFY(chmod(QFile::encodeName(file).constData(), 0400) == 0);
        } else {
            // Levels 0 to 2, the first with a plain password; level 3 missing.
            QString table = userInfoSchema;
            if (obstacle == "extra column")
                table.replace("password varchar(10),", "password varchar(10), extra text not null,");
            else if (obstacle == "no username")
                table.replace("username varchar(10),", "");
            installation.query(userTypeSchema);
            installation.query(table);
            installation.query("insert into usertype(type) values('用户'), ('管理员')");
            const QString columns = obstacle == "extra column" ? "t_id, mode, password, extra" : "t_id, mode, password";
            const QString values = obstacle == "extra column" ? "?, ?, ?, 'x'" : "?, ?, ?";
            const QString insert = QString("insert into userinfo(%1) values(%2)").arg(columns, values);
            installation.query(insert, {2, 0, "0123"});
            installation.query(insert, {2, 1, hashPassword("04567")});
            installation.query(insert, {1, 2, hashPassword("000890")});
            if (obstacle.endsWith(" ignored"))
                installation.query(QString("create trigger ignored before %1 on userinfo "
                                           "begin select raise(ignore); end")
                                       .arg(obstacle.section(' ', 0, 0)));
        }
        const QByteArray before = bytesOf(file);
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-holder"));
            holder.setDatabaseName(file);
            QVERIFY(holder.open());
            if (obstacle == "reserved")
                QVERIFY(QSqlQuery(holder).exec("begin immediate"));
            if (obstacle == "shared") {
                QVERIFY(QSqlQuery(holder).exec("begin"));
                QSqlQuery reading(holder);
                QVERIFY(reading.exec("select count(*) from userinfo"));
                QVERIFY(reading.next());
            }

            WarningCapture warnings(QDir::current().absoluteFilePath("database.db"));
            initDatabase();
            QCOMPARE(warnings.warnings, QStringList{QDir::current().absoluteFilePath("database.db") + " " + said});
            QCOMPARE(bytesOf(file), before);
            QVERIFY(!QFile::exists(file + "-journal"));
            QSqlQuery(holder).exec("rollback");
            holder.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-holder"));
        if (obstacle == "reserved" || obstacle == "shared") {
            initDatabase();
            QCOMPARE(accountIdFor("0123"), 1);
            QCOMPARE(accountIdFor("13579"), 4);
            QVERIFY(hashForm.match(installation.storedPasswords().at(0)).hasMatch());
        } else if (!readOnly) {
            QCOMPARE(accountIdFor("0123"), 1);
            QCOMPARE(accountIdFor("13579"), -1);
        }
    }

    // A password stored in a form other than a plain text: the start's write
    // reaches the row whatever SQLite holds there, and is done once.
    void storedValuesOfAnyKindAreWritten_data()
    {
        QTest::addColumn<QString>("stored");
        // The password that then reaches the level 1 account.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("empty password as bytes")
            << "x''" << "04567"
            << QStringList{"operator accounts that had an empty password now have their initial password: level 1"};
        QTest::newRow("plain password as bytes") << "x'3234363830'" << "24680" << QStringList();
        QTest::newRow("plain password behind a byte-order mark")
            << "char(65279) || '24680'" << QString(QChar(0xfeff)) + "24680" << QStringList();
    }
    void storedValuesOfAnyKindAreWritten()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QStringList, said);
        AccountsDirectory installation;
        writeInitialAccounts();
        installation.query(QString("update userinfo set password = %1 where u_id = 2").arg(stored));
        const QString name = QDir::current().absoluteFilePath("database.db");
        const auto startSays = [&name] {
            DebugCapture capture;
            DebugCapture::messages().clear();
            initDatabase();
            QStringList warnings;
            for (const QString &message : DebugCapture::messages()) {
                if (message.startsWith("operator accounts") || message.startsWith(name))
                    warnings << message;
            }
            return warnings;
        };
        QCOMPARE(startSays(), said);
        const QStringList written = installation.storedPasswords();
        QVERIFY2(hashForm.match(written.at(1)).hasMatch(), qPrintable(written.at(1)));
        QCOMPARE(installation.value("select typeof(password) from userinfo where u_id = 2"), QString("text"));
        QCOMPARE(accountIdFor(typed), 2);
        // Done once: the next start finds a hash and says nothing.
        QCOMPARE(startSays(), QStringList());
        QCOMPARE(installation.storedPasswords(), written);
    }

    // A hash kept as bytes is read as the hash it is, and "Modify" changes it.
    void hashStoredAsBytesIsChanged()
    {
        AccountsDirectory installation;
        writeInitialAccounts();
        installation.query("update userinfo set password = cast(password as blob) where u_id = 1");
        initDatabase();
        QCOMPARE(installation.value("select typeof(password) from userinfo where u_id = 1"), QString("blob"));
        QCOMPARE(accountIdFor("0123"), 1);
        QVERIFY(change(1, "0123", "5555"));
        QCOMPARE(accountIdFor("5555"), 1);
        QCOMPARE(accountIdFor("0123"), -1);
    }

    // Where no account of a level has a password, the first of them, the
    // lowest id, gets the initial password and the others stay as they are.
    void firstOfSeveralEmptyAccountsGetsTheInitialPassword()
    {
        AccountsDirectory installation;
        writeInitialAccounts();
        installation.query("update userinfo set password = '' where mode = 1");
        installation.query("insert into userinfo(t_id, mode, username, password) values(2, 1, 'admin', null)");
        initDatabase();
        QCOMPARE(accountIdFor("04567"), 2);
        QCOMPARE(installation.storedPasswords().at(4), QString("<null>"));
    }

    // Nothing a password passes through writes it to the debug stream.
    void noPasswordInTheDebugOutput()
    {
        AccountsDirectory installation;
        installation.query(userInfoSchema);
        installation.query("insert into userinfo(t_id, mode, username, password) values(2, 0, 'admin', 'PlainOld1')");
        DebugCapture capture;
        DebugCapture::messages().clear();
        initDatabase();
        UserDatabase database;
        database.open();
        database.accountByPassword("Typed'Secret");
        database.passwordExists(1, "Typed'Secret");
        database.changePassword(1, "PlainOld1", "NewSecret7");
        database.changePassword(1, "Typed'Secret", "OtherSecret");
        database.createTable("create table bad(");
        database.close();

        const QStringList messages = DebugCapture::messages();
        QVERIFY(!messages.isEmpty());
        for (const QString &message : messages) {
            for (const char *secret : {"PlainOld1", "Typed'Secret", "NewSecret7", "OtherSecret"})
                QVERIFY2(!message.contains(secret), qPrintable(message));
        }
    }

    // Rows an older console, a hand or a damaged disk left: an empty or NULL
    // password, a damaged hash, a mode that is no level. None is converted,
    // none matches a password, and a level without a usable account gets one.
    void damagedRowsAreNeitherConvertedNorMatched_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        // The damaged row's stored password after the start: "initial" for a
        // new hash of its initial password, "kept" for the value as it was.
        QTest::addColumn<QString>("storedAfter");
        // The modes that the four initial passwords then reach, in order.
        QTest::addColumn<QStringList>("reached");
        QTest::addColumn<QString>("warning");
        const QString hash = hashPassword("04567");
        QString upperCased = hash;
        upperCased[upperCased.size() - 1] = QLatin1Char('A');
        if (upperCased == hash)
            upperCased[upperCased.size() - 1] = QLatin1Char('B');
        QString flipped = hash;
        const int separator = flipped.indexOf('$', int(strlen("pbkdf2-sha256$")));
        flipped[separator] = QChar(flipped.at(separator).unicode() ^ 1);
        const QStringList all = {"0", "1", "2", "3"};
        const QStringList levelOneLost = {"0", "none", "2", "3"};
        const QString givenInitial = "operator accounts that had an empty password now have their initial password: level 1";
        const QString damaged = "operator accounts whose stored password cannot be read (a damaged hash, kept as it is, "
                                "which matches nothing): level 1";
        QTest::newRow("empty password") << 1 << "password" << QVariant("") << "initial" << all << givenInitial;
        QTest::newRow("NULL password") << 1 << "password" << QVariant() << "initial" << all << givenInitial;
        QTest::newRow("hash with an upper-case digit")
            << 1 << "password" << QVariant(upperCased) << "kept" << levelOneLost << damaged;
        QTest::newRow("hash with a flipped byte")
            << 1 << "password" << QVariant(flipped) << "kept" << levelOneLost << damaged;
        QTest::newRow("hash prefix only")
            << 1 << "password" << QVariant("pbkdf2-sha256$") << "kept" << levelOneLost << damaged;
        // A hash a hand or a tool changed as a whole: still a hash, never
        // taken for a plain password and hashed again.
        QTest::newRow("hash upper-cased whole")
            << 1 << "password" << QVariant(hash.toUpper()) << "kept" << levelOneLost << damaged;
        QTest::newRow("hash after a blank")
            << 1 << "password" << QVariant(" " + hash) << "kept" << levelOneLost << damaged;
        QTest::newRow("hash after a tab and a line break, scheme in capitals")
            << 1 << "password" << QVariant("\t\nPBKDF2-SHA256" + hash.mid(int(strlen("pbkdf2-sha256")))) << "kept"
            << levelOneLost << damaged;
        // A hash an export wrapped or put behind an invisible character. A
        // value given as bytes is stored as their UTF-8 text: SQLite drops
        // the leading byte-order mark of a bound text.
        QTest::newRow("hash in double quotes")
            << 1 << "password" << QVariant("\"" + hash + "\"") << "kept" << levelOneLost << damaged;
        QTest::newRow("hash in single quotes")
            << 1 << "password" << QVariant("'" + hash + "'") << "kept" << levelOneLost << damaged;
        QTest::newRow("hash behind a zero-width space")
            << 1 << "password" << QVariant(QString(QChar(0x200b)) + hash) << "kept" << levelOneLost << damaged;
        QTest::newRow("hash behind a byte-order mark")
            << 1 << "password" << QVariant((QString(QChar(0xfeff)) + hash).toUtf8()) << "kept" << levelOneLost
            << damaged;
        QTest::newRow("upper-cased hash in quotes behind a byte-order mark")
            << 1 << "password" << QVariant((QString(QChar(0xfeff)) + "\"" + hash.toUpper() + "\"").toUtf8())
            << "kept" << levelOneLost << damaged;
        // The level's account with a mode that is no level: the level gets a
        // new account with its initial password, and the old row, lower in
        // id, matches nothing, so the initial password reaches the new one.
        const QString noLevel = "operator accounts whose mode is not a level from 0 to 3 (kept as they are, "
                                "which match no password): account %1";
        QTest::newRow("mode NULL") << 0 << "mode" << QVariant() << "kept" << all << noLevel.arg(1);
        QTest::newRow("mode text") << 0 << "mode" << QVariant("x") << "kept" << all << noLevel.arg(1);
        QTest::newRow("mode 7") << 0 << "mode" << QVariant(7) << "kept" << all << noLevel.arg(1);
        QTest::newRow("mode -1") << 0 << "mode" << QVariant(-1) << "kept" << all << noLevel.arg(1);
        QTest::newRow("user level, mode NULL") << 2 << "mode" << QVariant() << "kept" << all << noLevel.arg(3);
        QTest::newRow("user level, mode text") << 2 << "mode" << QVariant("x") << "kept" << all << noLevel.arg(3);
        QTest::newRow("user level, mode 2.5") << 2 << "mode" << QVariant(2.5) << "kept" << all << noLevel.arg(3);
    }
    void damagedRowsAreNeitherConvertedNorMatched()
    {
        QFETCH(int, level);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, storedAfter);
        QFETCH(QStringList, reached);
        QFETCH(QString, warning);
        AccountsDirectory installation;
        // A hand-made table: the file's own one refuses a NULL mode.
        installation.query(QString(userInfoSchema).replace("mode integer not null", "mode integer"));
        writeInitialAccounts();
        const int damagedId = level + 1;
        const QString initial = AccountsDirectory::initialPasswords().at(level);
        installation.query(QStringLiteral("update userinfo set %1 = %2 where u_id = ?")
                               .arg(column, value.type() == QVariant::ByteArray ? "cast(? as text)" : "?"),
                           {value, damagedId});
        const QString everyRow = "select u_id, t_id, mode, username, password from userinfo order by u_id";
        const QList<QStringList> before = installation.query(everyRow);

        WarningCapture warnings("operator accounts");
        initDatabase();

        QList<QStringList> after = installation.query(everyRow);
        QVERIFY(after.size() >= 4);
        const QString storedNow = after.at(level).at(4);
        after[level][4] = before.at(level).at(4);
        QCOMPARE(after.mid(0, 4), before);
        if (storedAfter == "kept") {
            QCOMPARE(storedNow, before.at(level).at(4));
        } else {
            QVERIFY2(hashForm.match(storedNow).hasMatch(), qPrintable(storedNow));
            QVERIFY(passwordIs(damagedId, initial));
        }
        // A damaged mode is no level: the level gets a new account of its own.
        if (column == "mode") {
            QCOMPARE(after.size(), 5);
            QCOMPARE(after.at(4).mid(0, 4),
                     (QStringList{"5", level == 2 ? "1" : "2", QString::number(level), "admin"}));
            QVERIFY(passwordIs(5, initial));
            QCOMPARE(accountIdFor(initial), 5);
        } else {
            QCOMPARE(after.size(), 4);
        }
        QStringList modes;
        for (const QString &password : AccountsDirectory::initialPasswords())
            modes << modeFor(password);
        QCOMPARE(modes, reached);
        QCOMPARE(modeFor(""), QString("none"));
        if (column == "password") {
            // Not even the damaged text itself, as a plain password would.
            QCOMPARE(modeFor(before.at(level).at(4)), QString("none"));
            QVERIFY(!passwordIs(damagedId, before.at(level).at(4)));
        }
        QCOMPARE(warnings.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    // A row whose t_id names no type is no account for the login, which
    // joins the two tables: the start judges it so as well, names it, and
    // adds the account of its level. A type table the start makes gives the
    // rows that name its ids their types.
    void rowOfNoTypeIsNoAccount_data()
    {
        QTest::addColumn<QString>("damage");
        // The accounts that the four initial passwords then reach, in order.
        QTest::addColumn<QList<int>>("reached");
        QTest::addColumn<QStringList>("said");
        const QString noType = "operator accounts whose t_id names no type in usertype (kept as they are, "
                               "which match no password): %1";
        QTest::newRow("type 99")
            << "update userinfo set t_id = 99 where u_id = 2" << QList<int>{1, 5, 3, 4}
            << QStringList{noType.arg("account 2")};
        QTest::newRow("user level, type a text")
            << "update userinfo set t_id = 'x' where u_id = 3" << QList<int>{1, 2, 5, 4}
            << QStringList{noType.arg("account 3")};
        QTest::newRow("the administrators' type deleted")
            << "delete from usertype where t_id = 2" << QList<int>{5, 6, 3, 7}
            << QStringList{noType.arg("account 1, account 2, account 4")};
        QTest::newRow("the type table dropped") << "drop table usertype" << QList<int>{1, 2, 3, 4} << QStringList();
    }
    void rowOfNoTypeIsNoAccount()
    {
        QFETCH(QString, damage);
        QFETCH(QList<int>, reached);
        QFETCH(QStringList, said);
        AccountsDirectory installation;
        writeInitialAccounts();
        installation.query(damage);
        const QString everyRow = "select * from userinfo order by u_id";
        const QList<QStringList> before = installation.query(everyRow);
        {
            WarningCapture warnings("operator accounts");
            initDatabase();
            QCOMPARE(warnings.warnings, said);
        }
        const QList<QStringList> after = installation.query(everyRow);
        QCOMPARE(after.mid(0, before.size()), before);
        QList<int> ids;
        for (const QString &password : AccountsDirectory::initialPasswords())
            ids << accountIdFor(password);
        QCOMPARE(ids, reached);
        QCOMPARE(modeFor("000890"), QString("2"));
        UserDatabase database;
        QVERIFY(database.open());
        QCOMPARE(database.accountByPassword("000890").value("type"), QString("用户"));
        QCOMPARE(database.accountByPassword("13579").value("type"), QString("管理员"));
        database.close();
        // Added once.
        initDatabase();
        QCOMPARE(installation.query(everyRow), after);
    }

    // SQLite's table names are alike in any case: tables named so are the
    // accounts, completed and converted as any others.
    void tablesNamedInAnotherCase_data()
    {
        QTest::addColumn<QString>("typeTable");
        QTest::addColumn<QString>("accountTable");
        QTest::newRow("capitalised") << "UserType" << "UserInfo";
        QTest::newRow("in capitals") << "USERTYPE" << "USERINFO";
    }
    void tablesNamedInAnotherCase()
    {
        QFETCH(QString, typeTable);
        QFETCH(QString, accountTable);
        AccountsDirectory installation;
        installation.query(QString(userTypeSchema).replace("usertype(", typeTable + "("));
        installation.query(QString(userInfoSchema).replace("userinfo(", accountTable + "("));
        installation.query(QString("insert into %1(type) values('用户'), ('管理员')").arg(typeTable));
        // Level 0 plain, level 3 missing.
        const QString insert = QString("insert into %1(t_id, mode, username, password) values(?, ?, 'admin', ?)")
                                   .arg(accountTable);
        installation.query(insert, {2, 0, "0123"});
        installation.query(insert, {2, 1, hashPassword("04567")});
        installation.query(insert, {1, 2, hashPassword("000890")});
        const QString name = QDir::current().absoluteFilePath("database.db");
        {
            WarningCapture warnings(name);
            initDatabase();
            QCOMPARE(warnings.warnings, QStringList());
        }
        QCOMPARE(installation.query("select name from sqlite_master where type = 'table' and name not like 'sqlite%' "
                                    "order by name"),
                 (QList<QStringList>{{accountTable}, {typeTable}}));
        QVERIFY(hashForm.match(installation.storedPasswords().at(0)).hasMatch());
        QCOMPARE(accountIdFor("0123"), 1);
        QCOMPARE(accountIdFor("13579"), 4);
        QCOMPARE(installation.value("select count(*) from usertype"), QString("2"));
    }

    // A level whose only account has an empty password waits, like a missing
    // one, for a start that can read the initial passwords.
    void emptyPasswordWaitsForTheInitialPasswords()
    {
        AccountsDirectory installation;
        writeInitialAccounts();
        installation.query("update userinfo set password = '' where mode = 3");
        QFile::remove(installation.path("initial-passwords"));
        {
            WarningCapture warnings("operator accounts");
            initDatabase();
            QCOMPARE(installation.value("select password from userinfo where mode = 3"), QString(""));
            QCOMPARE(warnings.warnings.size(), 1);
            QVERIFY2(warnings.warnings.first().startsWith("operator accounts with an empty password, which matches "
                                                          "nothing: level 3; they get their initial password"),
                     qPrintable(warnings.warnings.first()));
        }
        installation.writeInitialPasswords("0123\n04567\n000890\n13579\n");
        initDatabase();
        QCOMPARE(accountIdFor("13579"), 4);
    }

    // A database.db that cannot be opened or read is left as it is, with one
    // warning naming it and giving SQLite's reason; lookups then fail as
    // such, not as a wrong password.
    void unreadableFileIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a text file") << "text" << "cannot be read (file is not a database)";
        QTest::newRow("truncated") << "truncated" << "cannot be read (database disk image is malformed)";
        QTest::newRow("accounts page zeroed") << "zeroed" << "cannot be read (";
        QTest::newRow("header damaged") << "header" << "cannot be read (file is not a database)";
        QTest::newRow("a directory") << "directory" << "cannot be opened (unable to open database file)";
        QTest::newRow("a link loop") << "loop" << "cannot be opened (unable to open database file)";
    }
    void unreadableFileIsLeftAsItIs()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        AccountsDirectory installation;
        const QString file = installation.path("database.db");
        writeInitialAccounts();
        // Levels 2 and 3 missing and a plain password: a readable file would change.
        installation.query("delete from userinfo where mode >= 2");
        installation.query("update userinfo set password = '0123' where mode = 0");
        QByteArray bytes = bytesOf(file);
        QVERIFY(bytes.size() >= 4 * 4096);
        if (damage == "text") {
            bytes = "0123\n04567\n";
        } else if (damage == "truncated") {
            bytes.truncate(2 * 4096);
        } else if (damage == "zeroed") {
            // The last page holds the account rows.
            bytes.replace(bytes.size() - 4096, 4096, QByteArray(4096, '\0'));
        } else if (damage == "header") {
            bytes[3] = char(bytes.at(3) ^ 0x20);
        }
        QVERIFY(QFile::remove(file));
        if (damage == "directory") {
            QVERIFY(QDir(installation.path(".")).mkdir("database.db"));
        } else if (damage == "loop") {
            QVERIFY(QFile::link(file, installation.path("loop")));
            QVERIFY(QFile::link(installation.path("loop"), file));
        } else {
            QFile rewritten(file);
            QVERIFY(rewritten.open(QIODevice::WriteOnly));
            rewritten.write(bytes);
        }
        const QStringList before = QDir(installation.path(".")).entryList(QDir::AllEntries | QDir::System);

        {
            WarningCapture warnings(QDir::current().absoluteFilePath("database.db"));
            initDatabase();
            QCOMPARE(warnings.warnings.size(), 1);
            const QString expected = QDir::current().absoluteFilePath("database.db") + " " + reason;
            QVERIFY2(warnings.warnings.first().startsWith(expected), qPrintable(warnings.warnings.first()));
            QVERIFY2(warnings.warnings.first().endsWith("): no operator account is added or converted at this start"),
                     qPrintable(warnings.warnings.first()));
        }
        QCOMPARE(QDir(installation.path(".")).entryList(QDir::AllEntries | QDir::System), before);
        if (damage != "directory" && damage != "loop") {
            QCOMPARE(bytesOf(file), bytes);
            QVERIFY(lookupFails("0123"));
            QCOMPARE(bytesOf(file), bytes);
        }
    }

    // A node beside database.db that is no regular file. SQLite opens a
    // journal it finds there to see whether to roll it back, and a FIFO
    // would hold the start and every login for ever: such a journal is
    // refused as such a file itself is, and left in place. The write-ahead
    // log's files are not waited on: the start ends, with a failed write
    // where SQLite cannot use them.
    void nodeBesideTheFileHoldsNothingUp_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("said");
        const QString refused = "cannot be opened (its journal database.db-journal is not a regular file): "
                                "no operator account is added or converted at this start";
        QTest::newRow("a FIFO journal") << "-journal" << "fifo" << refused;
        QTest::newRow("a journal linked to a FIFO") << "-journal" << "link to a fifo" << refused;
        QTest::newRow("a device journal") << "-journal" << "device" << refused;
        QTest::newRow("a folder journal") << "-journal" << "folder" << refused;
        QTest::newRow("a FIFO write-ahead log")
            << "-wal" << "fifo"
            << "cannot be written (disk I/O error): accounts not added: level 3; plain passwords not converted: "
               "level 0";
        QTest::newRow("a FIFO shared-memory file") << "-shm" << "fifo" << "";
    }
    void nodeBesideTheFileHoldsNothingUp()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, node);
        QFETCH(QString, said);
        AccountsDirectory installation;
        const QString file = installation.path("database.db");
        writeInitialAccounts();
        // Level 3 missing and a plain password: a start that uses the file changes it.
        installation.query("delete from userinfo where mode = 3");
        installation.query("update userinfo set password = '0123' where mode = 0");
        const QByteArray before = bytesOf(file);
        const QString beside = file + suffix;
        if (node == "fifo") {
            QVERIFY(makeFifo(beside));
        } else if (node == "link to a fifo") {
            QVERIFY(makeFifo(installation.path("elsewhere")));
            QVERIFY(QFile::link(installation.path("elsewhere"), beside));
        } else if (node == "folder") {
            QVERIFY(QDir(installation.path(".")).mkdir("database.db" + suffix));
        } else if (!makeNullDevice(beside)) {
            QSKIP("this system refuses a private device node");
        }
        const NodeIdentity nodeBefore = nodeIdentity(beside, false);

        Watchdog watchdog("a start and a lookup beside a node that is no file", 30);
        const QString name = QDir::current().absoluteFilePath("database.db");
        {
            WarningCapture warnings(name);
            initDatabase();
            QCOMPARE(warnings.warnings, said.isEmpty() ? QStringList() : QStringList{name + " " + said});
        }
        if (said.startsWith("cannot be opened")) {
            // Every later use fails as on a file that cannot be opened.
            UserDatabase database;
            QVERIFY(!database.open());
            QVERIFY(!database.ensureOpen());
            QCOMPARE(bytesOf(file), before);
            QVERIFY(nodeIdentity(beside, false) == nodeBefore);
        } else if (!said.isEmpty()) {
            QCOMPARE(bytesOf(file), before);
            QCOMPARE(accountIdFor("0123"), 1);
        } else {
            QCOMPARE(accountIdFor("0123"), 1);
            QCOMPARE(accountIdFor("13579"), 5);
        }
    }

    // Another program holding the file locked: the start waits once, for a
    // moment, says so and changes nothing; later lookups fail as such.
    void lockedFileIsLeftAsItIs()
    {
        AccountsDirectory installation;
        writeInitialAccounts();
        installation.query("delete from userinfo where mode = 3");
        installation.query("update userinfo set password = '0123' where mode = 0");
        const QList<QStringList> before = installation.query("select * from userinfo order by u_id");
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-holder"));
            holder.setDatabaseName(installation.path("database.db"));
            QVERIFY(holder.open());
            QVERIFY(QSqlQuery(holder).exec("begin exclusive"));
            QVERIFY(QSqlQuery(holder).exec("select count(*) from userinfo"));

            DebugCapture capture;
            DebugCapture::messages().clear();
            QElapsedTimer clock;
            clock.start();
            initDatabase();
            // Only a guard against a freeze: each statement used to wait five
            // seconds, thirty in all.
            QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
            // One warning, and no other statement tried after the one that waited.
            const QString expected = QDir::current().absoluteFilePath("database.db")
                                     + " cannot be read (database is locked: another program is using it): "
                                       "no operator account is added or converted at this start";
            QCOMPARE(DebugCapture::messages(), QStringList{expected});

            QVERIFY(lookupFails("04567"));
            QSqlQuery(holder).exec("rollback");
            holder.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-holder"));
        QCOMPARE(installation.query("select * from userinfo order by u_id"), before);
        // Once free, the next start completes and converts as always.
        initDatabase();
        QCOMPARE(accountIdFor("0123"), 1);
        QCOMPARE(accountIdFor("13579"), 5);
        QVERIFY(hashForm.match(installation.storedPasswords().at(0)).hasMatch());
    }

    // A start that finds its tables asks the schema: no statement fails, so
    // the debug output stays quiet.
    void startOnACompleteFileWritesNoDebugLine()
    {
        AccountsDirectory installation;
        writeInitialAccounts();
        DebugCapture capture;
        DebugCapture::messages().clear();
        initDatabase();
        QCOMPARE(DebugCapture::messages(), QStringList());
    }

    // A working directory where database.db cannot be a file: no table, no
    // account, and every operation fails instead of finding one.
    void unusableFileFindsNothing()
    {
        AccountsDirectory installation;
        QVERIFY(QDir(installation.path(".")).mkdir("database.db"));
        initDatabase();
        UserDatabase database;
        database.open();
        QVERIFY(database.accountByPassword("0123").isEmpty());
        QVERIFY(!database.passwordExists(1, "0123"));
        QVERIFY(!database.changePassword(1, "0123", "5555"));
        database.close();
    }
};

QTEST_GUILESS_MAIN(TestUserDatabase)
#include "tst_userdatabase.moc"
