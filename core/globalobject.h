#ifndef GLOBALOBJECT_H
#define GLOBALOBJECT_H

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <atomic>

class QAbstractButton;
class QLabel;
class QSize;

// Holder of the process-wide state and of the helpers every window shares.
// Never instantiated.
class GlobalObject : public QObject
{
    Q_OBJECT
public:
    // Fills the command table; also seeds the selection with the first unit
    // and the matrix output list with output 1.
    static bool initCommandTable();

    // Waits on a monotonic clock while the GUI thread keeps handling events;
    // between events the thread sleeps until the deadline. GUI thread only.
    static void delayMs(int msec);
    // Ends every wait in progress at once (the console is closing); waits
    // begun afterwards run normally. A send loop compares waitGeneration()
    // before and after its waits to know that it was cut short.
    static void abortWaits();
    static int waitGeneration();

    static void setSimplifiedChinese();
    static void setTraditionalChinese();
    static void setTitleButtonIcon(QAbstractButton *button, const QString &state);
    // The picture stretched to the label, decoded at the label's size; a
    // path that is no picture, or one over the decoding bound (see
    // PictureFile), shows none.
    static void setLabelPicture(QLabel *label, const QString &path);
    // The operator's logo, or the built-in one while that path shows no picture.
    static void setLogoPicture(QLabel *label, const QString &path);
    // Begins decoding the picture for a label of that size on a worker
    // thread, for the first of the two above that shows the path to collect.
    // One at a time: a call while one is still uncollected does nothing.
    static void decodeLabelPictureAhead(const QString &path, const QSize &size);
    static void loadSkin(const QString &path);

private:
    GlobalObject() = delete;
};

// Wire vocabulary: command and option names to two hex digits.
extern QHash<QString, QString> commandTable;

// Units picked in the unit table: column digit then row digit, hex, 1-based.
extern QStringList selectedAddresses;
// Matrix outputs mapped to the selected units; 0 means no output.
extern QList<int> matrixOutputList;

// Link state; the matrix tour reads rgbMatrixEnabled from its own thread.
extern std::atomic<bool> portOpen;
extern std::atomic<bool> networkMode;
extern std::atomic<bool> videoMatrixEnabled;
extern std::atomic<bool> rgbMatrixEnabled;

extern QString appPath;
extern QString userImage;
extern QString userName;
extern QString userTypeText;
extern QString portStatusText;
extern QString fontFamily;
extern int fontSize;

extern QTranslator qtTranslator;
extern QTranslator appTranslator;
extern QTranslator widgetsTranslator;
extern QLocale appLocale;

// Names used in more than one place.
extern const char *const programTitle;
extern const char *const defaultLogoPath;
extern const char *const blueSkinPath;
extern const char *const blackSkinPath;

#endif // GLOBALOBJECT_H
