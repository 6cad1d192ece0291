/*
 * Holds row helpers and checks for the catalogue's vector suites: switch commands built with
 * buildMatrixCommand, scene commands with buildPlanCommand and tour steps with matrixTourStep.
 * Rows carry the expected log texts, frames derived from those texts or from hex strings, and a
 * word from each expected refusal. The checks run the build under a RefusalLog and compare all
 * three. Tour rows store the expected link code in a column of their own, computed from the type
 * when the row is made.
 */
#ifndef CATALOGUEVECTORS_H
#define CATALOGUEVECTORS_H

// Tables of expected commands for the catalogue's protocols, checked through
// the builders the main window uses: switch and scene commands on a link
// object, tour steps as the tour worker builds them.

#include "communication.h"
#include "globalobject.h"
#include "hexcodec.h"
#include "matrixjobrecords.h"
#include "matrixtestsupport.h"
#include "matrixtour.h"

#include <QtTest>

namespace CatalogueVectors {

// Switch commands: the texts left for the log, the frames and a word of each
// reason given for a command left out, in order.
inline void switchColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("input");
    QTest::addColumn<QList<int>>("outputs");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QStringList>("refusals");
}

inline void asciiSwitch(const char *tag, const char *type, const char *protocol, const char *address, int input,
                        const QList<int> &outputs, const QStringList &texts, const QStringList &refusals = {})
{
    // ASCII frames are the texts' Latin-1 bytes, one frame per text.
    QTest::newRow(tag) << type << protocol << address << input << outputs << texts << asciiFrames(texts) << refusals;
}

inline void hexSwitch(const char *tag, const char *type, const char *protocol, const char *address, int input,
                      const QList<int> &outputs, const QStringList &texts, std::initializer_list<const char *> bytes,
                      const QStringList &refusals = {})
{
    // One frame per hex string, in order, so the row fixes the number of frames rather than the
    // texts.
    QTest::newRow(tag) << type << protocol << address << input << outputs << texts << hexFrames(bytes) << refusals;
}

inline void checkRefusals(const RefusalLog &log, const QStringList &refusals)
{
    // Counts are compared first, so a missing or extra refusal fails; then entry i must contain
    // word i, so the order of the reasons matters as well.
    QCOMPARE(log.refusals.size(), refusals.size());
    for (int i = 0; i < refusals.size(); ++i)
        QVERIFY2(log.refusals.at(i).contains(refusals.at(i)), qPrintable(log.refusals.at(i)));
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
    // The stale entry proves the build replaces the text list; if the list were left alone or
    // appended to, "left over" would remain.
    link.matrixTextList = QStringList{"left over"};
    // The row's outputs reach the builder through this shared list, which stays set after the
    // case.
    matrixOutputList = outputs;
    // Created before the build so its debug messages are captured; its destructor puts the
    // previous handler back on every exit from the case.
    RefusalLog log;
    const QList<QByteArray> built = link.buildMatrixCommand(matrixJob(type, protocol, address, input));
    QCOMPARE(link.matrixTextList, texts);
    QCOMPARE(built, frames);
    checkRefusals(log, refusals);
}

// Scene commands: mode 0 saves, 1 recalls.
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
                       int mode, const QStringList &texts)
{
    QTest::newRow(tag) << type << protocol << address << scene << mode << texts << asciiFrames(texts)
                       << QStringList();
}

inline void hexScene(const char *tag, const char *type, const char *protocol, int scene, int mode,
                     const QStringList &texts, std::initializer_list<const char *> bytes)
{
    // The empty address goes into the row type's own address field, while the other types keep
    // matrixJob's 91 to 94 defaults.
    QTest::newRow(tag) << type << protocol << "" << scene << mode << texts << hexFrames(bytes) << QStringList();
}

// The same for a protocol that carries the device address.
inline void hexScene(const char *tag, const char *type, const char *protocol, const char *address, int scene,
                     int mode, const QStringList &texts, std::initializer_list<const char *> bytes)
{
    QTest::newRow(tag) << type << protocol << address << scene << mode << texts << hexFrames(bytes)
                       << QStringList();
}

// No frame, and the reason in the debug output.
inline void refusedScene(const char *tag, const char *type, const char *protocol, int scene, int mode,
                         const char *reason)
{
    // The reason must appear inside the single captured message containing "not built", and the
    // build must return no frame.
    QTest::newRow(tag) << type << protocol << "" << scene << mode << QStringList() << QList<QByteArray>()
                       << QStringList{reason};
}

// Protocols without scene commands build nothing in either direction.
inline void noScene(const char *type, std::initializer_list<const char *> protocols)
{
    for (const char *name : protocols) {
        for (int mode : {0, 1})
            QTest::addRow("%s none, mode %d", name, mode)
                << type << name << "1" << 1 << mode << QStringList() << QList<QByteArray>() << QStringList();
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
    // Input 0 because scene builds take the scene number and mode as separate arguments.
    const QList<QByteArray> built = link.buildPlanCommand(matrixJob(type, protocol, address, 0), scene, mode);
    QCOMPARE(link.matrixTextList, texts);
    QCOMPARE(built, frames);
    checkRefusals(log, refusals);
}

// Tour steps: one input over a range of outputs.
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
    QTest::addColumn<int>("link");
    QTest::addColumn<QStringList>("refusals");
}

// These encoding codes are compared with step.encoding, only for rows whose hasTour is true.
constexpr int hexCode = 0;
constexpr int asciiCode = 1;
constexpr int mixedCode = 2;

inline void tourStep(const char *tag, const char *type, const char *protocol, const char *address, int input,
                     int first, int last, const QStringList &texts, int encoding, const QStringList &refusals = {})
{
    // VIDEO tours expect link 1 and every other type expects 0; a DVI row, for example, stores 0.
    const int link = QLatin1String(type) == QLatin1String("VIDEO") ? 1 : 0;
    QTest::newRow(tag) << type << protocol << address << input << first << last << true << texts << encoding << link
                       << refusals;
}

inline void noTour(const char *type, std::initializer_list<const char *> protocols)
{
    // Rows without a tour use address "01", input 2 and outputs 1 to 2, with encoding and link 0
    // that checkTour never compares.
    for (const char *name : protocols)
        QTest::addRow("%s has none", name) << type << name << "01" << 2 << 1 << 2 << false << QStringList() << 0
                                           << 0 << QStringList();
}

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
    QFETCH(int, link);
    QFETCH(QStringList, refusals);

    RefusalLog log;
    const MatrixTourStep step = matrixTourStep(matrixTour(type, protocol, address), input, firstOutput, lastOutput);
    QCOMPARE(step.hasTourCommand, hasTour);
    QCOMPARE(step.texts, texts);
    // Encoding and link are checked only when a tour command exists; texts and refusals are
    // checked for every row.
    if (hasTour) {
        QCOMPARE(step.encoding, encoding);
        QCOMPARE(step.link, link);
    }
    checkRefusals(log, refusals);
}

} // namespace CatalogueVectors

#endif // CATALOGUEVECTORS_H
