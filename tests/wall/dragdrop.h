#ifndef DRAGDROP_H
#define DRAGDROP_H

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

// What a drop delivered: whether the target took the drag in and the drop.
struct DropResult
{
    bool entered = false;
    bool dropped = false;
};

// Drags mime data over the target and drops it at pos, as a drag that ends
// there delivers it (offscreen, a real QDrag returns at once).
inline DropResult dropOn(QWidget *target, const QPointF &pos, QMimeData *mime)
{
    DropResult result;
    QDragEnterEvent enter(pos.toPoint(), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered)
        return result;
    QDropEvent drop(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    result.dropped = drop.isAccepted();
    return result;
}

// A tile's drag: its number as the drag's text.
inline DropResult dropText(QWidget *target, const QPointF &pos, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    return dropOn(target, pos, &mime);
}

#endif // DRAGDROP_H
