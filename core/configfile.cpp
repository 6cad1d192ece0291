#include "configfile.h"

#include "globalobject.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

bool fileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

QString configFilePath()
{
    const QString dir = appPath.isEmpty() ? QCoreApplication::applicationDirPath() : appPath;
    return dir + QStringLiteral("/config.ini");
}

std::unique_ptr<QSettings> openConfigGroupForReading(const QString &group)
{
    const QString path = configFilePath();
    if (!fileExists(path))
        return nullptr;
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (!settings->childGroups().contains(group))
        return nullptr;
    settings->beginGroup(group);
    return settings;
}

std::unique_ptr<QSettings> openConfigGroupForWriting(const QString &group)
{
    auto settings = std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    settings->beginGroup(group);
    return settings;
}

int presentArraySize(const QSettings &settings, int storedSize, int capacity)
{
    int last = 0;
    for (const QString &element : settings.childGroups()) {
        bool isNumber = false;
        const int index = element.toInt(&isNumber);
        if (isNumber && index > last && index <= capacity)
            last = index;
    }
    return std::max(0, std::min({storedSize, last, capacity}));
}

QString boundedText(const QString &text, int maximumLength)
{
    return text.size() > maximumLength ? text.left(maximumLength) : text;
}

static std::unique_ptr<QSettings> openUtf8Config()
{
    auto settings = std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    return settings;
}

QString readConfigValue(const QString &group, const QString &key)
{
    return openUtf8Config()->value(group + QLatin1Char('/') + key).toString();
}

void writeConfigValue(const QString &group, const QString &key, const QString &value)
{
    openUtf8Config()->setValue(group + QLatin1Char('/') + key, value);
}
