#ifndef WARNINGCAPTURE_H
#define WARNINGCAPTURE_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The warnings printed while it lives that begin with a text, kept for the
// test; every other message goes on as before. One at a time.
class WarningCapture
{
public:
    explicit WarningCapture(const QString &beginning) : beginning(beginning)
    {
        current() = this;
        previous = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(previous);
        current() = nullptr;
    }
    WarningCapture(const WarningCapture &) = delete;
    WarningCapture &operator=(const WarningCapture &) = delete;

    QStringList warnings;

private:
    static WarningCapture *&current()
    {
        static WarningCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        WarningCapture *capture = current();
        if (capture && type == QtWarningMsg && message.startsWith(capture->beginning))
            capture->warnings << message;
        else if (capture && capture->previous)
            capture->previous(type, context, message);
    }

    QString beginning;
    QtMessageHandler previous = nullptr;
};

#endif // WARNINGCAPTURE_H
