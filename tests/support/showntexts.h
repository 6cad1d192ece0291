/*
 * Gathers every non-empty text in a window and pairs each with the object name of the widget, menu
 * or view that shows it, or its class name when that is empty. addWindow runs in two passes. First
 * it fires each custom context menu so that handlers can build it, and closes it again. Then it
 * reads the window and each descendant widget. Each widget gives its titles and tips, then the
 * texts of its type, and any menu reached through actions or buttons is read once. The function of
 * uses a new Collector on each call.
 */
#ifndef SHOWNTEXTS_H
#define SHOWNTEXTS_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVector>
#include <QWidget>

// Every text a window can put before the operator, on every page whether it
// is showing or not: labels, buttons, titles, items, cells and headers,
// placeholders, tooltips and the menus behind buttons, actions and right
// clicks. Menus fill in their texts as they are about to show, so each is
// told so (a right-click menu is opened and closed at once) before it is read. Each text is paired with the name of the widget
// that shows it.
namespace showntexts {

struct Text
{
    QString where;
    QString text;
};

class Collector
{
public:
    QVector<Text> texts;

    void addWindow(QWidget *window)
    {
        openContextMenus(window);
        addWidget(window);
        for (QWidget *widget : window->findChildren<QWidget *>())
            addWidget(widget);
    }

private:
    void add(const QObject *from, const QString &text)
    {
        // Empty texts are dropped, so a widget with no tooltip adds nothing. An unnamed QLabel is
        // listed under "QLabel".
        if (!text.isEmpty())
            texts.append({from->objectName().isEmpty() ? QString::fromLatin1(from->metaObject()->className())
                                                       : from->objectName(),
                          text});
    }

    void addActions(const QWidget *owner)
    {
        for (const QAction *action : owner->actions()) {
            add(owner, action->text());
            add(owner, action->toolTip());
            // Submenus go through addMenu, whose seen-list stops a menu that is reached twice, or
            // that holds itself, from being read again.
            if (action->menu())
                addMenu(action->menu());
        }
    }

    static void closePopups()
    {
        // Loops until no popup is active, so submenus opened along with the menu are closed as
        // well.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    static void openContextMenus(QWidget *window)
    {
        QWidgetList widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            if (widget->contextMenuPolicy() != Qt::CustomContextMenu)
                continue;
            // Queued before the emit. If a handler opens its menu with exec, the nested event loop
            // runs this timer, which closes the menu so that emit can return.
            QTimer::singleShot(0, widget, &Collector::closePopups);
            emit widget->customContextMenuRequested(widget->rect().center());
            // Lets a menu opened with popup rather than exec appear, so that the next line can
            // close it.
            QCoreApplication::processEvents();
            // Closes anything still open before the next widget's menu is requested, so menus do
            // not stack up.
            closePopups();
        }
    }

    void addMenu(QMenu *menu)
    {
        // A menu shared by several buttons or actions adds its texts only once.
        if (menus.contains(menu))
            return;
        menus.append(menu);
        // Emitted directly, so slots that fill the menu as it is about to show have run before its
        // title and actions are read.
        emit menu->aboutToShow();
        add(menu, menu->title());
        addActions(menu);
    }

    void addModel(const QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        // Only the rows directly under the view's root index are read. The children of tree rows
        // are not walked.
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                add(view, index.data(Qt::DisplayRole).toString());
                add(view, index.data(Qt::ToolTipRole).toString());
            }
        }
        // Headers are read from the model itself, whether or not the view shows them.
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
            add(view, model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            add(view, model->headerData(row, Qt::Vertical).toString());
    }

    void addWidget(QWidget *widget)
    {
        add(widget, widget->windowTitle());
        add(widget, widget->toolTip());
        add(widget, widget->statusTip());
        add(widget, widget->whatsThis());
        // A QMenu's actions are read through addMenu, so the menu is also marked as seen. Other
        // widgets have their actions read directly.
        if (auto *menu = qobject_cast<QMenu *>(widget))
            addMenu(menu);
        else
            addActions(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, button->text());
        // The casts overlap: a QPushButton already gave its text through QAbstractButton above,
        // and here only its menu is added.
        if (auto *push = qobject_cast<QPushButton *>(widget); push && push->menu())
            addMenu(push->menu());
        if (auto *tool = qobject_cast<QToolButton *>(widget); tool && tool->menu())
            addMenu(tool->menu());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group, group->title());
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            add(edit, edit->text());
            add(edit, edit->placeholderText());
        }
        if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
            add(edit, edit->toPlainText());
            add(edit, edit->placeholderText());
        }
        if (auto *edit = qobject_cast<QPlainTextEdit *>(widget)) {
            add(edit, edit->toPlainText());
            add(edit, edit->placeholderText());
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo, combo->itemText(i));
        }
        if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                add(bar, bar->tabText(i));
                add(bar, bar->tabToolTip(i));
            }
        }
        // A QHeaderView is an item view over the same model, so reading it would repeat every
        // cell. The owning view adds the header data instead.
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && !qobject_cast<QHeaderView *>(view))
            addModel(view);
    }

    QVector<const QMenu *> menus;
};

inline QVector<Text> of(QWidget *window)
{
    // A fresh Collector per call starts with an empty menu list, so menus read in an earlier call
    // are read again.
    Collector collector;
    collector.addWindow(window);
    return collector.texts;
}

} // namespace showntexts

#endif // SHOWNTEXTS_H
