#include "windowpattern.h"

#include "globalobject.h"

#include <QAbstractButton>
#include <QWidget>

void setUpToolWindow(QWidget *window, QAbstractButton *closeButton)
{
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setProperty("CanMove", true);
    window->setWindowFlags(Qt::FramelessWindowHint);
    GlobalObject::setTitleButtonIcon(closeButton, QStringLiteral("close"));
    QObject::connect(closeButton, &QAbstractButton::clicked, window, &QWidget::close);
}
