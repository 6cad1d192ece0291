// A photograph as a PNG logo: how long the console's read of a 6000 x 4000
// picture of about 11 MB takes at the logo's size, against a plain
// QImageReader read of the same file at the same size. The console checks
// the file's structure and then decodes it once, so the two should be close
// (the goal: within 1.2 times). The picture is made in code, smooth shades
// with noise as a camera leaves them, in a temporary directory.
// Run offscreen on an idle machine: bench_pngread [runs]

#include "picturefile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

bool writePhotograph(const QString &path, const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    quint32 noise = 2463534242u;
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int shade = (x / 24 + y / 16) % 200;
            // A grain of one level in about a quarter of the samples.
            const int r = (noise & 3) == 0, g = (noise >> 2 & 3) == 0, b = (noise >> 4 & 3) == 0;
            row[x] = qRgb(30 + shade / 2 + r, 60 + (x * 150 / size.width()) + g, 90 + (y * 120 / size.height()) + b);
        }
    }
    QImageWriter writer(path, "png");
    return writer.write(picture);
}

double plainReadMs(const QString &path, const QSize &size, QImage *image)
{
    QElapsedTimer timer;
    timer.start();
    QImageReader reader(path);
    reader.setScaledSize(size);
    *image = reader.read();
    return timer.nsecsElapsed() / 1e6;
}

double consoleReadMs(const QString &path, const QSize &size, QImage *image)
{
    QElapsedTimer timer;
    timer.start();
    PictureFile file(path);
    *image = file.read(size);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString path = dir.filePath("photograph.png");
    const QSize logo(171, 140);
    if (!writePhotograph(path, QSize(6000, 4000))) {
        std::fprintf(stderr, "could not write the picture\n");
        return 1;
    }
    std::printf("6000 x 4000 PNG of %.1f MB, read at %d x %d, %d runs each\n",
                QFileInfo(path).size() / 1048576.0, logo.width(), logo.height(), runs);
    QList<double> plain, console;
    QImage plainImage, consoleImage;
    plainReadMs(path, logo, &plainImage); // the file in the page cache first
    for (int i = 0; i < runs; ++i) {
        plain.append(plainReadMs(path, logo, &plainImage));
        console.append(consoleReadMs(path, logo, &consoleImage));
    }
    const double ratio = medianOf(console) / medianOf(plain);
    std::printf("plain QImageReader  median %8.1f ms\n", medianOf(plain));
    std::printf("console's read      median %8.1f ms\n", medianOf(console));
    std::printf("ratio %.2f (goal: at most 1.20)%s\n", ratio, ratio <= 1.2 ? "" : "  OVER");
    std::printf("same image: %s\n", consoleImage == plainImage ? "yes" : "NO");
    return ratio <= 1.2 && consoleImage == plainImage ? 0 : 1;
}
