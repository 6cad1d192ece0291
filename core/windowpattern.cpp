/*
 * Makes tool windows frameless and closable: setUpToolWindow calls setFramelessWindowFlags, then
 * wires the title-bar close button to close the window.
 */
#include "windowpattern.h"

#include "globalobject.h"

#include <QAbstractButton>
#include <QWidget>

void setFramelessWindowFlags(QWidget *window, Qt::WindowFlags hints)
{
    const Qt::WindowFlags flags = Qt::FramelessWindowHint | hints;
    // Child widgets and already created windows take setWindowFlags; the override only stores
    // flags, so Qt::Window is added by hand.
    if (!window->parentWidget() && !window->testAttribute(Qt::WA_WState_Created))
        window->overrideWindowFlags(Qt::Window | flags);
    else
        window->setWindowFlags(flags);
}

void setUpToolWindow(QWidget *window, QAbstractButton *closeButton)
{
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setProperty("CanMove", true);
    setFramelessWindowFlags(window);
    GlobalObject::setTitleButtonIcon(closeButton, QStringLiteral("close"));
    QObject::connect(closeButton, &QAbstractButton::clicked, window, &QWidget::close);
}
