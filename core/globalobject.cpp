#include "globalobject.h"

#include "picturefile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCache>
#include <QDebug>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <future>
#include <memory>

// Every process-wide variable is defined in this one file: C++ orders static
// initialisation only within a translation unit, and filling the command table
// seeds selectedAddresses and matrixOutputList, so those must exist first.

static void initCompiledResources()
{
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(skins);
    Q_INIT_RESOURCE(translations);
}

static void releaseCompiledResources()
{
    Q_CLEANUP_RESOURCE(translations);
    Q_CLEANUP_RESOURCE(skins);
    Q_CLEANUP_RESOURCE(images);
}

namespace {
struct CompiledResources
{
    CompiledResources() { initCompiledResources(); }
    ~CompiledResources() { releaseCompiledResources(); }
};
} // namespace

static CompiledResources compiledResources;

const char *const programTitle = "Tilemind";
const char *const defaultLogoPath = ":/images/staticfile/images/logo.jpg";
const char *const blueSkinPath = ":/qss/staticfile/qss/blue.css";
const char *const blackSkinPath = ":/qss/staticfile/qss/black.css";

std::atomic<bool> portOpen{false};
std::atomic<bool> networkMode{false};
std::atomic<bool> videoMatrixEnabled{false};
std::atomic<bool> rgbMatrixEnabled{false};

QString appPath;
QString userImage = QString::fromLatin1(defaultLogoPath);
QString userName = QString::fromLatin1(programTitle);
QString userTypeText = QStringLiteral("User");
QString portStatusText = QStringLiteral("Closed");
QString fontFamily = QStringLiteral("Microsoft YaHei");
int fontSize = 9;

QTranslator qtTranslator;
QTranslator appTranslator;
QTranslator widgetsTranslator;
QLocale appLocale(QLocale::English, QLocale::AnyCountry);

QStringList selectedAddresses;
QList<int> matrixOutputList;
QHash<QString, QString> commandTable;
[[maybe_unused]] static const bool commandTableFilled = GlobalObject::initCommandTable();

static std::atomic<int> currentWaitGeneration{0};

// The event loops of the waits in progress, innermost last. Waits run in the
// GUI thread only, and abortWaits is called there, so no lock is needed.
static QList<QEventLoop *> runningWaits;

void GlobalObject::abortWaits()
{
    ++currentWaitGeneration;
    // Every nested wait ends: each loop returns as soon as the one inside it has.
    for (QEventLoop *loop : qAsConst(runningWaits))
        loop->quit();
}

int GlobalObject::waitGeneration()
{
    return currentWaitGeneration;
}

// The wait sleeps in an event loop until a precise single-shot timer at the
// deadline, so the thread wakes only for events, never to poll the clock.
void GlobalObject::delayMs(int msec)
{
    if (msec <= 0 || !QCoreApplication::instance())
        return;
    const int generation = currentWaitGeneration;
    const QDeadlineTimer deadline(msec, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    runningWaits.append(&loop);
    while (!deadline.hasExpired() && generation == currentWaitGeneration) {
        // Rounded up, so the timer never fires before the deadline.
        const qint64 remainingMs = (deadline.remainingTimeNSecs() + 999999) / 1000000;
        timer.start(int(std::max<qint64>(remainingMs, 1)));
        loop.exec();
        // Ended neither by the timer nor by abortWaits: the application is
        // quitting and its event loops no longer run.
        if (timer.isActive() && generation == currentWaitGeneration)
            break;
    }
    runningWaits.removeOne(&loop);
}

static void installChinese(const QString &appCatalogue)
{
    appLocale = QLocale(QLocale::Chinese, QLocale::AnyCountry);
    // A catalogue that fails to load leaves its translator empty; its texts stay English.
    (void)qtTranslator.load(QStringLiteral(":/translate/staticfile/qm/qt_zh_CN.qm"));
    (void)appTranslator.load(appCatalogue);
    (void)widgetsTranslator.load(QStringLiteral(":/translate/staticfile/qm/widgets.qm"));
    // The last one installed is searched first.
    QCoreApplication::installTranslator(&qtTranslator);
    QCoreApplication::installTranslator(&appTranslator);
    QCoreApplication::installTranslator(&widgetsTranslator);
}

void GlobalObject::setSimplifiedChinese()
{
    installChinese(QStringLiteral(":/translate/staticfile/qm/Translate_CN.qm"));
}

void GlobalObject::setTraditionalChinese()
{
    installChinese(QStringLiteral(":/translate/staticfile/qm/Translate_CN-h.qm"));
}

void GlobalObject::setTitleButtonIcon(QAbstractButton *button, const QString &state)
{
    static const struct
    {
        const char *name;
        QStyle::StandardPixmap pixmap;
    } titleIcons[] = {
        {"min", QStyle::SP_TitleBarMinButton},
        {"max", QStyle::SP_TitleBarMaxButton},
        {"normal", QStyle::SP_TitleBarNormalButton},
        {"close", QStyle::SP_TitleBarCloseButton},
    };
    QPixmap pixmap;
    for (const auto &entry : titleIcons) {
        if (state == QLatin1String(entry.name)) {
            const std::unique_ptr<QWidget> probe(new QWidget);
            pixmap = probe->style()->standardPixmap(entry.pixmap);
            break;
        }
    }
    button->setIcon(QIcon(pixmap));
}

namespace {
// One picture decoded for labels of one size: the same file shown again at
// that size (the join window's every show, the main window after its OK) is
// not decoded again, and a file written anew under the same name is.
struct ShownPictureKey
{
    QString path;
    QSize size;
    PictureStamp stamp;
    bool operator==(const ShownPictureKey &other) const
    {
        return path == other.path && size == other.size && stamp == other.stamp;
    }
};

// In unsigned arithmetic, which wraps: a change time of today in
// nanoseconds times 31 is past what a signed 64-bit number holds. The factor
// keeps equal modification and change times from cancelling out.
uint qHash(const PictureStamp &stamp, uint seed = 0)
{
    return ::qHash(stamp.bytes, seed) ^ ::qHash(stamp.modifiedNs, seed)
        ^ ::qHash(quint64(stamp.changedNs) * 31, seed);
}

uint qHash(const ShownPictureKey &key, uint seed = 0)
{
    const quint64 sides = quint64(quint32(key.size.width())) << 32 | quint32(key.size.height());
    return ::qHash(key.path, seed) ^ ::qHash(sides, seed) ^ qHash(key.stamp, seed);
}

// A few labels of a few sizes show a logo: a hundred kilobytes each.
QCache<ShownPictureKey, QImage> &shownPictures()
{
    static QCache<ShownPictureKey, QImage> cache(4 * 1024); // kilobytes
    return cache;
}

// A file that opened but gave no picture, at any size, and why: the same
// file in the same state is not read again (a damaged picture of a hundred
// megabytes costs its whole reading each time). Keyed without the size.
QHash<ShownPictureKey, QString> &failedPictures()
{
    static QHash<ShownPictureKey, QString> failed;
    return failed;
}

struct DecodedPicture
{
    ShownPictureKey key;
    QImage image;
    QString refusal;
};

void keepShownPicture(const DecodedPicture &decoded)
{
    if (!decoded.image.isNull()) {
        const QImage &image = decoded.image;
        shownPictures().insert(decoded.key, new QImage(image), std::max(1, int(image.sizeInBytes() / 1024)));
    } else if (!decoded.refusal.isEmpty()) {
        failedPictures().insert({decoded.key.path, QSize(), decoded.key.stamp}, decoded.refusal);
    }
}

DecodedPicture decodePicture(PictureFile &file, const QString &path, const QSize &size)
{
    QImage image = file.read(size);
    return DecodedPicture{{path, size, file.stamp()}, image, file.refusal()};
}

// Begun and collected on the GUI thread only.
std::future<DecodedPicture> decodingAhead;
QString pathDecodedAhead;
} // namespace

void GlobalObject::decodeLabelPictureAhead(const QString &path, const QSize &size)
{
    if (decodingAhead.valid() || path.isEmpty() || size.isEmpty())
        return;
    pathDecodedAhead = path;
    decodingAhead = std::async(std::launch::async, [path, size] {
        PictureFile file(path);
        return file.isOpen() ? decodePicture(file, path, size) : DecodedPicture{};
    });
}

// The first show of the path decoded ahead waits for it and keeps it (at
// the size decoded, whichever the show asks for), or remembers its failure.
static void collectDecodedAhead(const QString &path)
{
    if (!decodingAhead.valid() || path != pathDecodedAhead)
        return;
    keepShownPicture(decodingAhead.get());
}

// The picture at path as a label of that size shows it, decoded at that size
// once; a file that cannot be opened gives a null image and is tried again
// at the next show (it may be there by then), one that opened but gave no
// picture is tried again once written anew. Why none came goes to refusal.
static QImage shownPicture(const QString &path, const QSize &size, QString *refusal = nullptr)
{
    if (size.isEmpty() || path.isEmpty())
        return QImage();
    collectDecodedAhead(path);
    PictureFile file(path);
    QString why = file.refusal();
    QImage image;
    if (file.isOpen()) {
        const ShownPictureKey key{path, size, file.stamp()};
        const auto failed = failedPictures().constFind({path, QSize(), file.stamp()});
        if (failed != failedPictures().constEnd()) {
            why = *failed;
        } else if (const QImage *known = shownPictures().object(key)) {
            image = *known;
        } else {
            const DecodedPicture decoded = decodePicture(file, path, size);
            keepShownPicture(decoded);
            image = decoded.image;
            why = decoded.refusal;
        }
    }
    if (refusal)
        *refusal = why;
    return image;
}

static void showPicture(QLabel *label, const QImage &image)
{
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(image));
}

// Said once a run for each file and reason: the logo is shown at every
// start of a window, and the operator needs to hear it only once.
static void warnLogoFallsBack(const QString &path, const QString &why)
{
    static QSet<QString> warned;
    const QString said = path + QLatin1Char('\n') + why;
    if (why.isEmpty() || warned.contains(said))
        return;
    warned.insert(said);
    qWarning().noquote() << QStringLiteral("Logo \"%1\" not shown, the built-in logo instead: %2").arg(path, why);
}

void GlobalObject::setLabelPicture(QLabel *label, const QString &path)
{
    showPicture(label, shownPicture(path, label->size()));
}

void GlobalObject::setLogoPicture(QLabel *label, const QString &path)
{
    QString why;
    QImage image = shownPicture(path, label->size(), &why);
    if (image.isNull()) {
        if (path != QLatin1String(defaultLogoPath) && !label->size().isEmpty())
            warnLogoFallsBack(path, why);
        image = shownPicture(QString::fromLatin1(defaultLogoPath), label->size());
    }
    showPicture(label, image);
}

void GlobalObject::loadSkin(const QString &path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    const QString sheet = QString::fromLatin1(bytes);
    // Setting a sheet polishes every widget again, the costliest step of a
    // start: the sheet already in force (applied at start-up, then read back
    // from the settings) is not set a second time.
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
    // Every skin starts with "QPalette{background:#RRGGBB;}".
    qApp->setPalette(QPalette(QColor(sheet.mid(20, 7))));
    file.close();
}
