// Start-up of the console against a bare Qt window built beside it: each is
// a process of its own that starts, shows its window, closes it and ends, as
// an operator starts the program. Reported: wall time and peak memory of
// each, and their ratios. Both share the machine's current load, so the
// ratio is the figure to read. Run offscreen on an idle machine (see the
// README); everything the console writes stays in temporary directories.

#include "appinit.h"
#include "globalobject.h"
#include "tq5500_windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>

#include <algorithm>
#include <cstring>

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

// What both children do with their window, as an operator's start and quit:
// shown until exposed, then closed with the events the close posts handled.
int showAndClose(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.close();
    QCoreApplication::processEvents();
    return 0;
}

// The comparison window: 128 buttons, a table and a text log, nothing else.
int runBareWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QGridLayout(&window);
    for (int i = 0; i < 128; ++i)
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1)), i / 16, i % 16);
    auto *table = new QTableWidget(4, 4);
    layout->addWidget(table, 8, 0, 1, 16);
    auto *log = new QTextEdit;
    layout->addWidget(log, 9, 0, 1, 16);
    return showAndClose(window);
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
    TQ5500_Windows window;
    return showAndClose(window);
}

Run spawn(const QByteArray &self, const QList<QByteArray> &arguments)
{
    QList<QByteArray> all = {self, "--child"};
    all += arguments;
    std::vector<char *> argv;
    for (QByteArray &argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Run run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, self.constData(), nullptr, nullptr, argv.data(), environ) != 0)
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "bare") == 0)
            return runBareWindow(argc, argv);
        if (std::strcmp(argv[2], "console") == 0 && argc >= 4)
            return runConsole(argc, argv, QString::fromLocal8Bit(argv[3]));
        return 2;
    }

    QTextStream out(stdout);
    char selfPath[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
    if (length <= 0) {
        out << "cannot find the bench's own executable\n";
        return 1;
    }
    const QByteArray self(selfPath, int(length));

    // A repeated start finds its config.ini and database.db from the run before.
    QTemporaryDir installed;
    if (!writeInitialPasswords(installed.path()) || !spawn(self, {"console", QFile::encodeName(installed.path())}).ok) {
        out << "the console did not start\n";
        return 1;
    }

    Series bare, console, firstStart;
    for (int i = 0; i < rounds; ++i) {
        const Run b = spawn(self, {"bare"});
        const Run c = spawn(self, {"console", QFile::encodeName(installed.path())});
        QTemporaryDir fresh;
        writeInitialPasswords(fresh.path());
        const Run first = spawn(self, {"console", QFile::encodeName(fresh.path())});
        if (!b.ok || !c.ok || !first.ok) {
            out << "a start failed\n";
            return 1;
        }
        bare.add(b);
        console.add(c);
        firstStart.add(first);
    }

    const double bareWall = medianOf(bare.wall);
    const double barePeak = medianOf(bare.peak);
    const auto report = [&](const char *what, const Series &series) {
        const double wall = medianOf(series.wall);
        const double peak = medianOf(series.peak);
        out << QStringLiteral("%1 %2 ms  %3x   peak %4 MB  %5x\n")
                   .arg(QLatin1String(what), -28)
                   .arg(wall, 8, 'f', 1)
                   .arg(wall / bareWall, 5, 'f', 2)
                   .arg(peak, 7, 'f', 1)
                   .arg(peak / barePeak, 5, 'f', 2);
    };
    out << QStringLiteral("medians of %1 starts, each process started, shown, closed\n").arg(rounds);
    report("bare window (128 buttons)", bare);
    report("console, repeated start", console);
    report("console, first start", firstStart);
    out << "goals: repeated start <= 2x the bare window's wall time, peak memory <= 1.3x\n";
    return 0;
}
