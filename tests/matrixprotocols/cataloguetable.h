/*
 * Builds the QtTest data columns and rows for the protocol catalogue suites, and the checks that
 * run against them, in three groups: switch commands, scene commands and tour steps. Row helpers
 * derive the expected frames from the texts or the hex strings given. Each check fetches a row and
 * builds the command, through a Communication link or matrixTourStep, on a job from matrixJob. It
 * then compares the texts, the frames and the refusal messages a RefusalLog caught during the
 * build. A suite's data function must call a column helper before any row helper, since rows must
 * match the columns in order and type.
 */
#ifndef CATALOGUETABLE_H
#define CATALOGUETABLE_H

// Table rows for the catalogue suites: each row names a protocol, the values
// of one job and the texts and frames worked out by hand; the checks build
// the job on a link object and compare texts, frames and the reasons given
// for commands left out.

#include "communication.h"
#include "globalobject.h"
#include "matrixjobrecords.h"
#include "matrixtestsupport.h"
#include "matrixtour.h"

#include <QtTest>

namespace CatalogueTable {

inline void switchColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("input");
    QTest::addColumn<QList<int>>("outputs");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QStringList>("refusals"); // a word of each reason given, in order
}

inline void asciiSwitch(const char *tag, const char *type, const char *protocol, const char *address, int input,
                        const QList<int> &outputs, const QStringList &texts, const QStringList &refusals = {})
{
    // The frames are the texts' Latin-1 bytes, so an ASCII row cannot state a frame that disagrees
    // with its text.
    QTest::newRow(tag) << type << protocol << address << input << outputs << texts << asciiFrames(texts)
                       << refusals;
}

inline void hexSwitch(const char *tag, const char *type, const char *protocol, const char *address, int input,
                      const QList<int> &outputs, const QStringList &texts, std::initializer_list<const char *> bytes,
                      const QStringList &refusals = {})
{
    // Each hex string becomes one frame, in the given order; texts are compared separately, so a
    // row fixes both what the log shows and what is sent.
    QTest::newRow(tag) << type << protocol << address << input << outputs << texts << hexFrames(bytes)
                       << refusals;
}

// Mixed frames: the bytes written out in full, as hex pairs.
inline void mixedSwitch(const char *tag, const char *type, const char *protocol, const char *address, int input,
                        const QList<int> &outputs, const QStringList &texts,
                        std::initializer_list<const char *> bytes, const QStringList &refusals = {})
{
    // Mixed rows differ from hex rows only in how they read in the table; they are stored and
    // checked the same way.
    hexSwitch(tag, type, protocol, address, input, outputs, texts, bytes, refusals);
}

inline void checkRefusals(const QStringList &given, const QStringList &expected)
{
    // Counts must match before the word check, so an extra or missing refusal fails even when the
    // words present match; for example, given {"scene 3 not built: range"} passes against
    // {"range"} but fails against {} or {"range", "range"}.
    QCOMPARE(given.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(given.at(i).contains(expected.at(i)), qPrintable(given.at(i)));
}

inline void checkSwitch()
{
    QFETCH(QString, type);
    QFETCH(QString, protocol);
    QFETCH(QString, address);
    QFETCH(int, input);
    QFETCH(QList<int>, outputs);
    QFETCH(QStringList, texts);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QStringList, refusals);

    Communication link;
    // Seeding the text list with a stale entry shows the builder replaces it: a builder that
    // appended, or left the list untouched when it built nothing, would keep "left over" and fail
    // the compare.
    link.matrixTextList = QStringList{"left over"};
    // The outputs reach the builder through this shared list rather than the job, and the list
    // stays set after the case.
    matrixOutputList = outputs;
    // The log is installed before the build so the builder's debug messages are caught; it
    // restores the previous handler when it leaves scope, even after a failed compare returns
    // early.
    RefusalLog log;
    const QList<QByteArray> built = link.buildMatrixCommand(matrixJob(type, protocol, address, input));
    QCOMPARE(link.matrixTextList, texts);
    QCOMPARE(built, frames);
    checkRefusals(log.refusals, refusals);
}

inline void sceneColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QStringList>("refusals");
}

inline void asciiScene(const char *tag, const char *type, const char *protocol, const char *address, int scene,
                       int mode, const QString &text)
{
    QTest::newRow(tag) << type << protocol << address << scene << mode << QStringList{text} << asciiFrames({text})
                       << QStringList();
}

inline void hexScene(const char *tag, const char *type, const char *protocol, const char *address, int scene,
                     int mode, const QString &text, const char *bytes)
{
    QTest::newRow(tag) << type << protocol << address << scene << mode << QStringList{text} << hexFrames({bytes})
                       << QStringList();
}

// No frame; refusal is a word of the reason given, or empty when the
// protocol simply has no such command.
inline void noScene(const char *tag, const char *type, const char *protocol, int scene, int mode,
                    const char *refusal = nullptr)
{
    // The address is always "1"; an empty refusal list means the build must log no "not built"
    // message at all.
    QTest::newRow(tag) << type << protocol << "1" << scene << mode << QStringList() << QList<QByteArray>()
                       << (refusal ? QStringList{refusal} : QStringList());
}

// Both directions of every protocol named give no scene command.
inline void noSceneCommands(const char *type, std::initializer_list<const char *> protocols)
{
    for (const char *protocol : protocols) {
        // Each protocol gets two rows, for protocol P tagged "P has none, mode 0" and "P has none,
        // mode 1", both expecting no texts, frames or refusals.
        for (int mode : {0, 1})
            QTest::addRow("%s has none, mode %d", protocol, mode)
                << type << protocol << "1" << 1 << mode << QStringList() << QList<QByteArray>() << QStringList();
    }
}

inline void checkScene()
{
    QFETCH(QString, type);
    QFETCH(QString, protocol);
    QFETCH(QString, address);
    QFETCH(int, scene);
    QFETCH(int, mode);
    QFETCH(QStringList, texts);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QStringList, refusals);

    Communication link;
    link.matrixTextList = QStringList{"left over"};
    RefusalLog log;
    // Scene builds take the scene number and mode as separate arguments, so the job carries input
    // 0.
    const QList<QByteArray> built = link.buildPlanCommand(matrixJob(type, protocol, address, 0), scene, mode);
    QCOMPARE(link.matrixTextList, texts);
    QCOMPARE(built, frames);
    checkRefusals(log.refusals, refusals);
}

inline void tourColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("firstOutput");
    QTest::addColumn<int>("lastOutput");
    QTest::addColumn<bool>("hasTour");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QStringList>("refusals");
}

// These are the encodings a tour step may report; they are compared with step.encoding only for
// rows that have a tour.
constexpr int hexCode = 0;
constexpr int asciiCode = 1;
constexpr int mixedCode = 2;

inline void tourStep(const char *tag, const char *type, const char *protocol, const char *address, int input,
                     int first, int last, const QStringList &texts, int encoding, const QStringList &refusals = {})
{
    // Rows made here always expect a tour command; noTours makes the rows that do not.
    QTest::newRow(tag) << type << protocol << address << input << first << last << true << texts << encoding
                       << refusals;
}

inline void noTours(const char *type, std::initializer_list<const char *> protocols)
{
    // Fixed values: address "01", input 2 and outputs 1 to 2; encoding 0 is never compared because
    // hasTour is false.
    for (const char *protocol : protocols)
        QTest::addRow("%s has none", protocol)
            << type << protocol << "01" << 2 << 1 << 2 << false << QStringList() << 0 << QStringList();
}

// The tour's link code is its type's: 1 for VIDEO, 0 for the others.
inline void checkTour()
{
    QFETCH(QString, type);
    QFETCH(QString, protocol);
    QFETCH(QString, address);
    QFETCH(int, input);
    QFETCH(int, firstOutput);
    QFETCH(int, lastOutput);
    QFETCH(bool, hasTour);
    QFETCH(QStringList, texts);
    QFETCH(int, encoding);
    QFETCH(QStringList, refusals);

    RefusalLog log;
    const MatrixTourStep step = matrixTourStep(matrixTour(type, protocol, address), input, firstOutput, lastOutput);
    QCOMPARE(step.hasTourCommand, hasTour);
    QCOMPARE(step.texts, texts);
    // Encoding and link only mean something when a tour command exists, so rows without one check
    // only texts and refusals.
    if (hasTour) {
        QCOMPARE(step.encoding, encoding);
        QCOMPARE(step.link, type == QLatin1String("VIDEO") ? 1 : 0);
    }
    checkRefusals(log.refusals, refusals);
}

} // namespace CatalogueTable

#endif // CATALOGUETABLE_H
