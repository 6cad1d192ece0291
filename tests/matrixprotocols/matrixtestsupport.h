#ifndef MATRIXTESTSUPPORT_H
#define MATRIXTESTSUPPORT_H

#include "matrixjobrecords.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <initializer_list>

// Collects the reasons the builders give for commands they leave out.
class RefusalLog
{
public:
    RefusalLog() : previous(qInstallMessageHandler(&RefusalLog::handle)) { current() = this; }
    ~RefusalLog()
    {
        qInstallMessageHandler(previous);
        current() = nullptr;
    }
    RefusalLog(const RefusalLog &) = delete;
    RefusalLog &operator=(const RefusalLog &) = delete;

    QStringList refusals;

private:
    static RefusalLog *&current()
    {
        static RefusalLog *log = nullptr;
        return log;
    }
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtDebugMsg && message.contains(QLatin1String("not built")) && current())
            current()->refusals.append(message);
    }
    QtMessageHandler previous;
};

// Frames written as hex pairs with blanks between the bytes.
inline QList<QByteArray> hexFrames(std::initializer_list<const char *> frames)
{
    QList<QByteArray> out;
    for (const char *frame : frames)
        out.append(QByteArray::fromHex(frame));
    return out;
}

// The frames of ASCII texts are their Latin-1 characters.
inline QList<QByteArray> asciiFrames(const QStringList &texts)
{
    QList<QByteArray> out;
    for (const QString &text : texts)
        out.append(text.toLatin1());
    return out;
}

// A job whose own type's address is the given one; the other types carry
// other addresses, so a protocol that read the wrong field would show it.
inline MATRIXCONFIGDATA matrixJob(const QString &type, const QString &model, const QString &address, int input)
{
    MATRIXCONFIGDATA job;
    job.type = type;
    job.model = model;
    job.dviId = QStringLiteral("91");
    job.hdmiId = QStringLiteral("92");
    job.vgaId = QStringLiteral("93");
    job.videoId = QStringLiteral("94");
    if (type == QLatin1String("DVI"))
        job.dviId = address;
    else if (type == QLatin1String("HDMI"))
        job.hdmiId = address;
    else if (type == QLatin1String("VGA"))
        job.vgaId = address;
    else if (type == QLatin1String("VIDEO"))
        job.videoId = address;
    job.input = input;
    return job;
}

inline MATRIXBROWSEDATA matrixTour(const QString &type, const QString &model, const QString &address)
{
    const MATRIXCONFIGDATA job = matrixJob(type, model, address, 0);
    MATRIXBROWSEDATA tour;
    tour.type = job.type;
    tour.model = job.model;
    tour.dviId = job.dviId;
    tour.hdmiId = job.hdmiId;
    tour.vgaId = job.vgaId;
    tour.videoId = job.videoId;
    tour.intervalTime = 30;
    return tour;
}

#endif // MATRIXTESTSUPPORT_H
