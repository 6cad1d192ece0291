#ifndef TEST_WINDOWSMESSAGES_H
#define TEST_WINDOWSMESSAGES_H

#include "win32messages.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QPoint>
#include <QWindow>

// Hands a Windows message to the installed native event filters the way Qt's
// Windows event dispatcher does, so the routing by handle is the real one.
inline bool dispatchWindowsMessage(WId handle, quint32 message, quintptr wParam, qintptr lParam,
                                   long *result, const QByteArray &eventType = Win32::genericMessageType)
{
    Win32::MSG msg{reinterpret_cast<void *>(handle), message, wParam, lParam, 0, {0, 0}};
    return QAbstractEventDispatcher::instance()->filterNativeEvent(eventType, &msg, result);
}

// A screen point as WM_NCHITTEST carries it: x in the low word, y in the high word.
inline qintptr screenPointParam(const QPoint &p)
{
    return qintptr(quint32(quint16(p.x())) | (quint32(quint16(p.y())) << 16));
}

// The hit-test answer for a screen point, or -1 when the message was not handled.
inline long hitTestMessage(WId handle, const QPoint &screenPoint)
{
    long result = -1;
    if (!dispatchWindowsMessage(handle, Win32::WM_NCHITTEST, 0, screenPointParam(screenPoint), &result))
        return -1;
    return result;
}

#endif // TEST_WINDOWSMESSAGES_H
