#ifndef NATIVEWINDOWHELPER_H
#define NATIVEWINDOWHELPER_H

#include "framelesshittest.h"

#include <QObject>

#include <memory>

class QWindow;
class NativeWindowTester;
class NativeWindowHelperPrivate;

namespace Win32 {
struct MSG;
}

// Makes one frameless native window resizable at its borders, movable by its
// caption strip and maximisable from it. It lives as a child of the window it
// serves and does nothing for a window without Qt::FramelessWindowHint.
class NativeWindowHelper : public QObject
{
    Q_OBJECT
public:
    // The tester is not owned and must outlive the helper.
    NativeWindowHelper(QWindow *window, NativeWindowTester *tester);
    // Without a tester both margin sets are zero and every point off the
    // borders is caption.
    explicit NativeWindowHelper(QWindow *window);
    ~NativeWindowHelper() override;

    // Answers a Windows non-client message of the window; true when handled,
    // with the message's result in *result.
    bool nativeEventFilter(const Win32::MSG *message, long *result);

    // Classifies a screen point given in native pixels.
    HitTestCode hitTest(int x, int y) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void serve(QWindow *window, NativeWindowTester *tester);

    std::unique_ptr<NativeWindowHelperPrivate> d;
    friend class NativeWindowHelperPrivate;
};

#endif // NATIVEWINDOWHELPER_H
