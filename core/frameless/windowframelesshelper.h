#ifndef WINDOWFRAMELESSHELPER_H
#define WINDOWFRAMELESSHELPER_H

#include <QObject>
#include <QQmlParserStatus>

#include <memory>

class QQuickItem;
class WindowFramelessHelperPrivate;

// The Qt Quick form of FramelessHelper: declared directly inside a frameless
// Window of a QML scene, it makes that window resizable at its borders and
// movable by its caption strip. The program registers no QML type for it; a
// scene that wants it registers it first, as the tests do:
//     qmlRegisterType<WindowFramelessHelper>("Tilemind.Frameless", 1, 0, "WindowFramelessHelper");
// and then imports "Tilemind.Frameless 1.0". The window must carry
// Qt.FramelessWindowHint when the scene is complete.
class WindowFramelessHelper : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int topDraggableMargin READ topDraggableMargin WRITE setTopDraggableMargin NOTIFY topDraggableMarginChanged)
    Q_PROPERTY(int leftDraggableMargin READ leftDraggableMargin WRITE setLeftDraggableMargin NOTIFY leftDraggableMarginChanged)
    Q_PROPERTY(int rightDraggableMargin READ rightDraggableMargin WRITE setRightDraggableMargin NOTIFY rightDraggableMarginChanged)
    Q_PROPERTY(int bottomDraggableMargin READ bottomDraggableMargin WRITE setBottomDraggableMargin NOTIFY bottomDraggableMarginChanged)
    Q_PROPERTY(int topMaximizedMargin READ topMaximizedMargin WRITE setTopMaximizedMargin NOTIFY topMaximizedMarginChanged)
    Q_PROPERTY(int leftMaximizedMargin READ leftMaximizedMargin WRITE setLeftMaximizedMargin NOTIFY leftMaximizedMarginChanged)
    Q_PROPERTY(int rightMaximizedMargin READ rightMaximizedMargin WRITE setRightMaximizedMargin NOTIFY rightMaximizedMarginChanged)
    Q_PROPERTY(int bottomMaximizedMargin READ bottomMaximizedMargin WRITE setBottomMaximizedMargin NOTIFY bottomMaximizedMarginChanged)

public:
    explicit WindowFramelessHelper(QObject *parent = nullptr);
    ~WindowFramelessHelper() override;

    int topDraggableMargin() const;
    int leftDraggableMargin() const;
    int rightDraggableMargin() const;
    int bottomDraggableMargin() const;
    int topMaximizedMargin() const;
    int leftMaximizedMargin() const;
    int rightMaximizedMargin() const;
    int bottomMaximizedMargin() const;

    void setTopDraggableMargin(int value);
    void setLeftDraggableMargin(int value);
    void setRightDraggableMargin(int value);
    void setBottomDraggableMargin(int value);
    void setTopMaximizedMargin(int value);
    void setLeftMaximizedMargin(int value);
    void setRightMaximizedMargin(int value);
    void setBottomMaximizedMargin(int value);

    Q_INVOKABLE void addIncludeItem(QQuickItem *item);
    Q_INVOKABLE void removeIncludeItem(QQuickItem *item);
    Q_INVOKABLE void addExcludeItem(QQuickItem *item);
    Q_INVOKABLE void removeExcludeItem(QQuickItem *item);
    // 0: no caption strip; negative: the strip is as tall as the window.
    Q_INVOKABLE void setTitleBarHeight(int value);
    Q_INVOKABLE int titleBarHeight() const;

    void classBegin() override;
    void componentComplete() override;

signals:
    void topDraggableMarginChanged();
    void leftDraggableMarginChanged();
    void rightDraggableMarginChanged();
    void bottomDraggableMarginChanged();
    void topMaximizedMarginChanged();
    void leftMaximizedMarginChanged();
    void rightMaximizedMarginChanged();
    void bottomMaximizedMarginChanged();

private:
    std::unique_ptr<WindowFramelessHelperPrivate> d;
};

#endif // WINDOWFRAMELESSHELPER_H
