#include "configfile.h"

#include "globalobject.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>

#include <sys/stat.h>

QString configFilePath()
{
    const QString dir = appPath.isEmpty() ? QCoreApplication::applicationDirPath() : appPath;
    return dir + QStringLiteral("/config.ini");
}

bool configFileExists()
{
    return QFileInfo(configFilePath()).isFile();
}

std::unique_ptr<QSettings> openConfigGroupForReading(const QString &group)
{
    if (!configFileExists())
        return nullptr;
    auto settings = std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    if (!settings->childGroups().contains(group))
        return nullptr;
    settings->beginGroup(group);
    return settings;
}

namespace {
// Why config.ini, its links followed, is no place for settings: empty for a
// regular file and for a path with nothing there yet, which the first write
// creates. Only the file's status is asked: opening a FIFO waits for a writer
// for ever, and QSettings would put a file of its own in place of a device,
// a FIFO or a socket (it writes a new file and renames it over the old one).
QString whyNoSettingsFile(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? QString() : qt_error_string(errno);
    if (S_ISREG(status.st_mode))
        return QString();
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a folder has taken its place");
    return QStringLiteral("it is not a regular file");
}

// Why a regular settings file cannot be written, found as QSettings writes
// it: it opens the file itself for writing, then writes a new file beside it
// that takes the file's name. Empty when both would work.
QString whyNotWritable(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists()) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadWrite))
            return file.isFile() && !file.isWritable() ? QStringLiteral("the file is read-only") : probe.errorString();
    }
    QTemporaryFile probe(path);
    if (!probe.open()) {
        const QFileInfo folder(file.absolutePath());
        return folder.isDir() && !folder.isWritable() ? QStringLiteral("its folder is read-only")
                                                      : probe.errorString();
    }
    return QString();
}

// Why a write that QSettings found failing failed; the file may have been
// replaced since it was opened.
QString whyNotSaved(const QString &path)
{
    const QString reason = whyNoSettingsFile(path);
    return reason.isEmpty() ? whyNotWritable(path) : reason;
}

// The files warned about and why: a close writes every open window's group,
// each through its own settings object, and one unwritable file is said
// once, until a write to it succeeds again. GUI thread only, as all writing.
QHash<QString, QString> warnedFiles;

// An empty reason: the write failed and nothing more is known.
void sayNotSaved(const QString &path, const QString &reason)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    const auto said = warnedFiles.constFind(key);
    if (said != warnedFiles.constEnd() && *said == reason)
        return;
    warnedFiles.insert(key, reason);
    const QString file = QDir::toNativeSeparators(path);
    if (reason.isEmpty())
        qWarning().noquote() << QStringLiteral("Settings not saved: %1 cannot be written").arg(file);
    else
        qWarning().noquote() << QStringLiteral("Settings not saved: %1 cannot be written (%2)").arg(file, reason);
}

void warnIfNotWritten(QSettings &settings)
{
    settings.sync();
    const QString path = settings.fileName();
    const QSettings::Status status = settings.status();
    const QString reason = status == QSettings::NoError ? QString() : whyNotSaved(path);
    // A damaged file is read as far as it goes and written anew; its changes
    // are lost only when it cannot be written either.
    const bool written = status == QSettings::NoError || (status == QSettings::FormatError && reason.isEmpty());
    if (written)
        warnedFiles.remove(QFileInfo(path).absoluteFilePath());
    else
        sayNotSaved(path, reason);
}

// Writes the file when released and says so when it could not.
class SettingsWriter : public QSettings
{
public:
    using QSettings::QSettings;
    ~SettingsWriter() override { warnIfNotWritten(*this); }
};

// A writer for config.ini, or null, said once, when it is no place for settings.
std::unique_ptr<SettingsWriter> openSettingsWriter()
{
    const QString path = configFilePath();
    const QString reason = whyNoSettingsFile(path);
    if (!reason.isEmpty()) {
        sayNotSaved(path, reason);
        return nullptr;
    }
    return std::make_unique<SettingsWriter>(path, QSettings::IniFormat);
}
} // namespace

std::unique_ptr<QSettings> openConfigGroupForWriting(const QString &group)
{
    auto settings = openSettingsWriter();
    if (settings)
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
