#ifndef LAYOUTCHECK_H
#define LAYOUTCHECK_H

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

// Finds what an operator cannot read or reach in a window as it is laid out
// now: a text wider (or taller) than the room its widget gives it under the
// current style, font and skin, an item of a combo box, a cell of a table or a
// tab that would show clipped or elided, and a control that lies partly or
// wholly outside its window. Every page of every tab widget and stacked widget
// is looked at in turn. Each problem is one line naming the widget.
namespace layoutcheck {

// A widget's name for a report: its object name, or its class and the name of
// the nearest named ancestor.
inline QString nameOf(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty())
            return name + QStringLiteral(" in ") + up->objectName();
    }
    return name;
}

// The text as it is drawn: without the mnemonic ampersands.
inline QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

inline int textWidth(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : shownText(text).split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline int textHeight(const QFontMetrics &metrics, const QString &text)
{
    return metrics.height() * (text.count(QLatin1Char('\n')) + 1);
}

// Glyphs may reach a pixel or two into a widget's margins without being cut.
constexpr int heightSlack = 2;

// Inside a scroll area the operator scrolls to a control; the area itself is
// what must lie inside the window.
inline bool insideScrolledContents(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        auto *area = qobject_cast<const QAbstractScrollArea *>(up->parentWidget());
        if (area && area->viewport() == up)
            return true;
    }
    return false;
}

// The parts of composite widgets (a combo box's line edit, a spin box's
// field, a tab bar's scroll arrows) are judged with their owner.
inline bool isPartOfComposite(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)
        || qobject_cast<const QTabBar *>(parent);
}

inline bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget)
        || qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QTabBar *>(widget)
        || (qobject_cast<const QLabel *>(widget) && !static_cast<const QLabel *>(widget)->text().isEmpty());
}

// Whether the whole of the widget shows: every ancestor up to the window
// clips its children to its own rectangle.
inline bool liesInside(const QWidget *widget, const QWidget *window)
{
    const QRect whole(widget->mapTo(window, QPoint(0, 0)), widget->size());
    QRect shown = whole;
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        shown &= QRect(up == window ? QPoint(0, 0) : up->mapTo(window, QPoint(0, 0)), up->size());
        if (up == window)
            break;
    }
    return shown == whole;
}

class Checker
{
public:
    explicit Checker(QWidget *window) : window(window) {}

    QStringList problems() const { return found; }

    void checkAllPages()
    {
        checkVisible();
        // Each page of each page switcher once, with the pages around it shown.
        QList<QWidget *> pages;
        for (QStackedWidget *stack : window->findChildren<QStackedWidget *>()) {
            for (int i = 0; i < stack->count(); ++i)
                pages.append(stack->widget(i));
        }
        for (QWidget *page : pages) {
            if (page->isVisibleTo(window))
                continue;
            const QList<QPair<QStackedWidget *, int>> before = showPage(page);
            checkVisible();
            for (int i = before.size() - 1; i >= 0; --i)
                setStackIndex(before.at(i).first, before.at(i).second);
            settle();
        }
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    }

private:
    void report(const QWidget *widget, const QString &what)
    {
        const QString line = nameOf(widget) + QStringLiteral(": ") + what;
        if (!found.contains(line))
            found.append(line);
    }

    // A tab widget is switched through its tabs, so that its bar follows.
    static void setStackIndex(QStackedWidget *stack, int index)
    {
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentIndex(index);
        else
            stack->setCurrentIndex(index);
    }

    QList<QPair<QStackedWidget *, int>> showPage(QWidget *page)
    {
        QList<QPair<QStackedWidget *, int>> before;
        for (QWidget *child = page; child && child != window; child = child->parentWidget()) {
            auto *stack = qobject_cast<QStackedWidget *>(child->parentWidget());
            if (!stack || stack->currentWidget() == child)
                continue;
            before.append({stack, stack->currentIndex()});
            setStackIndex(stack, stack->indexOf(child));
        }
        settle();
        return before;
    }

    void checkVisible()
    {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window) || widget->isWindow())
                continue;
            if (isControl(widget) && !isPartOfComposite(widget) && !insideScrolledContents(widget, window)
                && !liesInside(widget, window))
                report(widget, QStringLiteral("lies outside the window"));
            if (widget->objectName() == QLatin1String("widget_title"))
                checkTitleStrip(widget);
            if (auto *label = qobject_cast<QLabel *>(widget))
                checkLabel(label);
            else if (auto *push = qobject_cast<QPushButton *>(widget))
                checkPushButton(push);
            else if (auto *check = qobject_cast<QCheckBox *>(widget))
                checkIndicatorButton(check, QStyle::SE_CheckBoxContents);
            else if (auto *radio = qobject_cast<QRadioButton *>(widget))
                checkIndicatorButton(radio, QStyle::SE_RadioButtonContents);
            else if (auto *tool = qobject_cast<QToolButton *>(widget))
                checkToolButton(tool);
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                checkComboBox(combo);
            else if (auto *bar = qobject_cast<QTabBar *>(widget))
                checkTabBar(bar);
            else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
                checkItemView(view);
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                checkGroupBoxTitle(group);
        }
    }

    // Every window's title strip keeps the height of its bar; the room of a
    // window is for its controls.
    void checkTitleStrip(QWidget *strip)
    {
        const int bar = qMax(strip->minimumHeight(), strip->minimumSizeHint().height());
        if (strip->height() > bar)
            report(strip, QStringLiteral("is %1 px high, its bar %2").arg(strip->height()).arg(bar));
    }

    void checkLabel(QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty() || isPartOfComposite(label))
            return;
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + heightSlack)
                report(label, QStringLiteral("\"%1\" needs %2 px of height, has %3").arg(text).arg(needed).arg(
                                  label->height()));
            return;
        }
        const QSize hint = label->sizeHint();
        if (hint.width() > label->width())
            report(label, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(hint.width()).arg(label->width()));
        else if (hint.height() > label->height() + heightSlack)
            report(label, QStringLiteral("\"%1\" needs %2 px of height, has %3").arg(text).arg(hint.height()).arg(
                              label->height()));
    }

    static QStyleOptionButton buttonOption(const QAbstractButton *button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (auto *push = qobject_cast<const QPushButton *>(button)) {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (push->menu())
                option.features |= QStyleOptionButton::HasMenu;
            if (push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
        }
        return option;
    }

    // The text and icon side by side, as the styles draw a button's label.
    static int labelWidth(const QAbstractButton *button)
    {
        int width = textWidth(button->fontMetrics(), button->text());
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        return width;
    }

    void checkRoom(const QAbstractButton *button, const QRect &room)
    {
        const QString text = button->text();
        const int needed = labelWidth(button);
        if (needed > room.width())
            report(button, QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room.width()));
        else if (textHeight(button->fontMetrics(), text) > room.height() + heightSlack)
            report(button, QStringLiteral("\"%1\" needs %2 px of height, has %3")
                               .arg(text)
                               .arg(textHeight(button->fontMetrics(), text))
                               .arg(room.height()));
    }

    void checkPushButton(QPushButton *button)
    {
        if (button->text().isEmpty())
            return;
        const QStyleOptionButton option = buttonOption(button);
        checkRoom(button, button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
    }

    void checkIndicatorButton(QAbstractButton *button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        const QStyleOptionButton option = buttonOption(button);
        checkRoom(button, button->style()->subElementRect(contents, &option, button));
    }

    void checkToolButton(QToolButton *button)
    {
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly
            || isPartOfComposite(button))
            return;
        const QSize hint = button->sizeHint();
        if (hint.width() > button->width() || hint.height() > button->height() + heightSlack)
            report(button, QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
                               .arg(button->text())
                               .arg(hint.width())
                               .arg(hint.height())
                               .arg(button->width())
                               .arg(button->height()));
    }

    void checkComboBox(QComboBox *combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        option.currentText = combo->currentText();
        QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                     combo);
        // The styles draw the current text a pixel in from the field's
        // edges; a line edit keeps two pixels on each side of its text.
        int room = field.width() - 2;
        if (QLineEdit *edit = combo->lineEdit()) {
            const QMargins margins = edit->textMargins();
            room = edit->width() - 4 - margins.left() - margins.right();
        }
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            int needed = combo->fontMetrics().horizontalAdvance(text);
            if (!combo->itemIcon(i).isNull())
                needed += combo->iconSize().width() + 4;
            if (needed > room)
                report(combo,
                       QStringLiteral("item \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room));
        }
    }

    // A tab's own size hint is protected; a pointer to it is not.
    struct TabHint : QTabBar
    {
        static QSize of(const QTabBar *bar, int index)
        {
            const auto hint = static_cast<QSize (QTabBar::*)(int) const>(&TabHint::tabSizeHint);
            return (bar->*hint)(index);
        }
    };

    // Every tab as wide as its text needs.
    void checkTabBar(QTabBar *bar)
    {
        int needed = 0;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QSize hint = TabHint::of(bar, i);
            needed += hint.width();
            if (bar->tabRect(i).width() < hint.width())
                report(bar, QStringLiteral("tab \"%1\" needs %2 px, has %3")
                                .arg(bar->tabText(i))
                                .arg(hint.width())
                                .arg(bar->tabRect(i).width()));
        }
        if (needed <= bar->width())
            return;
        // Tabs that do not fit make the bar scroll; its arrows then cover the
        // ends of the tabs and must hide what they cover.
        for (QToolButton *arrow : bar->findChildren<QToolButton *>()) {
            if (arrow->isVisibleTo(window) && !isOpaque(arrow))
                report(bar, QStringLiteral("tabs need %1 px, the bar has %2, and its scroll arrow %3 is see-through")
                                .arg(needed)
                                .arg(bar->width())
                                .arg(arrow->arrowType() == Qt::LeftArrow ? QStringLiteral("left")
                                                                         : QStringLiteral("right")));
        }
    }

    static bool isOpaque(QWidget *widget)
    {
        const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) != 255)
                    return false;
            }
        }
        return true;
    }

    // The style places the title by its text; it must stay within the box.
    void checkGroupBoxTitle(QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = Qt::Alignment(group->alignment());
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                           group);
        if (!group->rect().contains(title))
            report(group, QStringLiteral("title \"%1\" reaches %2 px, the box is %3 wide")
                              .arg(group->title())
                              .arg(title.right() + 1)
                              .arg(group->width()));
    }

    // The delegate's own option, as it paints each cell.
    struct OptionOf : QStyledItemDelegate
    {
        using QStyledItemDelegate::initStyleOption;
    };

    void checkItemView(QAbstractItemView *view)
    {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        const QRect shown = view->viewport()->rect();
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        OptionOf delegate;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QRect cell = view->visualRect(index);
                if (!cell.isValid() || !shown.intersects(cell))
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.widget = view;
                option.font = view->font();
                option.fontMetrics = view->fontMetrics();
                option.rect = cell;
                delegate.initStyleOption(&option, index);
                if (option.text.isEmpty())
                    continue;
                const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
                // The delegate elides a text whose exact width, fractions of
                // a pixel included, exceeds the room.
                const int needed = int(std::ceil(QFontMetricsF(option.font).horizontalAdvance(option.text))) + 2 * margin;
                if (needed > room.width())
                    report(view, QStringLiteral("cell %1,%2 \"%3\" needs %4 px, has %5")
                                     .arg(row + 1)
                                     .arg(column + 1)
                                     .arg(option.text)
                                     .arg(needed)
                                     .arg(room.width()));
            }
        }
    }

    QWidget *window;
    QStringList found;
};

// The problems of a shown window, every page of it looked at.
inline QStringList problemsOf(QWidget *window)
{
    Checker::settle();
    Checker checker(window);
    checker.checkAllPages();
    return checker.problems();
}

} // namespace layoutcheck

#endif // LAYOUTCHECK_H
