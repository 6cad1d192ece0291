/*
 * Keeps one process-wide registry that maps native window handles to the NativeWindowHelper
 * serving each window, and one NativeWindowFilter installed on the application that hands each
 * Windows message to the helper registered for its hwnd. setWindowHelper updates the three maps
 * from both sides, so a helper can move to a new handle and a window can be unregistered. The
 * filter is created on the first registration made while an application exists, and a post routine
 * destroys it when that application goes.
 */
#include "nativewindowfilter.h"

#include "nativewindowhelper.h"
#include "win32messages.h"

#include <QCoreApplication>
#include <QHash>
#include <QWindow>

#include <memory>

namespace {
struct NativeWindowRegistry
{
    std::unique_ptr<NativeWindowFilter> nativeWindowFilter;
    QHash<WId, NativeWindowHelper *> helperByHandle;
    QHash<NativeWindowHelper *, WId> handleByHelper;
    QHash<QWindow *, WId> handleByWindow;
};

NativeWindowRegistry registry;

// The filter goes with the application's event dispatcher; a later
// application gets a filter of its own on its first registration.
void removeNativeWindowFilter()
{
    registry.nativeWindowFilter.reset();
}

void installFilterOnce()
{
    if (registry.nativeWindowFilter || !QCoreApplication::instance())
        return;
    registry.nativeWindowFilter = std::make_unique<NativeWindowFilter>();
    QCoreApplication::instance()->installNativeEventFilter(registry.nativeWindowFilter.get());
    qAddPostRoutine(removeNativeWindowFilter);
}
} // namespace

void NativeWindowFilter::setWindowHelper(QWindow *window, NativeWindowHelper *helper)
{
    Q_CHECK_PTR(window);
    installFilterOnce();

    if (!helper) {
        // Unregistering finds the handle by window, because the window may no longer have a
        // handle; an unknown window gives 0, a 0 handle finds no helper, and nothing is removed.
        const WId handle = registry.handleByWindow.take(window);
        NativeWindowHelper *forgotten = registry.helperByHandle.take(handle);
        registry.handleByHelper.remove(forgotten);
        return;
    }

    const WId handle = window->winId();
    if (!handle)
        return;
    const auto known = registry.handleByHelper.constFind(helper);
    // A helper seen for the first time gets oldHandle 0, a key never stored because a 0 handle
    // returns above.
    const WId oldHandle = known == registry.handleByHelper.constEnd() ? 0 : *known;
    if (oldHandle == handle)
        return;
    registry.helperByHandle.insert(handle, helper);
    registry.helperByHandle.remove(oldHandle);
    registry.handleByHelper.insert(helper, handle);
    registry.handleByWindow.insert(window, handle);
}

bool NativeWindowFilter::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    // With an empty registry every message passes on before its type is even compared.
    if (registry.helperByHandle.isEmpty())
        return false;
    // An X11 or other window system's event has another layout: never read it as a MSG.
    if (!Win32::isWindowsMessageType(eventType) || !message)
        return false;
    const auto *msg = static_cast<const Win32::MSG *>(message);
    NativeWindowHelper *helper = registry.helperByHandle.value(reinterpret_cast<WId>(msg->hwnd));
    return helper && helper->nativeEventFilter(msg, result);
}
