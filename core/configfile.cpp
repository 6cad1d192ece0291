#include "configfile.h"

#include "globalobject.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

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

namespace {
// The whole decimal number a text spells, as QString::toLongLong reads it
// (blanks around it and a sign allowed), saturated at the 64-bit ends.
std::optional<qlonglong> wholeNumber(const QString &text)
{
    bool isNumber = false;
    const qlonglong value = text.toLongLong(&isNumber, 10);
    if (isNumber)
        return value;
    static const QRegularExpression tooLong(QStringLiteral("^\\s*([+-]?)[0-9]+\\s*$"));
    const QRegularExpressionMatch match = tooLong.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1) == QLatin1String("-") ? LLONG_MIN : LLONG_MAX;
}

std::optional<qlonglong> wideNumber(const QVariant &stored)
{
    switch (stored.userType()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return wholeNumber(stored.toString());
    case QMetaType::Double:
    case QMetaType::Float: {
        // A value set in this run rather than read from the file.
        const double value = stored.toDouble();
        if (std::isnan(value))
            return std::nullopt;
        return qRound64(std::clamp(value, double(INT_MIN), double(INT_MAX)));
    }
    default: {
        bool isNumber = false;
        const qlonglong value = stored.toLongLong(&isNumber);
        return isNumber ? std::optional<qlonglong>(value) : std::nullopt;
    }
    }
}
} // namespace

int storedNumber(const QVariant &stored, int lowest, int highest, int notANumber)
{
    const std::optional<qlonglong> number = wideNumber(stored);
    if (!number)
        return notANumber;
    return int(std::clamp<qlonglong>(*number, lowest, highest));
}

int storedArraySize(const QSettings &settings, int capacity)
{
    return storedNumber(settings.value(QStringLiteral("size")), 0, std::max(0, capacity));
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
