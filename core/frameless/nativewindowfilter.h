#ifndef NATIVEWINDOWFILTER_H
#define NATIVEWINDOWFILTER_H

#include <QAbstractNativeEventFilter>

class QWindow;
class NativeWindowHelper;

// The one process-wide native event filter of the frameless windows: it hands
// each Windows message to the helper registered for the message's window
// handle. Events of any other window system are never read.
class NativeWindowFilter : public QAbstractNativeEventFilter
{
public:
    // Registers the helper for the window's current native handle, replacing
    // the helper's earlier handle; a null helper unregisters the window.
    // Installs the filter the first time it is called with an application.
    static void setWindowHelper(QWindow *window, NativeWindowHelper *helper);

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;
};

#endif // NATIVEWINDOWFILTER_H
