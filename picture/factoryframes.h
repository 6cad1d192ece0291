#ifndef FACTORYFRAMES_H
#define FACTORYFRAMES_H

#include <QList>
#include <QString>

// One step of a factory test: a frame text to send, or a pause.
struct FactoryStep
{
    QString frame;   // empty for a pause
    int pauseMs = 0;
};

// The steps of a factory-test button by its object name, in order; empty for
// any other name.
QList<FactoryStep> factoryTestSteps(const QString &buttonName);

#endif // FACTORYFRAMES_H
