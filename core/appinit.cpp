#include "appinit.h"

#include "globalobject.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QWidget>

// The program font is not installed on Linux: render it with a CJK-capable
// family so that the Chinese texts show.
static void substituteProgramFont()
{
    QFont::insertSubstitutions(fontFamily, {QStringLiteral("WenQuanYi Micro Hei"),
                                            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
}

AppInit::AppInit(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

void AppInit::start()
{
    appPath = QCoreApplication::applicationDirPath();
    substituteProgramFont();
    QApplication::setFont(QFont(fontFamily, fontSize));
    GlobalObject::loadSkin(QString::fromLatin1(blueSkinPath));
}

bool AppInit::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of every object passes here: only the three mouse events
    // move a window, and looking the property up by name costs far more than
    // the type test.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    if (!watched->property("CanMove").toBool())
        return QObject::eventFilter(watched, event);
    QWidget *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return QObject::eventFilter(watched, event);

    switch (type) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        dragging = true;
        pressOffsetX = mouse->globalPos().x() - widget->pos().x();
        pressOffsetY = mouse->globalPos().y() - widget->pos().y();
        return true;
    }
    case QEvent::MouseButtonRelease:
        dragging = false;
        return true;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!dragging || mouse->buttons() == Qt::NoButton)
            break;
        widget->move(mouse->globalPos().x() - pressOffsetX, mouse->globalPos().y() - pressOffsetY);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
