#ifndef MEDIATESTSUPPORT_H
#define MEDIATESTSUPPORT_H

#include "communication.h"
#include "globalobject.h"
#include "receivers.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

// The processor link opened as TCP to a receiver on 127.0.0.1, with what the
// link reports to the log pane; closed again when the fixture goes.
class ProcessorOverTcp
{
public:
    ProcessorOverTcp()
    {
        opened = spliceLink->connectToServer(QStringLiteral("127.0.0.1"), receiver.port()) && receiver.waitForPeer();
        portOpen = opened;
        networkMode = opened;
        QObject::connect(spliceLink, &Communication::sendComData, &context,
                         [this](const QString &text, bool written, bool) {
                             reports << text;
                             writtenFlags << written;
                         });
    }
    ~ProcessorOverTcp()
    {
        spliceLink->closeSocket();
        portOpen = false;
        networkMode = false;
    }
    // Waits until the bytes have arrived, then hands them over and forgets them.
    QByteArray take(int count)
    {
        receiver.waitForBytes(count, 3000);
        const QByteArray bytes = receiver.all();
        receiver.clear();
        return bytes;
    }

    bool opened = false;
    TcpReceiver receiver;
    QStringList reports;
    QList<bool> writtenFlags;

private:
    QObject context;
};

template <typename T = QWidget> T *childOf(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

inline void clickChild(QWidget *window, const QString &name)
{
    auto *button = childOf<QAbstractButton>(window, name);
    if (!button)
        return;
    // A check or radio button reacts only over its indicator and caption,
    // which sit at its left end when the layout widens it.
    const bool indicator = button->inherits("QRadioButton") || button->inherits("QCheckBox");
    const QPoint at = indicator ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

#endif // MEDIATESTSUPPORT_H
