#ifndef WIN32MESSAGES_H
#define WIN32MESSAGES_H

#include <QByteArray>
#include <QtGlobal>

// The Windows non-client messages the frameless windows answer, as Qt's Windows
// event dispatcher hands them to a native event filter. Only the fields that are
// read or written are named; the layouts follow the Windows ABI so that a real
// message could be read in place. Nothing here is a Windows header: the Linux
// build reads these only from an event whose type names a Windows message.
namespace Win32 {

constexpr quint32 WM_GETMINMAXINFO = 36;
constexpr quint32 WM_NCCALCSIZE = 131;
constexpr quint32 WM_NCHITTEST = 132;
constexpr quint32 WM_NCACTIVATE = 134;
constexpr quint32 WM_NCLBUTTONDBLCLK = 163;

struct POINT
{
    qint32 x;
    qint32 y;
};

struct RECT
{
    qint32 left;
    qint32 top;
    qint32 right; // one past the last pixel
    qint32 bottom;
};

struct MSG
{
    void *hwnd;
    quint32 message;
    quintptr wParam;
    qintptr lParam;
    quint32 time;
    POINT pt;
};

struct MINMAXINFO
{
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct NCCALCSIZE_PARAMS
{
    RECT rgrc[3];
    void *lppos;
};

// The event types under which Qt's Windows dispatcher passes a MSG.
constexpr char genericMessageType[] = "windows_generic_MSG";
constexpr char dispatcherMessageType[] = "windows_dispatcher_MSG";

inline bool isWindowsMessageType(const QByteArray &eventType)
{
    return eventType == genericMessageType || eventType == dispatcherMessageType;
}

// The low and high words of an lParam, each a signed 16-bit screen coordinate.
inline int lowWordCoordinate(qintptr lParam)
{
    return qint16(quint16(quintptr(lParam) & 0xffff));
}

inline int highWordCoordinate(qintptr lParam)
{
    return qint16(quint16((quintptr(lParam) >> 16) & 0xffff));
}

} // namespace Win32

#endif // WIN32MESSAGES_H
