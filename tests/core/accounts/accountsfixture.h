#ifndef ACCOUNTSFIXTURE_H
#define ACCOUNTSFIXTURE_H

#include "globalobject.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

// An installation of its own for one test: a temporary directory that is both
// the working directory (where database.db lies) and the application
// directory (where initial-passwords lies).
class AccountsDirectory
{
public:
    // The initial passwords this installation gives its accounts 1 to 4.
    static QStringList initialPasswords()
    {
        return {QStringLiteral("0123"), QStringLiteral("04567"), QStringLiteral("000890"), QStringLiteral("13579")};
    }

    explicit AccountsDirectory(bool withInitialPasswords = true) : previousDirectory(QDir::currentPath())
    {
        QDir::setCurrent(directory.path());
        appPath = directory.path();
        if (withInitialPasswords)
            writeInitialPasswords(initialPasswords().join(QLatin1Char('\n')).toLatin1() + '\n');
    }
    ~AccountsDirectory()
    {
        QDir::setCurrent(previousDirectory);
        appPath.clear();
    }

    QString path(const QString &name) const { return directory.filePath(name); }

    void writeInitialPasswords(const QByteArray &content) const
    {
        QFile file(path(QStringLiteral("initial-passwords")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Runs one statement on database.db through a connection of the test's own,
    // so what is checked is what the file holds. Each row's values as texts,
    // NULL as "<null>".
    QList<QStringList> query(const QString &statement, const QVariantList &values = {}) const
    {
        QList<QStringList> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-reader"));
            db.setDatabaseName(path(QStringLiteral("database.db")));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(statement);
                for (const QVariant &value : values)
                    q.addBindValue(value);
                if (!q.exec())
                    qWarning() << "reading the file failed:" << q.lastError().text();
                while (q.next()) {
                    QStringList row;
                    for (int i = 0; i < q.record().count(); ++i)
                        row << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
                    rows << row;
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-reader"));
        return rows;
    }

    // The first value of the first row, or "<none>" when no row comes back.
    QString value(const QString &statement) const
    {
        const QList<QStringList> rows = query(statement);
        return rows.isEmpty() ? QStringLiteral("<none>") : rows.first().value(0);
    }

    // The stored passwords in u_id order.
    QStringList storedPasswords() const
    {
        QStringList stored;
        for (const QStringList &row : query(QStringLiteral("select password from userinfo order by u_id")))
            stored << row.at(0);
        return stored;
    }

private:
    QString previousDirectory;
    QTemporaryDir directory;
};

#endif // ACCOUNTSFIXTURE_H
