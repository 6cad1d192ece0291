#include "bigpicture.h"
#include "jpegscans.h"
#include "picturefile.h"
#include "pictureformat.h"

#include <QBuffer>
#include <QColorSpace>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr quint8 comment = 0xFE;
constexpr quint8 app1 = 0xE1;
constexpr quint8 app2 = 0xE2;

// A 64 x 48 JPEG, red on its left and blue on its right, as a camera or an
// editor writes one: the start of image, then its JFIF segment.
QByteArray redBlueJpeg()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(0, 0, 32, 48, Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    return jpeg;
}

// Segments of that marker whose bodies come to the bytes given, each as long
// as a segment can be but the last; every body begins with the head given.
QByteArray segmentsOf(quint8 marker, qint64 bytes, const QByteArray &head = QByteArray())
{
    QByteArray segments;
    for (qint64 left = bytes; left > 0;) {
        const int body = int(qMin<qint64>(left, 65533));
        appendJpegSegment(segments, marker, (head + QByteArray(body, 'x')).left(body));
        left -= body;
    }
    return segments;
}

// The segments placed right after the start of image, or after the scan,
// before the end of image.
QByteArray withSegments(const QByteArray &segments, bool afterTheScan = false)
{
    QByteArray jpeg = redBlueJpeg();
    return jpeg.insert(afterTheScan ? jpeg.size() - 2 : 2, segments);
}

// What a phone's photograph carries: EXIF with its thumbnail, XMP, an
// extended XMP of some megabytes (a depth map), a colour profile and the
// pointer to its further pictures.
QByteArray phoneMetadata()
{
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08", 14); // a big-endian TIFF header, its one directory next
    exif.append("\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x01\x00\x00", 14); // the orientation: upright
    exif.append("\x00\x00\x00\x00", 4); // no further directory
    exif.append(QByteArray(60000 - exif.size(), '\x55')); // where the thumbnail would be
    QByteArray segments;
    appendJpegSegment(segments, app1, exif);
    appendJpegSegment(segments, app1,
                      QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
                          + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">" + QByteArray(8000, ' ') + "</x:xmpmeta>");
    const QByteArray extension("http://ns.adobe.com/xmp/extension/\0" "0123456789ABCDEF0123456789ABCDEF", 67);
    segments += segmentsOf(app1, 64 * 60000, extension);
    appendJpegSegment(segments, app2,
                      QByteArray("ICC_PROFILE\0\x01\x01", 14) + QColorSpace(QColorSpace::SRgb).iccProfile());
    appendJpegSegment(segments, app2, QByteArray("MPF\0", 4) + QByteArray(80, '\0'));
    return segments;
}

struct Decoded
{
    QImage image;
    QString refusal;
    qint64 bytesRead = 0;
};

// The JPEG read from a file of its own at the size given, as the logo and
// the calibration window read it.
Decoded decodeAsAFile(const QByteArray &jpeg, const QSize &size)
{
    Decoded decoded;
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.jpg");
    if (!writeBytes(path, jpeg)) {
        decoded.refusal = "not written";
        return decoded;
    }
    const qint64 readBefore = bytesReadSoFar();
    PictureFile file(path);
    decoded.image = file.read(size);
    decoded.refusal = file.refusal();
    decoded.bytesRead = bytesReadSoFar() - readBefore;
    return decoded;
}

// Near enough to a JPEG's flat colour.
bool looksLike(const QColor &seen, const QColor &expected)
{
    return qAbs(seen.red() - expected.red()) < 24 && qAbs(seen.green() - expected.green()) < 24
        && qAbs(seen.blue() - expected.blue()) < 24;
}

} // namespace

class TestJpegPicture : public QObject
{
    Q_OBJECT

private slots:
    // A file that begins with the start of image is a JPEG, stray bytes
    // before its first marker or not, and shows; so do a phone's metadata,
    // metadata up to the bound, and application segments the decoder skips,
    // however many.
    void shows_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::newRow("a plain JPEG") << redBlueJpeg();
        QTest::newRow("two stray bytes after the start") << withSegments(QByteArray(2, '\0'));
        QTest::newRow("stray bytes of 0xFF's kind after the start") << withSegments(QByteArray("\x00\xFF\x00\x7F", 4));
        QTest::newRow("a phone's EXIF, XMP, depth map and colour profile") << withSegments(phoneMetadata());
        const qint64 beside = (maximumJpegKeptBytes - maximumJpegCommentBytes) / 2;
        QTest::newRow("comments, APP1 and APP2 up to the bounds")
            << withSegments(segmentsOf(comment, maximumJpegCommentBytes) + segmentsOf(app1, beside)
                            + segmentsOf(app2, maximumJpegKeptBytes - maximumJpegCommentBytes - beside));
        QTest::newRow("APP0, APP3 and APP14 of 20 MB in all")
            << withSegments(segmentsOf(0xE0, 8000000) + segmentsOf(0xE3, 8000000) + segmentsOf(0xEE, 4000000));
    }
    void shows()
    {
        QFETCH(QByteArray, jpeg);
        for (const QSize &size : {QSize(), QSize(32, 24)}) {
            const Decoded decoded = decodeAsAFile(jpeg, size);
            QVERIFY2(decoded.refusal.isEmpty(), qPrintable(decoded.refusal));
            const QImage image = decoded.image;
            QCOMPARE(image.size(), size.isValid() ? size : QSize(64, 48));
            QVERIFY2(looksLike(image.pixelColor(image.width() / 4, image.height() / 2), Qt::red),
                     qPrintable(image.pixelColor(image.width() / 4, image.height() / 2).name()));
            QVERIFY2(looksLike(image.pixelColor(image.width() * 3 / 4, image.height() / 2), Qt::blue),
                     qPrintable(image.pixelColor(image.width() * 3 / 4, image.height() / 2).name()));
        }
    }

    // Comments, APP1 and APP2 segments over the bound in all, or comments
    // over theirs, are refused before anything decodes them, wherever they
    // stand: the decoder keeps those after the scan as well. The walk stops
    // at the bound, leaving the rest of the file unread.
    void metadataOverTheBoundRefused_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QString>("refusal");
        const QString metadata = "its metadata is over 12 MB";
        const QString comments = "its comments are over 1 MB";
        const qint64 over = maximumJpegKeptBytes + 1;
        QTest::newRow("APP1 a byte over") << withSegments(segmentsOf(app1, over, "Exif")) << metadata;
        QTest::newRow("APP2 a byte over") << withSegments(segmentsOf(app2, over, "ICC_PROFILE")) << metadata;
        const qint64 beside = (maximumJpegKeptBytes - maximumJpegCommentBytes) / 2;
        QTest::newRow("comments, APP1 and APP2 a byte over together")
            << withSegments(segmentsOf(comment, maximumJpegCommentBytes) + segmentsOf(app1, beside)
                            + segmentsOf(app2, over - maximumJpegCommentBytes - beside))
            << metadata;
        const qint64 commentsOver = maximumJpegCommentBytes + 1;
        QTest::newRow("comments a byte over") << withSegments(segmentsOf(comment, commentsOver)) << comments;
        QTest::newRow("comments after the scan a byte over")
            << withSegments(segmentsOf(comment, commentsOver), true) << comments;
        QTest::newRow("comments of 64 MB") << withSegments(segmentsOf(comment, 64 * 1024 * 1024)) << comments;
    }
    void metadataOverTheBoundRefused()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QString, refusal);
        const Decoded decoded = decodeAsAFile(jpeg, QSize(32, 24));
        QVERIFY(decoded.image.isNull());
        QCOMPARE(decoded.refusal, refusal);
        QVERIFY2(decoded.bytesRead < maximumJpegKeptBytes + 4 * 1024 * 1024,
                 qPrintable(QString("%1 of %2 bytes read").arg(decoded.bytesRead).arg(jpeg.size())));
    }

    // Content that another reader claims is named in the refusal, but never
    // as a format the console reads: that one would contradict itself.
    void otherFormatNamed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::newRow("GIF") << redPixelGif() << "GIF";
        QTest::newRow("text") << QByteArray("not a picture\n") << "an unknown format";
        QTest::newRow("a JPEG's start") << withSegments(QByteArray(2, '\0')) << "an unknown format";
        QTest::newRow("a PNG") << blackRgbPng(4, 4) << "an unknown format";
        QTest::newRow("a BMP") << bmpHeaders(2, 2) + QByteArray(16, '\0') << "an unknown format";
    }
    void otherFormatNamed()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(otherFormatName(&buffer), name);
        QCOMPARE(buffer.pos(), qint64(0));
    }
};

QTEST_MAIN(TestJpegPicture)
#include "tst_jpegpicture.moc"
