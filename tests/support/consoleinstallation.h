#ifndef CONSOLEINSTALLATION_H
#define CONSOLEINSTALLATION_H

#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

// The four initial passwords an installation of the tests holds, in order.
inline const QStringList &installedInitialPasswords()
{
    static const QStringList passwords = {"2468", "13579", "864200", "97531"};
    return passwords;
}

// An installation of the console as the run command makes one: the executable
// with its initial passwords and config.ini beside it, and the working
// directory there too, so database.db lies beside them. The executable finds
// its directory through its own path, so it is a hard link (or a copy), never
// a symbolic link. The test target defines CONSOLE_EXECUTABLE.
class Installation
{
public:
    Installation()
    {
        const QString built = QStringLiteral(CONSOLE_EXECUTABLE);
        if (::link(QFile::encodeName(built).constData(), QFile::encodeName(executable()).constData()) != 0
            && !QFile::copy(built, executable()))
            return;
        QFile passwords(dir.filePath(QStringLiteral("initial-passwords")));
        if (!passwords.open(QIODevice::WriteOnly)
            || passwords.write(installedInitialPasswords().join('\n').toLatin1() + '\n') <= 0)
            return;
        passwords.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        valid = true;
    }
    bool isValid() const { return valid; }
    QString executable() const { return dir.filePath(QStringLiteral("tilemind")); }
    QString iniPath() const { return dir.filePath(QStringLiteral("config.ini")); }
    QString database() const { return dir.filePath(QStringLiteral("database.db")); }
    QString path() const { return dir.path(); }

    // Opens the processor's TCP link at start, to the receiver's port.
    void autoOpenOverTcp(quint16 port) const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue("PortConfig/ConMethod", 1);
        ini.setValue("PortConfig/Addr", "127.0.0.1");
        ini.setValue("PortConfig/Port", QString::number(port));
        ini.setValue("PortConfig/AutoOpen", 1);
    }
    QStringList groups() const { return QSettings(iniPath(), QSettings::IniFormat).childGroups(); }
    QByteArray iniBytes() const
    {
        QFile ini(iniPath());
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir;
    bool valid = false;
};

// The console's environment in the tests: headless, with the default
// logging rules.
inline QProcessEnvironment headlessEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    return environment;
}

#endif // CONSOLEINSTALLATION_H
