#include "pngpicture.h"

#include "bufferedreader.h"
#include "picturedecode.h"
#include "picturefile.h"

#include <QIODevice>
#include <QVector>
#include <QtEndian>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

const char pngSignature[] = "\x89PNG\r\n\x1a\n";

// Once the last row is inflated, what is left of the image data is its end:
// the decoder may take this much more of it. Data that needs more inflates on
// past the picture (a kilobyte of it can inflate to a megabyte).
constexpr qint64 dataPastRowsBound = 16 * 1024;

// The decoder's own bound on any one chunk it keeps: the few it is handed
// besides the image data are a palette and its transparency at most.
constexpr png_alloc_size_t chunkMemoryBound = 1024 * 1024;

// A stretch of the file handed to the decoder.
struct Span
{
    qint64 offset;
    qint64 length;
};

struct PngHeader
{
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    bool transparency = false; // a tRNS chunk before the image data
};

// What the walk over the chunks found: the header, and the stretches of the
// file the decoder is to read (the signature, the header, the critical
// chunks and transparency before the image data, the image data, and the
// head of the chunk after it). Everything else is left unread by it.
struct PngLayout
{
    PngHeader header;
    QVector<Span> spans;
    QString refusal;
};

enum ColourType { grey = 0, rgb = 2, palette = 3, greyAlpha = 4, rgba = 6 };

bool validDepth(int colourType, int bitDepth)
{
    switch (colourType) {
    case grey:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case palette:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case rgb:
    case greyAlpha:
    case rgba:
        return bitDepth == 8 || bitDepth == 16;
    default:
        return false;
    }
}

// The format the picture decodes to, as QImageReader decodes it.
QImage::Format decodedFormat(const PngHeader &header)
{
    const bool alpha = header.colourType & 4;
    if (header.colourType == grey) {
        if (header.bitDepth == 1)
            return QImage::Format_Mono;
        if (header.bitDepth == 16)
            return header.transparency ? QImage::Format_RGBA64 : QImage::Format_Grayscale16;
        if (header.bitDepth == 8 && !header.transparency)
            return QImage::Format_Grayscale8;
        return QImage::Format_Indexed8;
    }
    if (header.colourType == palette)
        return header.bitDepth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
    if (header.bitDepth == 16)
        return alpha || header.transparency ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
    return alpha || header.transparency ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

int decodedBitsPerPixel(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Mono:
        return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
        return 8;
    case QImage::Format_Grayscale16:
        return 16;
    case QImage::Format_RGBA64:
    case QImage::Format_RGBX64:
        return 64;
    default:
        return 32;
    }
}

// The rows of image data the decoder inflates: every row of each of the
// seven passes of an interlaced picture that has a column in it.
qint64 dataRows(const PngHeader &header)
{
    if (!header.interlaced)
        return header.height;
    // First column and row of each pass, then their steps.
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 rows = 0;
    for (const auto &pass : passes) {
        const qint64 columns = (qint64(header.width) + pass[2] - 1 - pass[0]) / pass[2];
        if (columns > 0)
            rows += (qint64(header.height) + pass[3] - 1 - pass[1]) / pass[3];
    }
    return rows;
}

// Why the header is refused, or nothing. Each bound is checked before the
// next is computed: with sides below 2^31 and pixels below the bound, every
// product stays far inside 64 bits.
QString headerRefusal(const PngHeader &header, const char *methods)
{
    if (header.width == 0 || header.height == 0 || header.width > 0x7FFFFFFFu || header.height > 0x7FFFFFFFu
        || !validDepth(header.colourType, header.bitDepth) || methods[0] != 0 || methods[1] != 0
        || quint8(methods[2]) > 1)
        return QStringLiteral("its header is damaged");
    QString refusal;
    if (!fitsPictureBound(header.width, header.height, &refusal))
        return refusal;
    // As QImage lays the rows out: each a whole number of 32-bit words.
    const qint64 rowBytes = (qint64(header.width) * decodedBitsPerPixel(decodedFormat(header)) + 31) / 32 * 4;
    if (rowBytes * header.height > maximumPictureBytes)
        return QStringLiteral("its picture is over %1 MB once decoded").arg(maximumPictureBytes / (1024 * 1024));
    return QString();
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

QString damaged(const char *what)
{
    return undecodedReason(QLatin1String(what));
}

// Walks the chunks from the signature to the end, reading only the heads of
// the chunks and the header's data.
PngLayout walkChunks(BufferedReader &reader)
{
    PngLayout layout;
    char head[8];
    if (reader.read(head, 8) != 8 || std::memcmp(head, pngSignature, 8) != 0) {
        layout.refusal = damaged("it is not a PNG file");
        return layout;
    }
    layout.spans.append({0, 8});
    enum { beforeImageData, inImageData, afterImageData } stage = beforeImageData;
    for (int chunks = 0;; ++chunks) {
        const qint64 start = reader.pos();
        const qint64 got = reader.read(head, 8);
        if (chunks == maximumPngChunks) {
            layout.refusal = QStringLiteral("it has over %1 chunks").arg(maximumPngChunks);
            return layout;
        }
        if (got != 8) {
            layout.refusal = damaged(layout.spans.size() == 1 ? "its header is missing" : "the file ends too soon");
            return layout;
        }
        const quint32 length = qFromBigEndian<quint32>(head);
        const char *type = head + 4;
        if (length > 0x7FFFFFFFu || !isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2])
            || !isLetter(type[3])) {
            layout.refusal = damaged("a chunk is damaged");
            return layout;
        }
        const qint64 whole = 8 + qint64(length) + 4;
        const bool imageData = !std::memcmp(type, "IDAT", 4);
        if (chunks == 0) {
            char data[13];
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13 || reader.read(data, 13) != 13) {
                layout.refusal = QStringLiteral("its header is damaged");
                return layout;
            }
            PngHeader &header = layout.header;
            header.width = qFromBigEndian<quint32>(data);
            header.height = qFromBigEndian<quint32>(data + 4);
            header.bitDepth = quint8(data[8]);
            header.colourType = quint8(data[9]);
            header.interlaced = data[12] == 1;
            layout.refusal = headerRefusal(header, data + 10);
            if (!layout.refusal.isEmpty())
                return layout;
            layout.spans.append({start, whole});
        } else if (!std::memcmp(type, "IEND", 4)) {
            // Some writers leave out the end's check value: it is never read.
            if (stage == beforeImageData)
                layout.refusal = damaged("it has no image data");
            else if (stage == inImageData)
                layout.spans.append({start, 8});
            return layout;
        } else if (stage == beforeImageData && !imageData) {
            // The critical chunks go to the decoder, which refuses what it
            // does not know; of the rest only the transparency matters.
            const bool transparency = !std::memcmp(type, "tRNS", 4);
            layout.header.transparency |= transparency;
            if (!(type[0] & 0x20) || transparency)
                layout.spans.append({start, whole});
        } else if (imageData && stage != afterImageData) {
            if (stage == inImageData)
                layout.spans.last().length += whole;
            else
                layout.spans.append({start, whole});
            stage = inImageData;
        } else if (stage == inImageData) {
            // Its head tells the decoder that the image data ends here (the
            // end's head does so above).
            layout.spans.append({start, 8});
            stage = afterImageData;
        }
        reader.moveTo(start + whole);
    }
}

// The decoder's view of the file: the spans in turn, and what it has done.
struct Feed
{
    explicit Feed(QIODevice *device) : reader(device) {}

    BufferedReader reader;
    QVector<Span> spans;
    int span = 0;
    qint64 intoSpan = 0;
    qint64 rowsLeft = 0;
    qint64 takenPastRows = 0;
    bool inflatesPastRows = false;
    char message[160] = {};
};

void takeFromFeed(png_structp png, png_bytep data, size_t length)
{
    Feed &feed = *static_cast<Feed *>(png_get_io_ptr(png));
    if (feed.rowsLeft == 0) {
        feed.takenPastRows += qint64(length);
        if (feed.takenPastRows > dataPastRowsBound) {
            feed.inflatesPastRows = true;
            png_error(png, "image data past the last row");
        }
    }
    size_t done = 0;
    while (done < length && feed.span < feed.spans.size()) {
        const Span &span = feed.spans.at(feed.span);
        const qint64 wanted = qMin(qint64(length - done), span.length - feed.intoSpan);
        feed.reader.moveTo(span.offset + feed.intoSpan);
        const qint64 got = feed.reader.read(reinterpret_cast<char *>(data) + done, wanted);
        done += size_t(got);
        feed.intoSpan += got;
        if (got < wanted)
            break;
        if (feed.intoSpan == span.length) {
            ++feed.span;
            feed.intoSpan = 0;
        }
    }
    if (done < length)
        png_error(png, "the file ends too soon");
}

// Called for every row the decoder inflates, before it looks for more data.
void countRow(png_structp png, png_row_infop, png_bytep)
{
    Feed &feed = *static_cast<Feed *>(png_get_io_ptr(png));
    if (feed.rowsLeft > 0)
        --feed.rowsLeft;
}

[[noreturn]] void keepError(png_structp png, png_const_charp message)
{
    Feed &feed = *static_cast<Feed *>(png_get_error_ptr(png));
    std::strncpy(feed.message, message, sizeof feed.message - 1);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp)
{
}

// Ends the decoder's state on every way out, a jump from an error included.
struct PngReadState
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadState() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Sets the decoder's transformations and the image's colour table for the
// format, as QImageReader does; returns whether the rows are to be scaled
// down as they are read.
bool setUpImage(png_structp png, png_infop info, const PngHeader &header, const QSize &size, QImage *image)
{
    const QImage::Format format = decodedFormat(header);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_color_16p transparentColour = nullptr;
    const bool transparency = png_get_tRNS(png, info, &alphas, &alphaCount, &transparentColour) != 0;
    QSize outSize(int(header.width), int(header.height));
    bool scaledRead = false;

    switch (format) {
    case QImage::Format_Mono:
        if (header.colourType == grey)
            png_set_invert_mono(png);
        break;
    case QImage::Format_Indexed8:
        if (header.bitDepth < 8)
            png_set_packing(png);
        break;
    case QImage::Format_Grayscale8:
        break;
    case QImage::Format_Grayscale16:
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            png_set_swap(png);
        break;
    case QImage::Format_RGBA64:
    case QImage::Format_RGBX64:
        // A transparent colour becomes an alpha channel.
        png_set_expand(png);
        if (format == QImage::Format_RGBX64)
            png_set_filler(png, 0xFFFF, PNG_FILLER_AFTER);
        if (!(header.colourType & 2))
            png_set_gray_to_rgb(png);
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            png_set_swap(png);
        break;
    default: // ARGB32 and RGB32, of 8-bit samples
        png_set_expand(png);
        if (!(header.colourType & 2))
            png_set_gray_to_rgb(png);
        if (format == QImage::Format_RGB32)
            png_set_filler(png, 0xFF, QSysInfo::ByteOrder == QSysInfo::BigEndian ? PNG_FILLER_BEFORE : PNG_FILLER_AFTER);
        if (!size.isEmpty() && quint32(size.width()) <= header.width && quint32(size.height()) <= header.height
            && size != outSize && !header.interlaced) {
            outSize = size;
            scaledRead = true;
        }
        if (QSysInfo::ByteOrder == QSysInfo::BigEndian)
            png_set_swap_alpha(png);
        break;
    }
    if (format == QImage::Format_ARGB32 || format == QImage::Format_RGB32 || header.colourType == palette) {
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            png_set_bgr(png);
    }
    png_read_update_info(png, info);

    *image = QImage(outSize, format);
    if (image->isNull())
        return false;

    if (format == QImage::Format_Mono && header.colourType == grey) {
        image->setColorCount(2);
        image->setColor(1, qRgb(0, 0, 0));
        image->setColor(0, qRgb(255, 255, 255));
        if (transparency && transparentColour) {
            // White comes first in the table, black second.
            if (transparentColour->gray == 0)
                image->setColor(1, qRgba(0, 0, 0, 0));
            else if (transparentColour->gray == 1)
                image->setColor(0, qRgba(255, 255, 255, 0));
        }
    } else if (format == QImage::Format_Indexed8 && header.colourType == grey) {
        const int colours = header.bitDepth < 8 ? 1 << header.bitDepth : 256;
        image->setColorCount(colours);
        for (int i = 0; i < colours; ++i) {
            const int c = i * 255 / (colours - 1);
            image->setColor(i, qRgba(c, c, c, 0xFF));
        }
        if (transparency && transparentColour && transparentColour->gray < colours)
            image->setColor(transparentColour->gray, 0);
    } else if (header.colourType == palette) {
        png_colorp entries = nullptr;
        int entryCount = 0;
        png_get_PLTE(png, info, &entries, &entryCount);
        image->setColorCount(format == QImage::Format_Mono ? 2 : entryCount);
        for (int i = 0; i < entryCount && i < image->colorCount(); ++i) {
            const int alpha = transparency && alphas && i < alphaCount ? alphas[i] : 0xFF;
            image->setColor(i, qRgba(entries[i].red, entries[i].green, entries[i].blue, alpha));
        }
    }
    return scaledRead;
}

// Reads the rows of a 32-bit picture straight into the smaller image, each
// output pixel the mean of the input pixels it covers, in proportion to how
// much of each: the way QImageReader scales a PNG as it reads it. Every input
// row weighs the output height in all, every output row takes the input
// height's worth; what of a row is left over counts towards the next. The
// rows' memory belongs to the caller: an error jumps out of png_read_row.
void readRowsScaled(png_structp png, const PngHeader &header, QImage *image, std::vector<quint32> &rowSums,
                    std::vector<png_byte> &inputRow, std::vector<uchar> &blendedRow)
{
    const quint32 inHeight = header.height;
    const quint32 inWidth = header.width;
    const quint32 outHeight = quint32(image->height());
    const quint32 outWidth = quint32(image->width());
    const quint32 rowBytes = 4 * inWidth;
    rowSums.assign(rowBytes, 0);
    inputRow.assign(rowBytes, 0);
    blendedRow.assign(rowBytes, 0);
    uchar *outLine = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    qint32 rowWeightLeft = 0;
    for (quint32 outY = 0; outY < outHeight; ++outY) {
        // What is left of the last input row counts first.
        for (quint32 i = 0; i < rowBytes; ++i)
            rowSums[i] = rowWeightLeft * inputRow[i];
        for (rowWeightLeft = inHeight - rowWeightLeft; rowWeightLeft > 0; rowWeightLeft -= outHeight) {
            png_read_row(png, inputRow.data(), nullptr);
            const quint32 weight = qMin(outHeight, quint32(rowWeightLeft));
            for (quint32 i = 0; i < rowBytes; ++i)
                rowSums[i] += weight * inputRow[i];
        }
        rowWeightLeft *= -1;
        for (quint32 i = 0; i < rowBytes; ++i)
            blendedRow[i] = uchar(rowSums[i] / inHeight);

        // The same across the row, a pixel of four bytes at a time.
        quint32 pixelSums[4] = {0, 0, 0, 0};
        qint32 columnWeightLeft = outWidth;
        quint32 inByte = 0;
        for (quint32 outX = 0; outX < outWidth; ++outX) {
            for (quint32 i = 0; i < 4; ++i)
                pixelSums[i] = columnWeightLeft * blendedRow[inByte + i];
            for (columnWeightLeft = inWidth - columnWeightLeft; columnWeightLeft > 0; columnWeightLeft -= outWidth) {
                inByte += 4;
                if (inByte >= rowBytes)
                    break;
                const quint32 weight = qMin(outWidth, quint32(columnWeightLeft));
                for (quint32 i = 0; i < 4; ++i)
                    pixelSums[i] += weight * blendedRow[inByte + i];
            }
            columnWeightLeft *= -1;
            for (quint32 i = 0; i < 4; ++i)
                outLine[4 * outX + i] = uchar(pixelSums[i] / inWidth);
        }
        outLine += bytesPerLine;
    }
}

void readRowsWhole(png_structp png, const PngHeader &header, int passes, QImage *image)
{
    uchar *data = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    for (int pass = 0; pass < passes; ++pass)
        for (quint32 y = 0; y < header.height; ++y)
            png_read_row(png, data + y * bytesPerLine, nullptr);
    // An index past the palette's end stands for its first colour.
    if (header.colourType == palette && image->format() == QImage::Format_Indexed8) {
        const int colours = image->colorCount();
        for (quint32 y = 0; y < header.height; ++y) {
            uchar *index = data + y * bytesPerLine;
            for (uchar *end = index + header.width; index < end; ++index)
                if (*index >= colours)
                    *index = 0;
        }
    }
}

// Decodes the picture at its size or, for a 32-bit one, straight at a
// smaller size asked; false with the decoder's message in the feed.
bool decode(Feed &feed, PngHeader header, const QSize &size, QImage *image)
{
    PngReadState state;
    // Made here, before the jump point, so that an error frees them.
    std::vector<quint32> rowSums;
    std::vector<png_byte> inputRow;
    std::vector<uchar> blendedRow;
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &feed, keepError, ignoreWarning);
    if (state.png)
        state.info = png_create_info_struct(state.png);
    if (!state.info) {
        std::strcpy(feed.message, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(state.png)))
        return false;

    png_set_read_fn(state.png, &feed, takeFromFeed);
    png_set_user_limits(state.png, PNG_USER_WIDTH_MAX, PNG_USER_HEIGHT_MAX);
    png_set_chunk_cache_max(state.png, 16);
    png_set_chunk_malloc_max(state.png, chunkMemoryBound);
    // Never handed these, and never to inflate them if it were.
    static const png_byte unread[] = {'t', 'E', 'X', 't', 0, 'z', 'T', 'X', 't', 0,
                                      'i', 'T', 'X', 't', 0, 'i', 'C', 'C', 'P', 0};
    png_set_keep_unknown_chunks(state.png, PNG_HANDLE_CHUNK_NEVER, unread, 4);
    // A window smaller than the data uses is not held against it.
    png_set_option(state.png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
    png_set_read_user_transform_fn(state.png, countRow);
    feed.rowsLeft = dataRows(header);

    png_read_info(state.png, state.info);
    // The decoder drops a transparency out of place: the format goes by what it kept.
    header.transparency = png_get_valid(state.png, state.info, PNG_INFO_tRNS) != 0;
    const int passes = png_set_interlace_handling(state.png);
    if (setUpImage(state.png, state.info, header, size, image))
        readRowsScaled(state.png, header, image, rowSums, inputRow, blendedRow);
    else if (!image->isNull())
        readRowsWhole(state.png, header, passes, image);
    else
        std::strcpy(feed.message, "out of memory");
    return !image->isNull();
}

} // namespace

QImage readPngPicture(QIODevice *device, const QSize &size, QString *refusal)
{
    Feed feed(device);
    PngLayout layout = walkChunks(feed.reader);
    if (!layout.refusal.isEmpty()) {
        *refusal = layout.refusal;
        return QImage();
    }
    feed.spans = layout.spans;
    QImage image;
    if (!decode(feed, layout.header, size, &image)) {
        if (feed.inflatesPastRows)
            *refusal = QStringLiteral("its data inflates far past the picture its header describes");
        else
            *refusal = damaged(feed.message);
        return QImage();
    }
    if (size.isValid() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        *refusal = damaged(size.isEmpty() ? "no picture at that size" : "out of memory");
    return image;
}
