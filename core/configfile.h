#ifndef CONFIGFILE_H
#define CONFIGFILE_H

#include <QSettings>
#include <QString>

#include <memory>

// True only for an existing regular file: a directory named config.ini counts as no file.
bool fileExists(const QString &path);

// appPath + "/config.ini"; the application directory until AppInit::start has run.
QString configFilePath();

// The group of config.ini, opened for reading and already entered; null when
// the file or the group is missing, so the caller keeps its form's defaults.
std::unique_ptr<QSettings> openConfigGroupForReading(const QString &group);

// The group of config.ini, opened for writing and already entered; the file is
// created when absent and written when the object is released.
std::unique_ptr<QSettings> openConfigGroupForWriting(const QString &group);

// After QSettings::beginReadArray: how many elements to read. A hand-edited
// size (30000000, 2000000000) must not make a reader loop or allocate for
// elements that are not there, so this is the stored size cut at the last
// element really present and at what the reader's control can hold; missing
// elements in between read as the reader's defaults.
int presentArraySize(const QSettings &settings, int storedSize, int capacity);

// A stored text that a field shows, cut to a length the field can show.
QString boundedText(const QString &text, int maximumLength);

// General accessors with UTF-8 text; the windows use the group functions above.
QString readConfigValue(const QString &group, const QString &key);
void writeConfigValue(const QString &group, const QString &key, const QString &value);

#endif // CONFIGFILE_H
