/*
 * Checks the routing functions that pick which link carries a matrix command, one table row per
 * link state. Each data slot pairs a command use and signal type, or a tour step's matrix number,
 * with a short flag string. stateOf turns that string into a LinkRoutingState, and the test slot
 * compares the returned MatrixRoute with the row's expected route.
 */
#include "matrixrouting.h"

#include <QtTest>

// Registering both enums lets QTest::addColumn and QFETCH carry them as column values; without it
// the data columns do not compile.
Q_DECLARE_METATYPE(MatrixCommandUse)
Q_DECLARE_METATYPE(MatrixRoute)

// Which link carries a matrix command, for every link state that matters.
class TestMatrixRouting : public QObject
{
    Q_OBJECT
private slots:
    void matrixCommands_data()
    {
        QTest::addColumn<MatrixCommandUse>("use");
        QTest::addColumn<QString>("type");
        // Flags are single letters tested only for presence, so "vV" means video matrix enabled
        // and sharing the processor port, and "" leaves every flag false.
        QTest::addColumn<QString>("state"); // n network, v video in use, r rgb in use, V/R shares the port
        QTest::addColumn<MatrixRoute>("route");
        using U = MatrixCommandUse;
        using R = MatrixRoute;
        // Each case is one struct literal so the table reads one row per line; the loop below
        // turns every entry into a named QTest row in table order.
        const struct
        {
            const char *name;
            U use;
            const char *type;
            const char *state;
            R route;
        } rows[] = {
            {"linkage, network", U::Linkage, "HDMI", "n", R::Splice},
            {"linkage, network, video", U::Linkage, "VIDEO", "n", R::Splice},
            {"linkage, video matrix on its own port", U::Linkage, "VIDEO", "v", R::VideoMatrix},
            {"linkage, video matrix on the processor port", U::Linkage, "VIDEO", "vV", R::Splice},
            {"linkage, rgb matrix on its own port", U::Linkage, "DVI", "r", R::RgbMatrix},
            {"linkage, rgb matrix on the processor port", U::Linkage, "SDI", "rR", R::Splice},
            {"linkage, video type with only rgb in use", U::Linkage, "VIDEO", "r", R::None},
            {"linkage, hdmi type with only video in use", U::Linkage, "HDMI", "v", R::None},
            {"linkage, no matrix in use", U::Linkage, "VGA", "", R::None},
            {"scene, network", U::SceneButton, "VIDEO", "n", R::Splice},
            {"scene, no matrix in use", U::SceneButton, "VIDEO", "", R::None},
            {"scene, video type with only rgb in use", U::SceneButton, "VIDEO", "r", R::Splice},
            {"scene, own video matrix", U::SceneButton, "VIDEO", "vr", R::VideoMatrix},
            {"scene, own rgb matrix", U::SceneButton, "YUV", "vr", R::RgbMatrix},
            {"scene, rgb on the processor port", U::SceneButton, "HDMI", "rR", R::Splice},
            {"tour step, no matrix in use", U::SceneTour, "VIDEO", "", R::Splice},
            {"tour step, network", U::SceneTour, "HDMI", "n", R::Splice},
            {"tour step, own video matrix", U::SceneTour, "VIDEO", "v", R::VideoMatrix},
            {"tour step, own rgb matrix", U::SceneTour, "DVI", "r", R::RgbMatrix},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.use << QString(r.type) << QString(r.state) << r.route;
    }
    void matrixCommands()
    {
        QFETCH(MatrixCommandUse, use);
        QFETCH(QString, type);
        QFETCH(QString, state);
        QFETCH(MatrixRoute, route);
        // The same state can route differently per use: with state "r" and type VIDEO, Linkage
        // expects None while SceneButton expects Splice.
        QCOMPARE(routeMatrixCommand(use, type, stateOf(state)), route);
    }

    void matrixTourSteps_data()
    {
        // Going by the row names, 1 is a video step and 0 an rgb step.
        QTest::addColumn<int>("matrix");
        QTest::addColumn<QString>("state");
        QTest::addColumn<MatrixRoute>("route");
        QTest::newRow("video step, video in use") << 1 << "v" << MatrixRoute::VideoMatrix;
        QTest::newRow("video step on the processor port") << 1 << "vV" << MatrixRoute::Splice;
        QTest::newRow("video step, only rgb in use") << 1 << "r" << MatrixRoute::None;
        QTest::newRow("rgb step, rgb in use") << 0 << "r" << MatrixRoute::RgbMatrix;
        QTest::newRow("rgb step on the processor port") << 0 << "rR" << MatrixRoute::Splice;
        QTest::newRow("rgb step, only video in use") << 0 << "v" << MatrixRoute::None;
        // Network mode alone gives None for a tour step, although a SceneTour command in network
        // mode expects Splice above.
        QTest::newRow("network mode has no tour") << 0 << "n" << MatrixRoute::None;
    }
    void matrixTourSteps()
    {
        QFETCH(int, matrix);
        QFETCH(QString, state);
        QFETCH(MatrixRoute, route);
        QCOMPARE(routeTourStep(matrix, stateOf(state)), route);
    }

private:
    // Sets each of the five flags from whether its letter appears anywhere in the string, so order
    // and repeats do not matter.
    static LinkRoutingState stateOf(const QString &flags)
    {
        LinkRoutingState s;
        s.networkMode = flags.contains('n');
        s.videoMatrixEnabled = flags.contains('v');
        s.rgbMatrixEnabled = flags.contains('r');
        s.videoSharesProcessorPort = flags.contains('V');
        s.rgbSharesProcessorPort = flags.contains('R');
        return s;
    }
};

// Routing needs no widgets, so a QCoreApplication-based main is enough.
QTEST_GUILESS_MAIN(TestMatrixRouting)
#include "tst_matrixrouting.moc"
