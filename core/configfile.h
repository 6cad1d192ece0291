#ifndef CONFIGFILE_H
#define CONFIGFILE_H

#include <QSettings>
#include <QString>

#include <climits>
#include <memory>

// appPath + "/config.ini"; the application directory until AppInit::start has run.
QString configFilePath();

// Whether config.ini, its links followed, is a regular file that is there: a
// folder or a device named config.ini counts as none.
bool configFileExists();

// The group of config.ini, opened for reading and already entered; null when
// the file or the group is missing, so the caller keeps its form's defaults.
std::unique_ptr<QSettings> openConfigGroupForReading(const QString &group);

// The group of config.ini, opened for writing and already entered; the file is
// created when absent and written when the object is released; a link that
// leads nowhere is written through, creating the file it names. Null when
// config.ini, its links followed, is neither a regular file nor absent (a
// device, a FIFO, a socket, a folder, a link loop): such a node is never
// opened, replaced or renamed over, and the caller writes nothing. A file that cannot be written prints one warning naming it
// and why ("Settings not saved: ... cannot be written (the file is
// read-only)", "(its folder is read-only)", "(a folder has taken its
// place)", "(it is not a regular file)", otherwise the system's text, and no
// reason where none is known), once for that file and reason until a write
// to it succeeds again.
std::unique_ptr<QSettings> openConfigGroupForWriting(const QString &group);

// A whole number stored in config.ini, held to lowest..highest. It is read
// wide because QVariant::toInt cuts a damaged "4294967396" to 100 and calls
// that a success; digits beyond even a 64-bit number are held to the nearer
// end too. A value that is no whole decimal number ("1e3", "0x10", "abc", a
// missing key) gives notANumber, as toInt gives 0 for it.
int storedNumber(const QVariant &stored, int lowest = INT_MIN, int highest = INT_MAX, int notANumber = 0);

// Right after QSettings::beginReadArray: how many elements to read, the stored
// size held to 0..capacity (what the reader's control can hold). Every index
// below it is read, a missing element giving the reader's default; the cap is
// what keeps a hand-edited size of 2000000000 from a loop or an allocation
// for elements that are not there.
int storedArraySize(const QSettings &settings, int capacity);

// A stored text that a field shows, cut to a length the field can show.
QString boundedText(const QString &text, int maximumLength);

#endif // CONFIGFILE_H
