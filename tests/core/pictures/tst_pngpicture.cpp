#include "bigpicture.h"
#include "picturefile.h"
#include "pngpicture.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

int channelsOf(int colourType)
{
    switch (colourType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

// A PNG to make in code: any colour type, bit depth and size.
struct PngKind
{
    int colourType = 2;
    int depth = 8;
    QSize size = QSize(37, 29);
    bool interlaced = false;
    bool transparency = false;
    int paletteEntries = 0; // for a palette: fewer than the indices leaves some without a colour
};

// The value that recurs every third pixel, and so the one made transparent.
quint32 recurringSample(int channel, int depth)
{
    return (0x9E37u * quint32(channel + 1)) & ((1u << depth) - 1);
}

quint32 sampleAt(int x, int y, int channel, int depth)
{
    if ((x + 2 * y) % 3 == 0)
        return recurringSample(channel, depth);
    quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ quint32(channel + 7) * 83492791u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h & ((1u << depth) - 1);
}

QByteArray packedRow(const PngKind &kind, const QVector<int> &columns, int y)
{
    QByteArray row;
    quint32 bits = 0;
    int count = 0;
    for (int x : columns)
        for (int c = 0; c < channelsOf(kind.colourType); ++c) {
            const quint32 value = sampleAt(x, y, c, kind.depth);
            if (kind.depth == 16) {
                row.append(char(value >> 8));
                row.append(char(value & 0xFF));
                continue;
            }
            bits = bits << kind.depth | value;
            count += kind.depth;
            if (count == 8) {
                row.append(char(bits));
                bits = 0;
                count = 0;
            }
        }
    if (count > 0)
        row.append(char(bits << (8 - count)));
    return row;
}

// The raw image data: each row its filter byte, then its pixels; an
// interlaced picture pass by pass, each the pixels of its own grid.
QByteArray rawRows(const PngKind &kind)
{
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    static const int whole[1][4] = {{0, 0, 1, 1}};
    const int count = kind.interlaced ? 7 : 1;
    QByteArray raw;
    for (int p = 0; p < count; ++p) {
        const int *pass = kind.interlaced ? passes[p] : whole[0];
        QVector<int> columns;
        for (int x = pass[0]; x < kind.size.width(); x += pass[2])
            columns.append(x);
        if (columns.isEmpty())
            continue;
        for (int y = pass[1]; y < kind.size.height(); y += pass[3])
            raw += char(0) + packedRow(kind, columns, y);
    }
    return raw;
}

const QByteArray signature("\x89PNG\r\n\x1a\n", 8);

QByteArray encodePng(const PngKind &kind)
{
    QByteArray png = signature;
    appendChunk(png, "IHDR", pngHeaderData(quint32(kind.size.width()), quint32(kind.size.height()), kind.depth,
                                        kind.colourType, kind.interlaced ? 1 : 0));
    // Chunks the picture does not depend on, before and after its data.
    appendChunk(png, "tEXt", QByteArray("Title\0a picture made in code", 28));
    appendChunk(png, "gAMA", QByteArray("\x00\x00\xB1\x8F", 4));
    if (kind.colourType == 3) {
        QByteArray entries;
        for (int i = 0; i < kind.paletteEntries; ++i)
            entries += QByteArray(1, char(i * 37)) + char(i * 91 + 20) + char(255 - i * 53);
        appendChunk(png, "PLTE", entries);
    }
    if (kind.transparency) {
        QByteArray transparency;
        if (kind.colourType == 3) {
            for (int i = 0; i < qMin(kind.paletteEntries, 5); ++i)
                transparency += char(i * 50);
        } else {
            for (int c = 0; c < channelsOf(kind.colourType); ++c) {
                const quint32 value = recurringSample(c, kind.depth);
                transparency += char(value >> 8);
                transparency += char(value & 0xFF);
            }
        }
        appendChunk(png, "tRNS", transparency);
    }
    // The image data in two chunks, as a writer's fixed-size pieces leave it.
    const QByteArray data = qCompress(rawRows(kind)).mid(4);
    appendChunk(png, "IDAT", data.left(data.size() / 2));
    appendChunk(png, "IDAT", data.mid(data.size() / 2));
    appendChunk(png, "tEXt", QByteArray("Comment\0after the image data", 29));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// A file with only the header of the picture, and a little image data.
QByteArray pngWithHeader(const QByteArray &header)
{
    QByteArray png = signature;
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", qCompress(QByteArray(64, 0)).mid(4));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// Where the chunk of that type begins, its length first.
int chunkAt(const QByteArray &png, const char *type)
{
    return png.indexOf(type) - 4;
}

QByteArray imageDataOf(const QByteArray &png)
{
    const int at = chunkAt(png, "IDAT");
    return png.mid(at + 8, int(qFromBigEndian<quint32>(png.constData() + at)));
}

// The same picture with its image data cut into chunks of the size given.
QByteArray withImageDataIn(const QByteArray &png, int piece)
{
    QByteArray out = png.left(chunkAt(png, "IDAT"));
    const QByteArray data = imageDataOf(png);
    for (int at = 0; at < data.size(); at += piece)
        appendChunk(out, "IDAT", data.mid(at, piece));
    appendChunk(out, "IEND", QByteArray());
    return out;
}

// The chunks inserted before the chunk of that type.
QByteArray withChunksBefore(QByteArray png, const char *type, const QByteArray &chunks)
{
    return png.insert(chunkAt(png, type), chunks);
}

QByteArray emptyChunks(int count)
{
    QByteArray one;
    appendChunk(one, "flOd", QByteArray());
    return one.repeated(count);
}

// blackRgbPng's picture interlaced: its passes' rows are zeros too, only more
// of them (a filter byte for each row of each pass).
QByteArray interlacedBlackRgbPng(quint32 width, quint32 height, quint64 excessZeros)
{
    quint64 rows = 0;
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto &pass : passes) {
        const quint64 columns = (width + pass[2] - 1 - pass[0]) / pass[2];
        if (columns > 0)
            rows += quint64((height + pass[3] - 1 - pass[1]) / pass[3]) * (1 + 3 * columns); // in bytes
    }
    const quint64 plainRows = quint64(height) * (1 + 3 * quint64(width));
    QByteArray png = blackRgbPng(width, height, rows - plainRows + excessZeros);
    QByteArray header = png.mid(16, 13);
    header[12] = 1;
    QByteArray chunk;
    appendChunk(chunk, "IHDR", header);
    return png.replace(8, chunk.size(), chunk);
}

// A small picture that any reader shows: noise, so that its data has a size.
QByteArray noisyPng()
{
    PngKind kind;
    kind.size = QSize(64, 48);
    return encodePng(kind);
}


struct Decoded
{
    QImage image;
    QString refusal;
    qint64 bytesRead = 0;
    qint64 readCalls = 0;
};

Decoded decodeFile(const QString &path, const QSize &size = QSize())
{
    Decoded decoded;
    // Unbuffered, so that each read of the device is a read of the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        decoded.refusal = "not opened";
        return decoded;
    }
    const qint64 readBefore = bytesReadSoFar();
    const qint64 callsBefore = readCallsSoFar();
    decoded.image = readPngPicture(&file, size, &decoded.refusal);
    decoded.bytesRead = bytesReadSoFar() - readBefore;
    decoded.readCalls = readCallsSoFar() - callsBefore;
    return decoded;
}

QImage readByQt(const QString &path, const QSize &size)
{
    QImageReader reader(path);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

// Whether two images are the same, pixel for pixel and format for format:
// indices and colour tables for the indexed ones, every byte of each
// pixel (the unused alpha of RGB32 too) for the rest.
QString difference(const QImage &expected, const QImage &actual)
{
    if (expected.isNull() || actual.isNull())
        return expected.isNull() == actual.isNull() ? QString() : QString("one image is null");
    if (expected.format() != actual.format())
        return QString("format %1, expected %2").arg(actual.format()).arg(expected.format());
    if (expected.size() != actual.size())
        return QString("size differs");
    if (expected.colorTable() != actual.colorTable())
        return QString("colour table differs");
    const bool indexed = expected.format() == QImage::Format_Mono || expected.format() == QImage::Format_Indexed8;
    for (int y = 0; y < expected.height(); ++y) {
        if (!indexed) {
            if (std::memcmp(expected.constScanLine(y), actual.constScanLine(y),
                            size_t(expected.width() * expected.depth() / 8)))
                return QString("row %1 differs").arg(y);
            continue;
        }
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixelIndex(x, y) != actual.pixelIndex(x, y))
                return QString("pixel %1,%2 differs").arg(x).arg(y);
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(PngKind)

class TestPngPicture : public QObject
{
    Q_OBJECT

private slots:
    // Every kind of PNG decodes as the standard reader decodes it, whole and
    // at sizes smaller, larger and of one side only.
    void sameAsTheStandardReader_data()
    {
        QTest::addColumn<PngKind>("kind");
        const QVector<QPair<int, QVector<int>>> depths = {
            {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
        const QStringList names = {"grey", "", "RGB", "palette", "grey and alpha", "", "RGBA"};
        for (const auto &type : depths)
            for (int depth : type.second)
                for (bool interlaced : {false, true})
                    for (bool transparency : {false, true})
                        for (int entries : {0, 1})
                            for (const QSize &size : {QSize(37, 29), QSize(1, 1), QSize(5, 3)}) {
                                const bool palette = type.first == 3;
                                if ((transparency && (type.first & 4)) || (entries && !palette))
                                    continue;
                                PngKind kind;
                                kind.colourType = type.first;
                                kind.depth = depth;
                                kind.size = size;
                                kind.interlaced = interlaced;
                                kind.transparency = transparency;
                                // All the indices have a colour, or under half of them.
                                kind.paletteEntries = !palette ? 0 : entries ? qMax(1, (1 << depth) / 2 - 1) : 1 << depth;
                                QTest::addRow("%s %d-bit%s%s%s %dx%d", qPrintable(names.at(type.first)), depth,
                                              interlaced ? " interlaced" : "", transparency ? " transparent" : "",
                                              entries ? " short palette" : "", size.width(), size.height())
                                    << kind;
                            }
    }
    void sameAsTheStandardReader()
    {
        QFETCH(PngKind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.png");
        QVERIFY(writeBytes(path, encodePng(kind)));
        // The standard reader lays the 6-byte pixels of 16-bit RGB with a
        // transparent colour into 8-byte ones, shifted and part unset: it is
        // asked for the opaque picture, and the transparent colour made so.
        const bool rgb16Transparent = kind.colourType == 2 && kind.depth == 16 && kind.transparency;
        const QString opaquePath = dir.filePath("opaque.png");
        PngKind opaque = kind;
        opaque.transparency = false;
        QVERIFY(writeBytes(opaquePath, encodePng(opaque)));
        for (const QSize &size : {QSize(), QSize(4, 2), QSize(60, 45), QSize(kind.size.width(), 2)}) {
            QImage expected = readByQt(path, size);
            if (rgb16Transparent) {
                QImage whole = readByQt(opaquePath, QSize()).convertToFormat(QImage::Format_RGBA64);
                const QRgba64 transparent = QRgba64::fromRgba64(recurringSample(0, 16), recurringSample(1, 16),
                                                                recurringSample(2, 16), 0xFFFF);
                for (int y = 0; y < whole.height(); ++y)
                    for (int x = 0; x < whole.width(); ++x)
                        if (whole.pixelColor(x, y).rgba64() == transparent)
                            whole.setPixelColor(x, y, QColor(QRgba64::fromRgba64(transparent.red(), transparent.green(),
                                                                                 transparent.blue(), 0)));
                expected = size.isValid() ? whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : whole;
            }
            QVERIFY(!expected.isNull());
            const Decoded decoded = decodeFile(path, size);
            QVERIFY2(decoded.refusal.isEmpty(), qPrintable(decoded.refusal));
            const QString why = difference(expected, decoded.image);
            QVERIFY2(why.isEmpty(), qPrintable(QString("at %1x%2: %3").arg(size.width()).arg(size.height()).arg(why)));
        }
    }

    // A header over the bounds, or damaged, is refused from the file's own
    // reading of it, before any decoding: nothing of its data is inflated.
    void hostileHeadersRefused_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QString>("refusal");
        const QString damaged = "its header is damaged";
        const QString megapixels = "its picture is over 64 megapixels";
        const QString decodedBytes = "its picture is over 256 MB once decoded";
        QTest::newRow("sides of 0xFFFFFFFF, 16-bit RGBA") << pngWithHeader(pngHeaderData(0xFFFFFFFF, 0xFFFFFFFF, 16, 6)) << damaged;
        QTest::newRow("sides of 2^31 - 1, 16-bit RGBA") << pngWithHeader(pngHeaderData(0x7FFFFFFF, 0x7FFFFFFF, 16, 6)) << megapixels;
        QTest::newRow("a zero width") << pngWithHeader(pngHeaderData(0, 100, 8, 2)) << damaged;
        QTest::newRow("bit depth 3") << pngWithHeader(pngHeaderData(100, 100, 3, 0)) << damaged;
        QTest::newRow("16-bit palette") << pngWithHeader(pngHeaderData(100, 100, 16, 3)) << damaged;
        QTest::newRow("2-bit RGB") << pngWithHeader(pngHeaderData(100, 100, 2, 2)) << damaged;
        QTest::newRow("colour type 5") << pngWithHeader(pngHeaderData(100, 100, 8, 5)) << damaged;
        QTest::newRow("interlace method 2") << pngWithHeader(pngHeaderData(100, 100, 8, 2, 2)) << damaged;
        QTest::newRow("compression method 1") << pngWithHeader(pngHeaderData(100, 100, 8, 2, 0, 1)) << damaged;
        QTest::newRow("a header of 12 bytes") << pngWithHeader(pngHeaderData(100, 100, 8, 2).left(12)) << damaged;
        QTest::newRow("8001 x 8000 grey") << pngWithHeader(pngHeaderData(8001, 8000, 8, 0)) << megapixels;
        QTest::newRow("16-bit RGBA 8000 x 8000") << pngWithHeader(pngHeaderData(8000, 8000, 16, 6)) << decodedBytes;
        QTest::newRow("16-bit RGB 6000 x 6000") << pngWithHeader(pngHeaderData(6000, 6000, 16, 2)) << decodedBytes;
        QTest::newRow("16-bit grey and alpha 6000 x 6000") << pngWithHeader(pngHeaderData(6000, 6000, 16, 4)) << decodedBytes;
        QTest::newRow("the header not first") << withChunksBefore(noisyPng(), "IHDR", emptyChunks(1)) << damaged;
    }
    void hostileHeadersRefused()
    {
        QFETCH(QByteArray, png);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath("hostile.png");
        QVERIFY(writeBytes(path, png));
        const Decoded decoded = decodeFile(path, QSize(171, 140));
        QVERIFY(decoded.image.isNull());
        QCOMPARE(decoded.refusal, refusal);
    }

    // Over the bound of chunks is refused wherever they stand, and read in
    // blocks: a read call for a block of many chunks, not for each.
    void chunkFloodRefused_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shows");
        // The picture's own chunks: the header, two texts, the gamma, two of data and the end.
        const int own = 7;
        QTest::newRow("up to the bound, before the data") << "IDAT" << maximumPngChunks - own << true;
        QTest::newRow("past the bound, before the data") << "IDAT" << maximumPngChunks - own + 1 << false;
        QTest::newRow("past the bound, after the data") << "IEND" << maximumPngChunks << false;
    }
    void chunkFloodRefused()
    {
        QFETCH(QString, before);
        QFETCH(int, count);
        QFETCH(bool, shows);
        QTemporaryDir dir;
        const QString path = dir.filePath("flood.png");
        const QByteArray png = withChunksBefore(noisyPng(), qPrintable(before), emptyChunks(count));
        QVERIFY(writeBytes(path, png));
        const Decoded decoded = decodeFile(path);
        if (shows) {
            QVERIFY2(decoded.refusal.isEmpty(), qPrintable(decoded.refusal));
            QCOMPARE(decoded.image.size(), QSize(64, 48));
        } else {
            QVERIFY(decoded.image.isNull());
            QCOMPARE(decoded.refusal, QString("it has over %1 chunks").arg(maximumPngChunks));
        }
        QVERIFY2(decoded.readCalls < png.size() / 8192 + 32,
                 qPrintable(QString("%1 read calls for %2 chunks").arg(decoded.readCalls).arg(count)));
    }

    // Compressed texts before the image data, each inflating to 64 MB, are
    // not read by the decoder: what is read is a small part of the file.
    void textsNotInflated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("texts.png");
        const QByteArray inflating = imageDataOf(blackRgbPng(1, 1, quint64(64) * 1024 * 1024));
        QByteArray texts;
        for (const char *type : {"zTXt", "iTXt", "zTXt", "iCCP"}) {
            const QByteArray keyword = type[0] == 'i' && type[1] == 'T' ? QByteArray("Comment\0\1\0\0\0", 12)
                                                                        : QByteArray("Comment\0\0", 9);
            appendChunk(texts, type, keyword + inflating);
        }
        const QByteArray png = withChunksBefore(noisyPng(), "IDAT", texts.repeated(3));
        QVERIFY(writeBytes(path, png));
        const Decoded decoded = decodeFile(path, QSize(32, 24));
        QVERIFY2(decoded.refusal.isEmpty(), qPrintable(decoded.refusal));
        QCOMPARE(decoded.image.size(), QSize(32, 24));
        QVERIFY2(decoded.bytesRead < png.size() / 4,
                 qPrintable(QString("%1 of %2 bytes read").arg(decoded.bytesRead).arg(png.size())));
    }

    // Image data that inflates on past the last row is refused, its most
    // part unread, in one chunk or in the pieces a writer leaves; data that
    // ends a little past the rows is no such thing.
    void dataPastTheRows_data()
    {
        QTest::addColumn<bool>("interlaced");
        QTest::addColumn<quint64>("excess");
        QTest::addColumn<int>("piece");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<double>("mostRead"); // of the file, when refused
        const quint64 gigabyte = quint64(1024) * 1024 * 1024;
        const QString inflates = "its data inflates far past the picture its header describes";
        QTest::newRow("the rows alone") << false << quint64(0) << 8192 << QString() << 0.0;
        QTest::newRow("a kilobyte past the rows") << false << quint64(1024) << 8192 << QString() << 0.0;
        // The walk reads small chunks whole (once), large ones only by their heads.
        QTest::newRow("a gigabyte past the rows, in pieces of 8 KB") << false << gigabyte << 8192 << inflates << 1.125;
        QTest::newRow("a gigabyte past the rows, in pieces of 1 MB") << false << gigabyte << 1024 * 1024 << inflates << 0.125;
        QTest::newRow("a gigabyte past the rows, in one chunk") << false << gigabyte << 64 * 1024 * 1024 << inflates << 0.125;
        QTest::newRow("interlaced, the rows alone") << true << quint64(0) << 8192 << QString() << 0.0;
        QTest::newRow("interlaced, a kilobyte past the rows") << true << quint64(1024) << 8192 << QString() << 0.0;
        QTest::newRow("interlaced, a gigabyte past the rows") << true << gigabyte << 1024 * 1024 << inflates << 0.125;
    }
    void dataPastTheRows()
    {
        QFETCH(bool, interlaced);
        QFETCH(quint64, excess);
        QFETCH(int, piece);
        QFETCH(QString, refusal);
        QFETCH(double, mostRead);
        QTemporaryDir dir;
        const QString path = dir.filePath("bomb.png");
        const QByteArray png = withImageDataIn(
            interlaced ? interlacedBlackRgbPng(301, 203, excess) : blackRgbPng(301, 203, excess), piece);
        QVERIFY(writeBytes(path, png));
        const Decoded decoded = decodeFile(path, QSize(171, 140));
        QCOMPARE(decoded.refusal, refusal);
        if (refusal.isEmpty()) {
            QCOMPARE(decoded.image.size(), QSize(171, 140));
            QCOMPARE(decoded.image.pixelColor(85, 70), QColor(Qt::black));
        } else {
            QVERIFY(decoded.image.isNull());
            QVERIFY2(decoded.bytesRead < png.size() * mostRead,
                     qPrintable(QString("%1 of %2 bytes read").arg(decoded.bytesRead).arg(png.size())));
        }
    }

    // A damaged or cut file is refused, as the standard reader refuses it,
    // and crashes nothing; the one such reader's leniency, an end without its
    // check value, is kept.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<bool>("shows");
        const QByteArray whole = noisyPng();
        const int data = chunkAt(whole, "IDAT");
        QTest::newRow("the signature alone") << whole.left(8) << false;
        QTest::newRow("cut in the header") << whole.left(20) << false;
        QTest::newRow("cut in the image data") << whole.left(data + 200) << false;
        QTest::newRow("cut before the end") << whole.left(chunkAt(whole, "IEND")) << false;
        QTest::newRow("the end without its check value") << whole.left(whole.size() - 4) << true;
        QByteArray flipped = whole;
        flipped[data + 100] = char(flipped.at(data + 100) ^ 0x55);
        QTest::newRow("a byte of image data changed") << flipped << false;
        QByteArray longChunk = whole;
        longChunk.replace(data, 4, QByteArray("\x7F\xFF\xFF\xF0", 4));
        QTest::newRow("image data longer than the file") << longChunk << false;
        QByteArray badLength = whole;
        badLength.replace(data, 4, QByteArray("\xFF\xFF\xFF\xF0", 4));
        QTest::newRow("a chunk length over 2^31") << badLength << false;
        QByteArray badType = whole;
        badType[data + 5] = '\x01';
        QTest::newRow("a chunk type not of letters") << badType << false;
        QByteArray unknownCritical = whole;
        unknownCritical.replace(data + 4, 4, "CRIT");
        QTest::newRow("an unknown critical chunk") << unknownCritical << false;
        PngKind palette;
        palette.colourType = 3;
        palette.paletteEntries = 4;
        QByteArray noPalette = encodePng(palette);
        const int paletteAt = chunkAt(noPalette, "PLTE");
        noPalette.remove(paletteAt, 12 + 4 * 3);
        QTest::newRow("a palette picture without its palette") << noPalette << false;
        QByteArray noData = signature;
        appendChunk(noData, "IHDR", pngHeaderData(4, 4, 8, 2));
        appendChunk(noData, "IEND", QByteArray());
        QTest::newRow("no image data") << noData << false;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, png);
        QFETCH(bool, shows);
        QTemporaryDir dir;
        const QString path = dir.filePath("damaged.png");
        QVERIFY(writeBytes(path, png));
        for (const QSize &size : {QSize(), QSize(20, 10)}) {
            const Decoded decoded = decodeFile(path, size);
            QCOMPARE(decoded.image.isNull(), !shows);
            QCOMPARE(decoded.refusal.isEmpty(), shows);
            QCOMPARE(readByQt(path, size).isNull(), !shows);
            if (shows)
                QVERIFY(difference(readByQt(path, size), decoded.image).isEmpty());
        }
    }
};

QTEST_MAIN(TestPngPicture)
#include "tst_pngpicture.moc"
