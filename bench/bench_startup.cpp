// Start-up of the console against a bare Qt Widgets program (bench_bare, built
// beside it): each is a process of its own that starts, shows its window,
// closes it and ends, as an operator starts the program. The console starts
// again over the files of its run before, in each skin and language, and once
// over an empty directory. Reported: wall time and peak memory of each, and
// their ratios to the bare program and to a start that only builds the same
// forms (formsonly.h). All share the machine's current load, so the ratios
// are the figures to read. Beside them, starts whose saved logo is a
// camera-sized JPEG or a file whose decoding would cost far more than its
// size (pictures.h), each against a start with the built-in logo in the
// same round. Run offscreen on an idle machine (see the README); everything
// the console writes stays in temporary directories.

#include "appinit.h"
#include "beforewindows.h"
#include "bigpicture.h"
#include "formsonly.h"
#include "globalobject.h"
#include "pictures.h"
#include "showandclose.h"
#include "tq5500_windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int rounds = 9;

// What one started process cost.
struct Run
{
    double wallMs = 0;
    double peakMb = 0;
    bool ok = false;
};

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The console as main() starts it, with its files in the directory given.
int runConsole(int argc, char *argv[], const QString &directory)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QDir::setCurrent(directory);
    AppInit init;
    init.start();
    appPath = directory;
    prepareBeforeWindows();
    TQ5500_Windows window;
    return showAndClose(window);
}

Run spawn(const QByteArray &program, QList<QByteArray> arguments)
{
    arguments.prepend(program);
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Run run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.wallMs = clock.nsecsElapsed() / 1e6;
    run.peakMb = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

bool writeInitialPasswords(const QString &directory)
{
    QFile file(directory + QStringLiteral("/initial-passwords"));
    if (!file.open(QIODevice::WriteOnly) || file.write("2468\n13579\n864200\n97531\n") <= 0)
        return false;
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The skin and language the next start of the console finds saved.
void saveLook(const QString &directory, int skin, int language)
{
    QSettings ini(directory + QStringLiteral("/config.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("MainSetting/Skin"), skin);
    ini.setValue(QStringLiteral("MainSetting/Language"), language);
}

// The logo the next start of the console finds saved.
void saveLogo(const QString &directory, const QString &path)
{
    QSettings ini(directory + QStringLiteral("/config.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("MainSetting/Userimage"), path);
}

// A photograph's worth of a camera: 6000 x 4000 colour gradients with a grain
// of the given strength, the stronger the larger the file and the longer its
// decoding. Written by a process of its own: a started process's peak memory
// counts from what the bench held when it started it.
bool writePhoto(const QString &path, int grain)
{
    QImage photo(6000, 4000, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < photo.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int noise = int(random.bounded(quint32(grain)));
            line[x] = qRgb((x * 255 / photo.width() + noise) & 255, (y * 255 / photo.height() + noise) & 255,
                           ((x + y) / 40 + noise) & 255);
        }
    }
    return photo.save(path, "JPG", 90);
}


// The hostile pictures, and a WebP of one colour whose canvas is 8000 x
// 8000, into the directory given. Written by a process of its own, as the
// photograph is.
bool writeHostilePictures(const QString &directory)
{
    for (const HostilePicture &hostile : hostilePictures())
        if (!writeBytes(directory + QLatin1Char('/') + QLatin1String(hostile.file), hostile.make()))
            return false;
    QImage canvas(8000, 8000, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas.save(directory + QStringLiteral("/webp.png"), "WEBP", 100);
}

struct Series
{
    QList<double> wall;
    QList<double> peak;
    void add(const Run &run)
    {
        wall << run.wallMs;
        peak << run.peakMb;
    }
};

// A repeated start with this look saved.
struct Look
{
    const char *name;
    int skin;
    int language;
    Series series;
};

// A repeated start, blue and English, with this logo saved.
struct Logo
{
    QString name;
    QString path;
    Series series;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "console") == 0)
        return runConsole(argc, argv, QString::fromLocal8Bit(argv[3]));
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "forms") == 0)
        return formsonly::run(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "photo") == 0)
        return writePhoto(QString::fromLocal8Bit(argv[3]), std::atoi(argv[4])) ? 0 : 1;
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "huge") == 0)
        return writeBytes(QString::fromLocal8Bit(argv[3]), blackRgbPng(20000, 20000)) ? 0 : 1;
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "hostile") == 0)
        return writeHostilePictures(QString::fromLocal8Bit(argv[3])) ? 0 : 1;

    QTextStream out(stdout);
    char selfPath[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
    if (length <= 0) {
        out << "cannot find the bench's own executable\n";
        return 1;
    }
    const QByteArray self(selfPath, int(length));
    const QByteArray barePath = QFile::encodeName(QFileInfo(QFile::decodeName(self)).absolutePath()) + "/bench_bare";
    const auto console = [&self](const QString &directory) {
        return spawn(self, {"--child", "console", QFile::encodeName(directory)});
    };

    // A repeated start finds its config.ini and database.db from the run before.
    QTemporaryDir installed;
    if (!writeInitialPasswords(installed.path()) || !console(installed.path()).ok) {
        out << "the console did not start\n";
        return 1;
    }
    if (!spawn(barePath, {}).ok) {
        out << "the bare program did not start: build bench_bare beside the bench\n";
        return 1;
    }

    QTemporaryDir pictures;
    QList<Logo> logos{{QStringLiteral("built-in logo"), QString::fromLatin1(defaultLogoPath), {}}};
    for (const int grain : {8, 48}) {
        const QString path = pictures.filePath(QStringLiteral("photo-%1.jpg").arg(grain));
        if (!spawn(self, {"--child", "photo", QFile::encodeName(path), QByteArray::number(grain)}).ok) {
            out << "cannot write the photograph\n";
            return 1;
        }
        const double megabytes = QFileInfo(path).size() / 1e6;
        logos << Logo{QStringLiteral("6000 x 4000 JPEG logo, %1 MB").arg(megabytes, 0, 'f', 1), path, {}};
    }
    const QString huge = pictures.filePath(QStringLiteral("huge.png"));
    if (!spawn(self, {"--child", "huge", QFile::encodeName(huge)}).ok) {
        out << "cannot write the 20000 x 20000 picture\n";
        return 1;
    }
    logos << Logo{QStringLiteral("20000 x 20000 PNG logo"), huge, {}};
    // A 100 x 100 header whose image data goes on for a gigabyte past its rows.
    const QString inflating = pictures.filePath(QStringLiteral("inflating.png"));
    if (!writeBytes(inflating, blackRgbPng(100, 100, quint64(1) << 30))) {
        out << "cannot write the inflating picture\n";
        return 1;
    }
    logos << Logo{QStringLiteral("100 x 100 PNG logo, 1 GB of data"), inflating, {}};
    // Each behind a .png name, whatever its content.
    if (!spawn(self, {"--child", "hostile", QFile::encodeName(pictures.path())}).ok) {
        out << "cannot write the hostile pictures\n";
        return 1;
    }
    QList<HostilePicture> hostile = hostilePictures();
    hostile << HostilePicture{"WebP of 8000 x 8000", "webp.png", {}};
    for (const HostilePicture &picture : hostile) {
        const QString path = pictures.filePath(QLatin1String(picture.file));
        logos << Logo{QStringLiteral("%1, %2 KB").arg(QLatin1String(picture.name)).arg(QFileInfo(path).size() / 1024),
                      path, {}};
    }

    // Language 0 is Simplified Chinese, 2 English; skin 0 blue, 1 black.
    Look looks[] = {{"blue, English", 0, 2, {}},
                    {"black, English", 1, 2, {}},
                    {"blue, Chinese", 0, 0, {}},
                    {"black, Chinese", 1, 0, {}}};
    Series bare, forms, firstStart;
    for (int i = 0; i < rounds; ++i) {
        const Run b = spawn(barePath, {});
        const Run f = spawn(self, {"--child", "forms"});
        bool ok = b.ok && f.ok;
        bare.add(b);
        forms.add(f);
        for (Look &look : looks) {
            saveLook(installed.path(), look.skin, look.language);
            const Run c = console(installed.path());
            ok = ok && c.ok;
            look.series.add(c);
        }
        for (Logo &logo : logos) {
            saveLook(installed.path(), 0, 2);
            saveLogo(installed.path(), logo.path);
            const Run c = console(installed.path());
            ok = ok && c.ok;
            logo.series.add(c);
        }
        saveLogo(installed.path(), logos.first().path);
        QTemporaryDir fresh;
        writeInitialPasswords(fresh.path());
        const Run first = console(fresh.path());
        ok = ok && first.ok;
        firstStart.add(first);
        if (!ok) {
            out << "a start failed\n";
            return 1;
        }
    }

    const double bareWall = medianOf(bare.wall);
    const double barePeak = medianOf(bare.peak);
    const double formsWall = medianOf(forms.wall);
    const double formsPeak = medianOf(forms.peak);
    const auto report = [&](const QString &what, const Series &series) {
        const double wall = medianOf(series.wall);
        const double peak = medianOf(series.peak);
        out << QStringLiteral("%1 %2 ms  %3x %4x   peak %5 MB  %6x %7x\n")
                   .arg(what, -34)
                   .arg(wall, 8, 'f', 1)
                   .arg(wall / bareWall, 5, 'f', 2)
                   .arg(wall / formsWall, 5, 'f', 2)
                   .arg(peak, 7, 'f', 1)
                   .arg(peak / barePeak, 5, 'f', 2)
                   .arg(peak / formsPeak, 5, 'f', 2);
    };
    out << QStringLiteral("medians of %1 starts, each process started, shown, closed;\n"
                          "ratios to the bare program, then to the start with the forms only\n")
               .arg(rounds);
    report(QStringLiteral("bare program (Qt Widgets only)"), bare);
    report(QStringLiteral("the console's forms only"), forms);
    for (const Look &look : looks)
        report(QStringLiteral("console, repeated, %1").arg(QLatin1String(look.name)), look.series);
    report(QStringLiteral("console, first start"), firstStart);

    const double builtInWall = medianOf(logos.first().series.wall);
    const double builtInPeak = medianOf(logos.first().series.peak);
    out << "\nthe saved logo, against the start with the built-in one\n";
    for (const Logo &logo : logos) {
        const double wall = medianOf(logo.series.wall);
        const double peak = medianOf(logo.series.peak);
        out << QStringLiteral("%1 %2 ms  %3x   peak %4 MB  %5 MB more\n")
                   .arg(logo.name, -40)
                   .arg(wall, 8, 'f', 1)
                   .arg(wall / builtInWall, 5, 'f', 2)
                   .arg(peak, 7, 'f', 1)
                   .arg(peak - builtInPeak, 5, 'f', 1);
    }
    out << "goals: a 6000 x 4000 JPEG logo <= 1.2x the wall time and <= 10 MB more peak memory;\n"
           "every other logo falls back to the built-in one or, at a JPEG's metadata bounds,\n"
           "shows; each start <= 1.5x the wall time\n"
           "and <= 30 MB more peak memory\n";
    return 0;
}
