#include "bigpicture.h"
#include "picturefile.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>

namespace {

constexpr quint32 rgb = 0, rle8 = 1, rle4 = 2, bitFields = 3;


// A BMP of the headers, colours and data given; its data where the file
// says, or at the offset given.
struct BmpParts
{
    qint32 width = 7;
    qint32 height = 3; // below zero: stored top row first
    int bits = 24;
    quint32 compression = rgb;
    int infoBytes = 40; // 12 is the oldest header, of 16-bit sides
    QByteArray masks; // in the header from 108 bytes on, after one of 40
    QByteArray colours; // 4 bytes each (3 in the oldest header)
    QByteArray data;
    qint64 offset = -1;
};

QByteArray bmpFile(const BmpParts &parts)
{
    QByteArray info;
    appendLittleEndian(info, quint32(parts.infoBytes), 4);
    if (parts.infoBytes == 12) {
        appendLittleEndian(info, quint32(parts.width), 2);
        appendLittleEndian(info, quint32(parts.height), 2);
        appendLittleEndian(info, 1, 2);
        appendLittleEndian(info, quint32(parts.bits), 2);
    } else {
        appendLittleEndian(info, quint32(parts.width), 4);
        appendLittleEndian(info, quint32(parts.height), 4);
        appendLittleEndian(info, 1, 2);
        appendLittleEndian(info, quint32(parts.bits), 2);
        appendLittleEndian(info, parts.compression, 4);
        appendLittleEndian(info, quint32(parts.data.size()), 4);
        info.append(QByteArray(8, '\0')); // no resolution
        appendLittleEndian(info, quint32(parts.colours.size() / 4), 4);
        appendLittleEndian(info, 0, 4);
        if (parts.infoBytes > 40) {
            info.append(parts.masks);
            info.append(QByteArray(parts.infoBytes - info.size(), '\0'));
        }
    }
    const QByteArray afterInfo = (parts.infoBytes == 40 ? parts.masks : QByteArray()) + parts.colours;
    const quint32 start = quint32(14 + info.size() + afterInfo.size());
    QByteArray bmp("BM", 2);
    appendLittleEndian(bmp, quint32(start + parts.data.size()), 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, parts.offset < 0 ? start : quint32(parts.offset), 4);
    return bmp + info + afterInfo + parts.data;
}

QByteArray greyColours(int count, int bytesEach = 4)
{
    QByteArray colours;
    for (int i = 0; i < count; ++i) {
        const char level = char(i * 255 / qMax(1, count - 1));
        colours.append(QByteArray(3, level));
        if (bytesEach == 4)
            colours.append('\0');
    }
    return colours;
}

// Rows of pixels that differ from their neighbours, in the file's order,
// each padded to 4 bytes.
QByteArray plainRows(int width, int rows, int bits)
{
    QByteArray data;
    for (int y = 0; y < rows; ++y) {
        QByteArray row;
        quint32 pending = 0;
        int pendingBits = 0;
        for (int x = 0; x < width; ++x) {
            const quint32 value = (quint32(x) * 2654435761u ^ quint32(y) * 40503u) >> 7;
            if (bits < 8) {
                pending = pending << bits | (value & ((1u << bits) - 1));
                pendingBits += bits;
                if (pendingBits == 8) {
                    row.append(char(pending));
                    pending = 0;
                    pendingBits = 0;
                }
            } else {
                appendLittleEndian(row, value, bits / 8);
            }
        }
        if (pendingBits > 0)
            row.append(char(pending << (8 - pendingBits)));
        row.append(QByteArray((4 - row.size() % 4) % 4, '\0'));
        data.append(row);
    }
    return data;
}

QByteArray masks(quint32 red, quint32 green, quint32 blue, quint32 alpha)
{
    QByteArray bytes;
    for (quint32 mask : {red, green, blue, alpha})
        appendLittleEndian(bytes, mask, 4);
    return bytes;
}

// Run-length rows that give every pixel: for 8 bits a pixel runs and
// literal stretches in turn, for 4 runs of two alternating indices; each
// row ends with its own escape, the picture with the end escape.
QByteArray fullRunLengthRows(int width, int rows, int bits)
{
    QByteArray data;
    for (int y = 0; y < rows; ++y) {
        int x = 0;
        while (x < width) {
            const int left = width - x;
            if (bits == 8 && (x / 5) % 2 == 1 && left >= 3) {
                const int count = qMin(left, 4);
                data.append('\0');
                data.append(char(count));
                for (int i = 0; i < count; ++i)
                    data.append(char((x + i + y) % 3));
                if (count % 2)
                    data.append('\0'); // literal stretches end on a 16-bit boundary
                x += count;
            } else {
                const int count = qMin(left, 5);
                data.append(char(count));
                data.append(bits == 8 ? char((x + 2 * y) % 3) : char(0x12 + 0x10 * (y % 2)));
                x += count;
            }
        }
        data.append(QByteArray("\x00\x00", 2));
    }
    data.append(QByteArray("\x00\x01", 2));
    return data;
}

QImage readByQt(const QString &path, const QSize &size)
{
    QImageReader reader(path, "bmp");
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

// Frees a heap full of 0xAB, so that memory the decoder takes and leaves
// unwritten is seen to hold it.
void dirtyTheHeap()
{
    QVector<void *> blocks;
    for (int size = 8; size <= 4096; size += 8)
        for (int i = 0; i < 4; ++i) {
            void *block = std::malloc(size_t(size));
            std::memset(block, 0xAB, size_t(size));
            blocks.append(block);
        }
    void *large = std::malloc(32 * 1024 * 1024);
    std::memset(large, 0xAB, 32 * 1024 * 1024);
    blocks.append(large);
    for (void *block : blocks)
        std::free(block);
}

// The picture's indices, top row first, one string of hex digits a row.
QStringList indicesOf(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += QString::number(image.pixelIndex(x, y), 16);
        rows << row;
    }
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(BmpParts)

class TestBmpPicture : public QObject
{
    Q_OBJECT

private slots:
    // A picture of plain rows is refused before anything decodes it where
    // the file holds fewer bytes from its pixel data's start than its rows
    // take; one that holds them all shows, whatever it says of its start.
    void plainRowsTheFileLacks_data()
    {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<bool>("shows");
        BmpParts big;
        big.width = 8000;
        big.height = 8000;
        big.data = QByteArray(64, '\0');
        QTest::newRow("8000 x 8000 at 24 bits in 118 bytes") << bmpFile(big) << false;
        BmpParts small;
        small.data = plainRows(small.width, small.height, 24);
        QTest::newRow("24 bits, every row") << bmpFile(small) << true;
        BmpParts parts = small;
        parts.offset = 0xFFFFFFF0;
        QTest::newRow("24 bits, rows said to start past the end") << bmpFile(parts) << false;
        parts.offset = 0;
        QTest::newRow("24 bits, rows said to start inside the headers") << bmpFile(parts) << true;
        parts = small;
        parts.data.chop(1);
        QTest::newRow("24 bits, one byte short") << bmpFile(parts) << false;
        parts.height = -3;
        QTest::newRow("24 bits top row first, one byte short") << bmpFile(parts) << false;
        parts = small;
        parts.infoBytes = 12;
        parts.data.chop(1);
        QTest::newRow("oldest header, one byte short") << bmpFile(parts) << false;
        for (int bits : {1, 4, 8}) {
            parts = BmpParts();
            parts.bits = bits;
            parts.colours = greyColours(1 << bits);
            parts.data = plainRows(parts.width, parts.height, bits);
            QTest::addRow("%d bits, every row", bits) << bmpFile(parts) << true;
            parts.data.chop(4);
            QTest::addRow("%d bits, a row short", bits) << bmpFile(parts) << false;
        }
        parts = BmpParts();
        parts.bits = 16;
        parts.data = plainRows(parts.width, parts.height, 16).left(20);
        QTest::newRow("16 bits, a row short") << bmpFile(parts) << false;
        parts.bits = 32;
        parts.compression = bitFields;
        parts.masks = masks(0xFF0000, 0xFF00, 0xFF, 0).left(12);
        parts.data = plainRows(parts.width, parts.height, 32);
        QTest::newRow("32-bit colour masks, every row") << bmpFile(parts) << true;
        parts.data.chop(1);
        QTest::newRow("32-bit colour masks, one byte short") << bmpFile(parts) << false;
        parts.infoBytes = 108;
        parts.masks = masks(0xFF0000, 0xFF00, 0xFF, 0xFF000000);
        QTest::newRow("32-bit masks with alpha, one byte short") << bmpFile(parts) << false;
        // Run-length rows may end wherever the picture does.
        QTest::newRow("run-length 1000 x 1000 in 2 bytes of data") << blackRunLengthBmp(1000, 1000) << true;
    }
    void plainRowsTheFileLacks()
    {
        QFETCH(QByteArray, bmp);
        QFETCH(bool, shows);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.bmp");
        QVERIFY(writeBytes(path, bmp));
        PictureFile file(path);
        const QImage image = file.read(QSize(171, 140));
        QCOMPARE(image.isNull(), !shows);
        QCOMPARE(file.refusal(), shows ? QString() : QString("the file ends too soon"));
    }

    // The pixels a run-length picture skips, by a jump or by ending early,
    // are index 0 at every read, whatever the heap held before; those its
    // data gives are as before.
    void skippedPixelsAreZero_data()
    {
        QTest::addColumn<QByteArray>("bmp");
        QTest::addColumn<QStringList>("indices");
        BmpParts parts;
        parts.bits = 8;
        parts.compression = rle8;
        parts.colours = greyColours(3);
        // Two of 1, a jump 2 on and 1 up, two of 2, the end.
        parts.data = QByteArray("\x02\x01\x00\x02\x02\x01\x02\x02\x00\x01", 10);
        QTest::newRow("8 bits, a jump") << bmpFile(parts) << QStringList{"0000000", "0000220", "1100000"};
        // A row of 1, then three of 2 and no end at all.
        parts.data = QByteArray("\x07\x01\x00\x00\x03\x02", 6);
        QTest::newRow("8 bits, ending early") << bmpFile(parts) << QStringList{"0000000", "2220000", "1111111"};
        parts.bits = 4;
        parts.compression = rle4;
        // Three of 1 2 1, a jump 2 on and 2 up, two of 2, the end.
        parts.data = QByteArray("\x03\x12\x00\x02\x02\x02\x02\x22\x00\x01", 10);
        QTest::newRow("4 bits, a jump") << bmpFile(parts) << QStringList{"0000022", "0000000", "1210000"};
    }
    void skippedPixelsAreZero()
    {
        QFETCH(QByteArray, bmp);
        QFETCH(QStringList, indices);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.bmp");
        QVERIFY(writeBytes(path, bmp));
        const QImage first = PictureFile(path).read();
        QCOMPARE(indicesOf(first), indices);
        for (int i = 0; i < 4; ++i) {
            dirtyTheHeap();
            PictureFile file(path);
            const QImage again = file.read();
            QVERIFY2(file.refusal().isEmpty(), qPrintable(file.refusal()));
            QCOMPARE(indicesOf(again), indices);
            QCOMPARE(again, first);
            dirtyTheHeap();
            // At a size, from the same pixels.
            QCOMPARE(PictureFile(path).read(QSize(14, 6)),
                     first.scaled(14, 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }

    // Every BMP whose data gives all its pixels reads as the standard reader
    // reads it, whole and at a size.
    void ordinaryPicturesAsBefore_data()
    {
        QTest::addColumn<QByteArray>("bmp");
        for (int bits : {1, 4, 8, 16, 24, 32}) {
            BmpParts parts;
            parts.width = 37;
            parts.height = 29;
            parts.bits = bits;
            parts.colours = bits <= 8 ? greyColours(1 << bits) : QByteArray();
            parts.data = plainRows(parts.width, parts.height, bits);
            QTest::addRow("%d bits", bits) << bmpFile(parts);
            parts.height = -29;
            QTest::addRow("%d bits, top row first", bits) << bmpFile(parts);
        }
        BmpParts old;
        old.infoBytes = 12;
        old.bits = 8;
        old.colours = greyColours(256, 3);
        old.data = plainRows(old.width, old.height, 8);
        QTest::newRow("oldest header, 8 bits") << bmpFile(old);
        BmpParts masked;
        masked.width = 37;
        masked.height = 29;
        masked.bits = 16;
        masked.compression = bitFields;
        masked.masks = masks(0xF800, 0x7E0, 0x1F, 0).left(12);
        masked.data = plainRows(masked.width, masked.height, 16);
        QTest::newRow("16-bit colour masks") << bmpFile(masked);
        masked.bits = 32;
        masked.infoBytes = 108;
        masked.masks = masks(0xFF0000, 0xFF00, 0xFF, 0xFF000000);
        masked.data = plainRows(masked.width, masked.height, 32);
        QTest::newRow("32-bit masks with alpha") << bmpFile(masked);
        for (int bits : {4, 8}) {
            BmpParts coded;
            coded.width = 37;
            coded.height = 29;
            coded.bits = bits;
            coded.compression = bits == 8 ? rle8 : rle4;
            coded.colours = greyColours(bits == 8 ? 3 : 16);
            coded.data = fullRunLengthRows(coded.width, coded.height, bits);
            QTest::addRow("run-length, %d bits", bits) << bmpFile(coded);
        }
    }
    void ordinaryPicturesAsBefore()
    {
        QFETCH(QByteArray, bmp);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.bmp");
        QVERIFY(writeBytes(path, bmp));
        for (const QSize &size : {QSize(), QSize(171, 140), QSize(9, 7)}) {
            const QImage expected = readByQt(path, size);
            QVERIFY(!expected.isNull());
            PictureFile file(path);
            const QImage image = file.read(size);
            QVERIFY2(file.refusal().isEmpty(), qPrintable(file.refusal()));
            QCOMPARE(image.format(), expected.format());
            QCOMPARE(image.size(), expected.size());
            QCOMPARE(image.colorTable(), expected.colorTable());
            // The pixels' own bytes: what pads a row is no pixel.
            const size_t rowBytes = size_t(image.width() * image.depth() + 7) / 8;
            for (int y = 0; y < image.height(); ++y)
                QVERIFY2(std::memcmp(image.constScanLine(y), expected.constScanLine(y), rowBytes) == 0,
                         qPrintable(QString("row %1 at %2x%3").arg(y).arg(size.width()).arg(size.height())));
        }
    }
};

QTEST_MAIN(TestBmpPicture)
#include "tst_bmppicture.moc"
