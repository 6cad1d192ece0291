/*
 * Turns a VirtualKey row into codes from the command table and sends them as frames through the
 * shared splice link.
 */
#include "virtualkey.h"

#include "communication.h"
#include "globalobject.h"

namespace {
constexpr int keyWaitMs = 50;
}

QString virtualKeyCommand(const VirtualKey &key)
{
    return commandTable[QString::fromLatin1(key.command)];
}

QString virtualKeyData(const VirtualKey &key)
{
    const QString data = QString::fromLatin1(key.data);
    // A key with dataIsCode sends its data text unchanged; any other key looks its data up by
    // name.
    return key.dataIsCode ? data : commandTable[data];
}

void sendVirtualKey(const VirtualKey &key)
{
    const QString command = virtualKeyCommand(key);
    const QString data = virtualKeyData(key);
    // An empty command or data code stops the send before any frame is built.
    if (command.isEmpty() || data.isEmpty())
        return;
    const QList<QByteArray> frames = spliceLink->buildSpliceCommand(command, data, false, key.selector);
    spliceLink->sendCommandList(frames, keyWaitMs, false);
}
