#include "passwordhash.h"

#include <QtTest>

// The stored form of a password: standard PBKDF2-HMAC-SHA256, salted, with
// its parameters in the text.
class TestPasswordHash : public QObject
{
    Q_OBJECT
private slots:
    void newHashesAreSaltedAndMatchOnlyTheirPassword()
    {
        const QString first = hashPassword("000890");
        const QString second = hashPassword("000890");
        QVERIFY(first != second);
        QVERIFY(first.startsWith("pbkdf2-sha256$30000$"));
        QVERIFY(!first.contains("000890"));
        QVERIFY(isPasswordHash(first));
        QVERIFY(passwordMatches(first, "000890"));
        QVERIFY(passwordMatches(second, "000890"));
        QVERIFY(!passwordMatches(first, "890"));
        QVERIFY(!passwordMatches(first, "000890 "));
        QVERIFY(!passwordMatches(first, ""));
        QVERIFY(passwordMatches(hashPassword("密码'\""), "密码'\""));
    }

    // Known answers of PBKDF2-HMAC-SHA256 (password "password", salt "salt"),
    // so a hash made by any correct implementation is read.
    void readsStandardHashes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("1 iteration")
            << "pbkdf2-sha256$1$73616c74$120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b";
        QTest::newRow("4096 iterations")
            << "pbkdf2-sha256$4096$73616c74$c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a";
    }
    void readsStandardHashes()
    {
        QFETCH(QString, stored);
        QVERIFY(isPasswordHash(stored));
        QVERIFY(passwordMatches(stored, "password"));
        QVERIFY(!passwordMatches(stored, "Password"));
    }

    // Anything else in the password column is no hash and matches nothing,
    // not even the text itself.
    void otherTextsAreNoHashes_data()
    {
        const QString salt = "73616c74";
        const QString hash = "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b";
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain password") << "0123";
        QTest::newRow("empty") << "";
        QTest::newRow("other scheme") << "pbkdf2-sha1$1$" + salt + "$" + hash;
        QTest::newRow("zero iterations") << "pbkdf2-sha256$0$" + salt + "$" + hash;
        QTest::newRow("iterations with sign") << "pbkdf2-sha256$+1$" + salt + "$" + hash;
        QTest::newRow("too many iterations") << "pbkdf2-sha256$100000000$" + salt + "$" + hash;
        QTest::newRow("upper-case hex") << "pbkdf2-sha256$1$" + salt + "$" + hash.toUpper();
        QTest::newRow("short hash") << "pbkdf2-sha256$1$" + salt + "$" + hash.left(62);
        QTest::newRow("odd salt") << "pbkdf2-sha256$1$" + salt.left(7) + "$" + hash;
        QTest::newRow("short salt") << "pbkdf2-sha256$1$7361$" + hash;
        QTest::newRow("extra field") << "pbkdf2-sha256$1$" + salt + "$" + hash + "$";
    }
    void otherTextsAreNoHashes()
    {
        QFETCH(QString, stored);
        QVERIFY(!isPasswordHash(stored));
        QVERIFY(!passwordMatches(stored, stored));
        QVERIFY(!passwordMatches(stored, "password"));
    }

    // A text that begins with the scheme's name, in any case and after any
    // white space, or holds the name and its "$" anywhere, is a hash, damaged
    // or not: never a plain password to convert. Anything else may be a plain
    // password of an older database.
    void whatCountsAsAHash_data()
    {
        const QString hash = hashPassword("04567");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("hash");
        QTest::newRow("a hash") << hash << true;
        QTest::newRow("upper-cased whole") << hash.toUpper() << true;
        QTest::newRow("scheme in mixed case") << "PbKdF2-Sha256$1$x" << true;
        QTest::newRow("after a blank") << " " + hash << true;
        QTest::newRow("after tabs and line breaks") << "\t\r\n" + hash << true;
        QTest::newRow("after a no-break space") << QString(QChar(0x00a0)) + hash << true;
        QTest::newRow("the scheme's name alone") << "pbkdf2-sha256" << true;
        QTest::newRow("its first separator damaged") << "pbkdf2-sha256%" + hash.mid(14) << true;
        QTest::newRow("plain digits") << "0123" << false;
        QTest::newRow("part of the name") << "pbkdf2" << false;
        QTest::newRow("the name and its separator inside") << "x pbkdf2-sha256$1" << true;
        QTest::newRow("in double quotes") << "\"" + hash + "\"" << true;
        QTest::newRow("in single quotes") << "'" + hash + "'" << true;
        QTest::newRow("behind a zero-width space") << QString(QChar(0x200b)) + hash << true;
        QTest::newRow("behind a byte-order mark") << QString(QChar(0xfeff)) + hash << true;
        QTest::newRow("behind a byte-order mark, in capitals") << QString(QChar(0xfeff)) + hash.toUpper() << true;
        QTest::newRow("the name inside without its separator") << "x pbkdf2-sha256 1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void whatCountsAsAHash()
    {
        QFETCH(QString, stored);
        QFETCH(bool, hash);
        QCOMPARE(looksLikePasswordHash(stored), hash);
    }
};

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_passwordhash.moc"
