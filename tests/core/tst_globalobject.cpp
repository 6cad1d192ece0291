#include "appinit.h"
#include "bigpicture.h"
#include "globalobject.h"
#include "sendsequence.h"
#include "warningcapture.h"

#include <QBuffer>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a label shows, as an image to compare.
QImage shown(const QLabel &label)
{
    return label.pixmap(Qt::ReturnByValue).toImage();
}

QImage builtInLogoAt(const QSize &size)
{
    QLabel label;
    label.resize(size);
    GlobalObject::setLogoPicture(&label, defaultLogoPath);
    return shown(label);
}

// A picture of two halves, left and right, saved in the format given.
bool writeHalves(const QString &path, const QSize &size, const QColor &left, const QColor &right, const char *format)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, size.width() / 2, size.height(), left);
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
    painter.end();
    return picture.save(path, format);
}

// The time stamp the tests give a picture they replace under the same name.
const QDateTime pictureStamp = QDateTime::fromSecsSinceEpoch(1600000000);

bool stampPicture(const QString &path, const QDateTime &stamp)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(stamp, QFileDevice::FileModificationTime);
}


// A picture of one colour below a band of noise, some hundreds of kilobytes
// that its decoding must read: the bytes read then tell whether it was.
bool writeNoisyPicture(const QString &path, const QColor &colour, const char *format = "PNG")
{
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(colour);
    quint32 noise = 12345;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 600; ++x) {
            noise = noise * 1103515245 + 12345;
            picture.setPixel(x, y, noise >> 8);
        }
    return picture.save(path, format);
}

qint64 changedNs(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
}

// Writes the file anew with the test's fixed time stamp, as a copy that
// keeps times does. Its change time is then sure to differ from before: the
// stamp is set again until the clock has moved on (a tick at most).
bool rewriteKeepingTime(const QString &path, const std::function<bool()> &write)
{
    const qint64 before = changedNs(path);
    if (!write() || !stampPicture(path, pictureStamp))
        return false;
    const QDeadlineTimer giveUp(5000);
    while (changedNs(path) == before && !giveUp.hasExpired())
        stampPicture(path, pictureStamp);
    return changedNs(path) != before;
}

// Near enough to a JPEG's flat colour.
bool looksLike(const QColor &seen, const QColor &expected)
{
    return qAbs(seen.red() - expected.red()) < 16 && qAbs(seen.green() - expected.green()) < 16
        && qAbs(seen.blue() - expected.blue()) < 16;
}

} // namespace

class TestGlobalObject : public QObject
{
    Q_OBJECT
private slots:
    void startSetsPathFontAndBlueSkin()
    {
        QVERIFY(appPath.isEmpty());
        AppInit init;
        init.start();
        QCOMPARE(appPath, QCoreApplication::applicationDirPath());
        QCOMPARE(QApplication::font().family(), QString("Microsoft YaHei"));
        QCOMPARE(QApplication::font().pointSize(), 9);
        QVERIFY(qApp->styleSheet().startsWith("QPalette{background:#E3EFFF;}"));
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#E3EFFF"));
    }

    void skins_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("colour");
        QTest::newRow("blue") << blueSkinPath << "#E3EFFF";
        QTest::newRow("black") << blackSkinPath << "#E6E6E6";
    }
    void skins()
    {
        QFETCH(QString, path);
        QFETCH(QString, colour);
        GlobalObject::loadSkin(path);
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor(colour));
        QFile sheet(path);
        QVERIFY(sheet.open(QFile::ReadOnly));
        QCOMPARE(qApp->styleSheet(), QString::fromLatin1(sheet.readAll()));
        for (const char *name : {"widget_title", "widget_main", "close_pbtn", "label_title", "subbtn", "addbtn"})
            QVERIFY2(qApp->styleSheet().contains(name), name);
    }

    void missingSkinChangesNothing()
    {
        GlobalObject::loadSkin(blackSkinPath);
        const QString sheet = qApp->styleSheet();
        GlobalObject::loadSkin(":/qss/staticfile/qss/none.css");
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#E6E6E6"));
    }

    void skinTextStopsAtNul()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/nul.css";
        QFile f(path);
        QVERIFY(f.open(QFile::WriteOnly));
        f.write(QByteArray("QPalette{background:#123456;}QLabel{}\0QPushButton{}", 51));
        f.close();
        GlobalObject::loadSkin(path);
        QCOMPARE(qApp->styleSheet(), QString("QPalette{background:#123456;}QLabel{}"));
        QCOMPARE(qApp->palette().color(QPalette::Button), QColor("#123456"));
    }

    void titleButtonIcons_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("hasIcon");
        QTest::newRow("min") << "min" << true;
        QTest::newRow("max") << "max" << true;
        QTest::newRow("normal") << "normal" << true;
        QTest::newRow("close") << "close" << true;
        QTest::newRow("Close") << "Close" << false;
        QTest::newRow("empty") << "" << false;
    }
    void titleButtonIcons()
    {
        QFETCH(QString, state);
        QFETCH(bool, hasIcon);
        QPushButton button;
        button.setIcon(QIcon(QPixmap(8, 8)));
        GlobalObject::setTitleButtonIcon(&button, state);
        QCOMPARE(!button.icon().isNull(), hasIcon);
    }

    void labelPicture()
    {
        QLabel label;
        label.resize(40, 30);
        GlobalObject::setLabelPicture(&label, defaultLogoPath);
        QVERIFY(label.hasScaledContents());
        QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(40, 30));
        GlobalObject::setLabelPicture(&label, "/no/such/picture.png");
        QVERIFY(label.pixmap(Qt::ReturnByValue).isNull());
    }

    // A picture whose header gives more pixels than the calibration picture
    // may have is not decoded: the logo falls back to the built-in one, as
    // for a missing file, and a plain picture label stays empty.
    void oversizedLogoFallsBack_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("just over the bound") << QSize(8001, 8000);
        QTest::newRow("20000 x 20000") << QSize(20000, 20000);
    }
    void oversizedLogoFallsBack()
    {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.png");
        QVERIFY(writeBytes(path, blackRgbPng(quint32(size.width()), quint32(size.height()))));
        QCOMPARE(QImageReader(path).size(), size);
        QLabel logo;
        logo.resize(171, 140);
        GlobalObject::setLogoPicture(&logo, path);
        QCOMPARE(shown(logo), builtInLogoAt(logo.size()));
        QLabel plain;
        plain.resize(100, 140);
        GlobalObject::setLabelPicture(&plain, path);
        QVERIFY(plain.pixmap(Qt::ReturnByValue).isNull());
    }

    // A camera's photograph is decoded at the label's size: the label shows
    // all of it stretched, and the process never holds the whole picture
    // (6000 x 4000 is 96 MB decoded).
    void largeLogoDecodedAtTheLabelsSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        QVERIFY(writeHalves(path, QSize(6000, 4000), Qt::red, Qt::blue, "JPG"));
        QVERIFY(restartPeakMemory());
        const qint64 peakBefore = peakMegabytes();
        QLabel logo;
        logo.resize(171, 140);
        GlobalObject::setLogoPicture(&logo, path);
        const qint64 growth = peakMegabytes() - peakBefore;
        const QImage image = shown(logo);
        QCOMPARE(image.size(), QSize(171, 140));
        QVERIFY(looksLike(image.pixelColor(20, 70), Qt::red));
        QVERIFY(looksLike(image.pixelColor(150, 70), Qt::blue));
        QVERIFY(logo.hasScaledContents());
        QVERIFY2(growth < 40, qPrintable(QString("%1 MB more").arg(growth)));
    }

    // The same file shown again at a size it was shown at is not decoded
    // again, nor even read; a new size reads what the file holds now, and
    // so does the file written anew under the same name and time stamp.
    void logoShownAgainIsNotDecodedAgain()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("logo.png");
        QVERIFY(writeNoisyPicture(path, Qt::green) && stampPicture(path, pictureStamp));
        const qint64 fileBytes = QFileInfo(path).size();
        QLabel mainLogo, joinLogo;
        mainLogo.resize(171, 140);
        joinLogo.resize(120, 140);
        GlobalObject::setLogoPicture(&mainLogo, path);
        GlobalObject::setLabelPicture(&joinLogo, path);

        const qint64 readBefore = bytesReadSoFar();
        GlobalObject::setLogoPicture(&mainLogo, path);
        GlobalObject::setLabelPicture(&joinLogo, path);
        const qint64 read = bytesReadSoFar() - readBefore;
        QVERIFY2(read < fileBytes / 4, qPrintable(QString("%1 of %2 bytes read").arg(read).arg(fileBytes)));
        QCOMPARE(shown(mainLogo).size(), QSize(171, 140));
        QCOMPARE(shown(mainLogo).pixelColor(80, 120), QColor(Qt::green));
        QCOMPARE(shown(joinLogo).size(), QSize(120, 140));
        QCOMPARE(shown(joinLogo).pixelColor(60, 120), QColor(Qt::green));

        QVERIFY(rewriteKeepingTime(path, [&] { return writeNoisyPicture(path, Qt::yellow); }));
        QLabel wider;
        wider.resize(200, 140);
        GlobalObject::setLabelPicture(&wider, path);
        QCOMPARE(shown(wider).pixelColor(100, 120), QColor(Qt::yellow));
        GlobalObject::setLogoPicture(&mainLogo, path);
        QCOMPARE(shown(mainLogo).pixelColor(80, 120), QColor(Qt::yellow));
    }

    // A logo written anew keeps showing the new picture even where its
    // modification time was kept (a FAT stick's two-second stamps, a copy
    // restoring times): of the same length (a BMP of one size) or not.
    void logoRewrittenUnderTheSameTimeIsShown_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("same length") << "BMP";
        QTest::newRow("another length") << "PNG";
    }
    void logoRewrittenUnderTheSameTimeIsShown()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString path = dir.filePath("logo.img");
        const QByteArray name = format.toLatin1();
        const auto writeIn = [&](const QColor &colour) {
            return writeHalves(path, QSize(600, 400), colour, format == "PNG" ? Qt::black : colour, name.constData());
        };
        QVERIFY(writeIn(Qt::red) && stampPicture(path, pictureStamp));
        const qint64 lengthBefore = QFileInfo(path).size();
        QLabel logo;
        logo.resize(171, 140);
        GlobalObject::setLogoPicture(&logo, path);
        QCOMPARE(shown(logo).pixelColor(20, 70), QColor(Qt::red));

        QVERIFY(rewriteKeepingTime(path, [&] { return writeIn(Qt::blue); }));
        QCOMPARE(QFileInfo(path).lastModified(), pictureStamp);
        QCOMPARE(QFileInfo(path).size() == lengthBefore, format == "BMP");
        GlobalObject::setLogoPicture(&logo, path);
        QCOMPARE(shown(logo).pixelColor(20, 70), QColor(Qt::blue));
    }

    // A start decodes the saved logo on a worker thread while it builds its
    // windows. The first show of that path waits for it, whatever its size,
    // and the picture stays for the size it was decoded at: a show at that
    // size reads nothing of the file.
    void logoDecodedAheadIsShown()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ahead.png");
        QVERIFY(writeNoisyPicture(path, Qt::cyan));
        const qint64 fileBytes = QFileInfo(path).size();
        GlobalObject::decodeLabelPictureAhead(path, QSize(171, 139));
        QLabel other;
        other.resize(171, 139);
        GlobalObject::setLabelPicture(&other, defaultLogoPath);
        QCOMPARE(shown(other), builtInLogoAt(other.size()));
        QLabel joinLogo;
        joinLogo.resize(120, 140);
        GlobalObject::setLabelPicture(&joinLogo, path);
        QCOMPARE(shown(joinLogo).pixelColor(60, 120), QColor(Qt::cyan));

        const qint64 readBefore = bytesReadSoFar();
        QLabel logo;
        logo.resize(171, 139);
        GlobalObject::setLogoPicture(&logo, path);
        const qint64 read = bytesReadSoFar() - readBefore;
        QVERIFY2(read < fileBytes / 4, qPrintable(QString("%1 of %2 bytes read").arg(read).arg(fileBytes)));
        QCOMPARE(shown(logo).size(), QSize(171, 139));
        QCOMPARE(shown(logo).pixelColor(80, 120), QColor(Qt::cyan));
    }

    // A logo that cannot be shown falls back to the built-in one with one
    // warning for the run, naming the file and why; the built-in logo
    // itself, and no logo at all, say nothing.
    void logoFallingBackSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "No such file or directory";
        QTest::newRow("a folder") << "folder" << "it is not a regular file";
        QTest::newRow("not a picture") << "text" << "its content is an unknown format, not PNG, JPEG or BMP";
        QTest::newRow("truncated") << "truncated" << "it does not decode as a picture";
        QTest::newRow("over the pixel bound") << "huge" << "its picture is over 64 megapixels";
        QTest::newRow("inflating past its header") << "inflating" << "its data inflates far past";
        QTest::newRow("file over 256 MB") << "long" << "the file is over 256 MB";
        // Pictures the other readers would show, refused by their content.
        QTest::newRow("GIF behind a .png name") << "gif" << "its content is GIF, not PNG, JPEG or BMP";
        QTest::newRow("GIF by its own name") << "logo.gif" << "its content is GIF, not PNG, JPEG or BMP";
        QTest::newRow("icon wrapping a PNG") << "ico" << "its content is ICO, not PNG, JPEG or BMP";
        QTest::newRow("WebP") << "webp" << "its content is WEBP, not PNG, JPEG or BMP";
        QTest::newRow("TIFF") << "tiff" << "its content is TIFF, not PNG, JPEG or BMP";
        QTest::newRow("JPEG of 300 scans") << "scans" << "it is a JPEG of more than 256 scans";
        QTest::newRow("JPEG without a frame header") << "frameless" << "its JPEG data gives no size";
        QTest::newRow("BMP over the pixel bound") << "bmp" << "its picture is over 64 megapixels";
        QTest::newRow("top-down BMP over the pixel bound") << "top-down bmp" << "its picture is over 64 megapixels";
        QTest::newRow("old-header BMP over the pixel bound") << "old bmp" << "its picture is over 64 megapixels";
        QTest::newRow("BMP short of its rows") << "short bmp" << "the file ends too soon";
        QTest::newRow("BMP whose rows start past its end") << "far bmp" << "the file ends too soon";
    }
    void logoFallingBackSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(kind.endsWith(".gif") ? kind : "logo.png");
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);
        if (kind == "webp" || kind == "tiff") {
            if (!QImageWriter::supportedImageFormats().contains(kind.toLatin1()))
                QSKIP("Qt cannot write this format here");
            QVERIFY(red.save(path, kind.toLatin1()));
        } else if (kind == "gif" || kind == "logo.gif") {
            QVERIFY(writeBytes(path, redPixelGif()));
        } else if (kind == "ico") {
            QByteArray png;
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && red.save(&buffer, "PNG"));
            QVERIFY(writeBytes(path, iconWrapping(png)));
        } else if (kind == "scans") {
            QVERIFY(writeBytes(path, greyProgressiveJpeg(16, 16, 300)));
        } else if (kind == "frameless") {
            QByteArray jpeg = greyProgressiveJpeg(16, 16, 2);
            jpeg[jpeg.indexOf("\xFF\xC2") + 1] = '\xFE'; // the frame header made a comment
            QVERIFY(writeBytes(path, jpeg));
        } else if (kind == "bmp") {
            QVERIFY(writeBytes(path, blackRunLengthBmp(9000, 9000)));
        } else if (kind == "top-down bmp") {
            QVERIFY(writeBytes(path, blackRunLengthBmp(9000, -9000)));
        } else if (kind == "old bmp") {
            QVERIFY(writeBytes(path, bmpHeaders(9000, 9000, true)));
        } else if (kind == "short bmp") {
            QVERIFY(writeBytes(path, bmpHeaders(8000, 8000) + QByteArray(64, '\0')));
        } else if (kind == "far bmp") {
            QByteArray bmp = bmpHeaders(2, 2) + QByteArray(16, '\0');
            bmp.replace(10, 4, QByteArray("\xF0\xFF\xFF\xFF", 4)); // where the rows start
            QVERIFY(writeBytes(path, bmp));
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("logo.png"));
        } else if (kind == "text") {
            QVERIFY(writeBytes(path, "not a picture\n"));
        } else if (kind == "truncated") {
            QVERIFY(writeNoisyPicture(path, Qt::red));
            QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
        } else if (kind == "huge") {
            QVERIFY(writeBytes(path, blackRgbPng(20000, 20000)));
        } else if (kind == "inflating") {
            QVERIFY(writeBytes(path, blackRgbPng(100, 100, 64 * 1024 * 1024)));
        } else if (kind == "long") {
            QVERIFY(writeNoisyPicture(path, Qt::red));
            QVERIFY(QFile::resize(path, qint64(257) * 1024 * 1024)); // a hole, no disk
        }
        WarningCapture warnings("Logo");
        QLabel logo, again;
        logo.resize(171, 140);
        again.resize(120, 140);
        GlobalObject::setLogoPicture(&logo, path);
        GlobalObject::setLogoPicture(&again, path);
        QCOMPARE(shown(logo), builtInLogoAt(logo.size()));
        QCOMPARE(warnings.warnings.size(), 1);
        const QString warning = warnings.warnings.first();
        QVERIFY2(warning.contains(path) && warning.contains(reason), qPrintable(warning));

        GlobalObject::setLogoPicture(&logo, defaultLogoPath);
        GlobalObject::setLogoPicture(&logo, QString());
        QCOMPARE(warnings.warnings.size(), 1);
    }

    // A progressive JPEG is decoded over the whole picture at each of its
    // scans: one of a few scans, or of as many as 256, shows, and one of
    // more is refused before any of it is decoded. A JPEG cut short shows
    // what it has, as it always did, and a BMP stored top row first shows
    // the right way up.
    void logoByItsLayout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shows");
        QTest::newRow("progressive JPEG of 10 scans") << "10 scans" << true;
        QTest::newRow("progressive JPEG of 256 scans") << "256 scans" << true;
        QTest::newRow("progressive JPEG of 257 scans") << "257 scans" << false;
        QTest::newRow("JPEG cut short") << "cut short" << true;
        QTest::newRow("top-down BMP") << "top-down" << true;
    }
    void logoByItsLayout()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shows);
        QTemporaryDir dir;
        const QString path = dir.filePath("logo.jpg");
        QColor top(128, 128, 128), bottom = top;
        if (kind.endsWith(" scans")) {
            QVERIFY(writeBytes(path, greyProgressiveJpeg(40, 30, kind.section(' ', 0, 0).toInt())));
        } else if (kind == "cut short") {
            // Its upper half in the first half of the file, then nothing.
            QImage picture(600, 400, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QPainter(&picture).fillRect(0, 0, 600, 200, Qt::red);
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPG", 90));
            QVERIFY(writeBytes(path, jpeg.left(jpeg.size() * 6 / 10)));
            top = Qt::red;
            bottom = QColor(); // whatever the decoder makes of the missing rows
        } else {
            // Two rows of two pixels, the red one first in the file.
            QByteArray rows("\x00\x00\xFF\x00\x00\xFF\x00\x00" // red, red, padding
                            "\xFF\x00\x00\xFF\x00\x00\x00\x00", // blue, blue, padding
                            16);
            QVERIFY(writeBytes(path, bmpHeaders(2, -2) + rows));
            top = Qt::red;
            bottom = Qt::blue;
        }
        WarningCapture warnings("Logo");
        QLabel logo;
        logo.resize(171, 140);
        GlobalObject::setLogoPicture(&logo, path);
        if (shows) {
            QVERIFY(warnings.warnings.isEmpty());
            QVERIFY2(looksLike(shown(logo).pixelColor(80, 10), top), qPrintable(shown(logo).pixelColor(80, 10).name()));
            QVERIFY2(!bottom.isValid() || looksLike(shown(logo).pixelColor(80, 130), bottom),
                     qPrintable(shown(logo).pixelColor(80, 130).name()));
        } else {
            QCOMPARE(shown(logo), builtInLogoAt(logo.size()));
            QCOMPARE(warnings.warnings.size(), 1);
            QVERIFY2(warnings.warnings.first().contains("it is a JPEG of more than 256 scans"),
                     qPrintable(warnings.warnings.first()));
        }
    }

    // A PNG whose image data goes on inflating past its last row (a few
    // hundred kilobytes of file, a gigabyte of data) is refused as a logo
    // once the rows it describes are passed: little of the file is read.
    // Data that ends with the rows, or a little after, shows as before; so
    // do compressed texts of any size, which are never inflated.
    void logoDataBoundByItsHeader_data()
    {
        QTest::addColumn<quint64>("excess");
        QTest::addColumn<int>("texts");
        QTest::addColumn<bool>("shows");
        QTest::newRow("the rows alone") << quint64(0) << 0 << true;
        QTest::newRow("a few bytes past the rows") << quint64(1000) << 0 << true;
        QTest::newRow("a gigabyte past the rows") << quint64(1024) * 1024 * 1024 << 0 << false;
        QTest::newRow("a compressed text of 4 MB") << quint64(0) << 1 << true;
        QTest::newRow("compressed texts of 24 MB") << quint64(0) << 6 << true;
    }
    void logoDataBoundByItsHeader()
    {
        QFETCH(quint64, excess);
        QFETCH(int, texts);
        QFETCH(bool, shows);
        QTemporaryDir dir;
        const QString path = dir.filePath("logo.png");
        QByteArray png = blackRgbPng(100, 100, excess);
        // Each text a keyword, the method, then a zlib stream of 4 MB of spaces.
        QByteArray text = QByteArray("Comment", 8) + char(0) + qCompress(QByteArray(4 * 1024 * 1024, ' ')).mid(4);
        QByteArray chunks;
        for (int i = 0; i < texts; ++i)
            appendChunk(chunks, "zTXt", text);
        png.insert(8 + 25, chunks); // after the signature and the header chunk
        QVERIFY(writeBytes(path, png));
        WarningCapture warnings("Logo");
        QLabel logo;
        logo.resize(171, 140);
        const qint64 readBefore = bytesReadSoFar();
        GlobalObject::setLogoPicture(&logo, path);
        const qint64 read = bytesReadSoFar() - readBefore;
        if (shows) {
            QCOMPARE(shown(logo).pixelColor(80, 70), QColor(Qt::black));
            QVERIFY(warnings.warnings.isEmpty());
        } else {
            QCOMPARE(shown(logo), builtInLogoAt(logo.size()));
            QCOMPARE(warnings.warnings.size(), 1);
            if (texts == 0)
                QVERIFY2(read < png.size() / 8, qPrintable(QString("%1 of %2 bytes read").arg(read).arg(png.size())));
        }
    }

    // A logo that opened but did not decode is not read again for the same
    // file: the start's worker thread fails on it, and the shows after it,
    // at any size, neither read nor decode it again.
    void failedLogoIsReadOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("damaged.png");
        QVERIFY(writeNoisyPicture(path, Qt::red));
        const qint64 fileBytes = QFileInfo(path).size() / 2;
        QVERIFY(QFile::resize(path, fileBytes));
        WarningCapture warnings("Logo");
        const qint64 readBefore = bytesReadSoFar();
        GlobalObject::decodeLabelPictureAhead(path, QSize(171, 140));
        QLabel logo, joinLogo;
        logo.resize(171, 140);
        joinLogo.resize(120, 140);
        GlobalObject::setLogoPicture(&logo, path);
        GlobalObject::setLogoPicture(&logo, path);
        GlobalObject::setLogoPicture(&joinLogo, path);
        GlobalObject::setLabelPicture(&joinLogo, path);
        // One decoding reads the file at most twice: its check, then the decoder.
        const qint64 read = bytesReadSoFar() - readBefore;
        QVERIFY2(read >= fileBytes && read < 3 * fileBytes,
                 qPrintable(QString("%1 bytes read of a file of %2").arg(read).arg(fileBytes)));
        QCOMPARE(shown(logo), builtInLogoAt(logo.size()));
        QCOMPARE(warnings.warnings.size(), 1);
    }

    void compiledInResources()
    {
        QImage logo(defaultLogoPath);
        QVERIFY(!logo.isNull());
        QFile jpeg(defaultLogoPath);
        QVERIFY(jpeg.open(QFile::ReadOnly));
        QVERIFY(jpeg.read(3) == QByteArray("\xFF\xD8\xFF"));
        const char *images[] = {"ico_connect.png", "ico_disconnect.png", "ico_message.png", "ico_join.png",
                                "ico_matrix.png", "ico_admin.png", "ico_language.png", "ico_info.png",
                                "ico_play.png", "ico_address.png", "ico_skin.png", "ico_timer.png",
                                "ico_font.png", "ico_control.png", "rgb.png", "straw.png", "lock.png",
                                "unlock.png", "bg_enable.png", "bg_disable.png", "minus-blue.png",
                                "minus-blue1.png", "plus-blue.png", "plus-blue1.png", "sliderImage.png",
                                "downarrow.png", "title_16.png"};
        for (const char *name : images)
            QVERIFY2(!QImage(QStringLiteral(":/images/staticfile/images/") + name).isNull(), name);
        QCOMPARE(QImage(":/images/staticfile/images/straw.png").size(), QSize(24, 24));
        QCOMPARE(QImage(":/images/staticfile/images/unlock.png").size(), QSize(17, 16));
        QCOMPARE(QImage(":/images/staticfile/images/bg_enable.png").size(), QSize(260, 195));
    }

    void chineseCatalogues()
    {
        GlobalObject::setSimplifiedChinese();
        GlobalObject::setSimplifiedChinese();
        QCOMPARE(appLocale.language(), QLocale::Chinese);
        QCOMPARE(QCoreApplication::translate("MessageBox", "OK"), QString::fromUtf8("确定"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), QString::fromUtf8("选择全部"));
        // Qt's own catalogue stands alone, without the module catalogues beside it.
        QVERIFY(QCoreApplication::translate("QFileDialog", "Open") != QString("Open"));

        GlobalObject::setTraditionalChinese();
        QCOMPARE(QCoreApplication::translate("MessageBox", "OK"), QString::fromUtf8("確定"));
        QCOMPARE(QCoreApplication::translate("TQ5500_Windows", "Tilemind").isEmpty(), false);

        // Removing each translator once undoes every installation of it.
        for (QTranslator *t : {&qtTranslator, &appTranslator, &widgetsTranslator})
            QCoreApplication::removeTranslator(t);
        QCOMPARE(QCoreApplication::translate("MessageBox", "OK"), QString("OK"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), QString("Select All"));
    }

    void delayMs()
    {
        QElapsedTimer t;
        t.start();
        GlobalObject::delayMs(0);
        GlobalObject::delayMs(-5);
        QVERIFY(t.elapsed() < 200); // no wait at all; the bound only leaves room for a busy machine
        t.restart();
        GlobalObject::delayMs(30);
        QVERIFY(t.elapsed() >= 30);
    }

    // Events run throughout a wait (a timer due inside it fires), and the
    // wait still lasts until its own deadline.
    void waitRunsEventsUntilItsDeadline()
    {
        QList<qint64> firedAt;
        QElapsedTimer t;
        t.start();
        QTimer::singleShot(10, [&] { firedAt << t.elapsed(); });
        QTimer::singleShot(20, [&] { firedAt << t.elapsed(); });
        GlobalObject::delayMs(60);
        QCOMPARE(firedAt.size(), 2);
        QVERIFY(t.elapsed() >= 60);
    }

    // A wait begun inside another one (a send run by an event during a wait)
    // ends with it at close: abortWaits ends both, the inner one first, and
    // the waits begun afterwards run their whole time again.
    void abortEndsEveryNestedWait()
    {
        QStringList ended;
        QTimer::singleShot(20, [&] {
            GlobalObject::delayMs(60000);
            ended << "inner";
        });
        QTimer::singleShot(60, [] { GlobalObject::abortWaits(); });
        QElapsedTimer t;
        t.start();
        GlobalObject::delayMs(60000);
        ended << "outer";
        QCOMPARE(ended, (QStringList{"inner", "outer"}));
        QVERIFY(t.elapsed() < 30000); // far below either wait: both were cut
        t.restart();
        GlobalObject::delayMs(30);
        QVERIFY(t.elapsed() >= 30);
    }

    // A run of sends that began before the close goes no further.
    void sendSequenceEndsAtAbort()
    {
        const SendSequence before;
        QVERIFY(before.live());
        QVERIFY(before.wait(1));
        QTimer::singleShot(10, [] { GlobalObject::abortWaits(); });
        QVERIFY(!before.wait(60000));
        QVERIFY(!before.live());
        const SendSequence after;
        QVERIFY(after.live());
    }
};

QTEST_MAIN(TestGlobalObject)
#include "tst_globalobject.moc"
