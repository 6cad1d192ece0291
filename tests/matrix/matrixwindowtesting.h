#ifndef MATRIXWINDOWTESTING_H
#define MATRIXWINDOWTESTING_H

#include "configfile.h"
#include "globalobject.h"
#include "matrixconfigurationwindows.h"
#include "matrixprotocolwindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh application directory per test, so each window reads and writes
// its own real config.ini.
class ConfigDir
{
public:
    ConfigDir() { appPath = dir.path(); }
    ~ConfigDir() { appPath.clear(); }
    bool isValid() const { return dir.isValid(); }
    void write(const QByteArray &ini) const
    {
        QFile file(configFilePath());
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(configFilePath()));
        file.write(ini);
    }
    // A reader of the file as another program would see it.
    std::unique_ptr<QSettings> read() const
    {
        return std::make_unique<QSettings>(configFilePath(), QSettings::IniFormat);
    }

private:
    QTemporaryDir dir;
};

template <class T> T *child(const QWidget &window, const char *name)
{
    T *widget = window.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

inline QStringList repeated(const QString &text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

inline QComboBox *box(const QWidget &w, const char *name)
{
    return child<QComboBox>(w, name);
}

inline QLineEdit *field(const QWidget &w, const char *name)
{
    return child<QLineEdit>(w, name);
}

inline QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

inline void click(const QWidget &w, const char *name)
{
    auto *button = child<QAbstractButton>(w, name);
    // A radio button reacts on its indicator and text only: aim at the indicator.
    const bool indicator = qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      indicator ? QPoint(6, button->height() / 2) : button->rect().center());
}

inline void retype(const QWidget &w, const char *name, const QString &text)
{
    QLineEdit *edit = field(w, name);
    edit->clear();
    // Key clicks carry Latin-1 only; other text arrives as the operator's paste would.
    bool latin1 = true;
    for (const QChar c : text)
        latin1 = latin1 && c.unicode() < 0x80;
    if (latin1)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

// The table as the operator reads it: cells joined by blanks, rows by " / ".
inline QString tableText(const QWidget &w)
{
    const auto *table = child<QTableWidget>(w, "matr_tablewidget");
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("-"));
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral(" / "));
}

// Types into a cell through the table's own editor and commits with Enter.
inline void editCell(QWidget &w, int row, int column, const QString &text)
{
    if (!w.isVisible()) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    auto *table = child<QTableWidget>(w, "matr_tablewidget");
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->model()->index(row, column)));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits on its next turn of the event loop.
    QTRY_COMPARE(table->item(row, column)->text(), text);
}

// The operator's protocol editor of a configuration window, opened the way the
// operator opens it: with "Add Protocol".
inline MatrixProtocolWindows *openProtocolWindow(MatrixConfigurationWindows &w)
{
    click(w, "add_protocol");
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *editor = qobject_cast<MatrixProtocolWindows *>(top); editor && editor->isVisible())
            return editor;
    return nullptr;
}

// The five protocol boxes with their matrix types.
inline QList<QPair<QString, QString>> protocolBoxTypes()
{
    return {{"video_cb", "VIDEO"}, {"vga_cb", "VGA"}, {"dvi_cb", "DVI"}, {"hdmi_cb", "HDMI"}, {"sdi_cb", "SDI"}};
}

inline QStringList currentProtocols(const QWidget &w)
{
    QStringList texts;
    for (const auto &entry : protocolBoxTypes())
        texts << box(w, qPrintable(entry.first))->currentText();
    return texts;
}

#endif // MATRIXWINDOWTESTING_H
