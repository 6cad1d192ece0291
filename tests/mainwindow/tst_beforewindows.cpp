#include "beforewindows.h"
#include "mainwindowfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {
// Counts the events of one type that reach widgets.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type counted) : type(counted) { qApp->installEventFilter(this); }
    ~EventCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == type && watched->isWidgetType())
            ++count;
        return false;
    }

private:
    QEvent::Type type;
};

QString sheetOf(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QFile::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Every text a widget shows or offers, one line each.
void addTexts(const QWidget *widget, const QString &path, QStringList &lines)
{
    const auto add = [&](const char *what, const QString &text) {
        if (!text.isEmpty())
            lines << QStringLiteral("%1 %2: %3").arg(path, QLatin1String(what), text);
    };
    add("title", widget->windowTitle());
    add("tip", widget->toolTip());
    add("status", widget->statusTip());
    for (const QAction *action : widget->actions())
        add("action", action->text());
    if (auto *label = qobject_cast<const QLabel *>(widget))
        add("text", label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        add("text", button->text());
    if (auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        add("text", edit->text());
        add("placeholder", edit->placeholderText());
    }
    if (auto *box = qobject_cast<const QComboBox *>(widget))
        for (int i = 0; i < box->count(); ++i)
            add("item", box->itemText(i));
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        add("text", group->title());
    if (auto *tabs = qobject_cast<const QTabWidget *>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            add("tab", tabs->tabText(i));
    if (auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        const QAbstractItemModel *model = view->model();
        for (int c = 0; model && c < model->columnCount(); ++c)
            add("header", model->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; model && r < model->rowCount(); ++r) {
            add("row", model->headerData(r, Qt::Vertical).toString());
            for (int c = 0; c < model->columnCount(); ++c)
                add("cell", model->index(r, c).data().toString());
        }
    }
}

// The texts of every window the console has built, the clock left out.
QStringList allTexts()
{
    QStringList windows;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QMenu *>(top))
            continue; // listed with the widget it belongs to
        QStringList lines;
        addTexts(top, QString::fromLatin1(top->metaObject()->className()), lines);
        const QList<QWidget *> children = top->findChildren<QWidget *>();
        for (int i = 0; i < children.size(); ++i) {
            const QWidget *child = children.at(i);
            if (child->objectName() != QLatin1String("time_label"))
                addTexts(child, QStringLiteral("%1/%2 %3").arg(QLatin1String(top->metaObject()->className()),
                                                           child->objectName())
                                   .arg(i),
                         lines);
        }
        windows << lines;
    }
    windows.sort();
    return windows;
}
} // namespace

// The saved skin and language put in force before the console builds its
// windows, as main() starts it.
class TestBeforeWindows : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MainWindowFixture> f;

    void save(const QList<QPair<QString, QVariant>> &values)
    {
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        for (const auto &v : values) {
            const QString key = QStringLiteral("MainSetting/") + v.first;
            if (v.second.isValid())
                ini.setValue(key, v.second);
            else
                ini.remove(key);
        }
    }
    // A start with the blue skin applied (AppInit::start), then what main()
    // does before the window, unless told otherwise.
    TQ5500_Windows *start(bool prepared)
    {
        if (prepared)
            prepareBeforeWindows();
        TQ5500_Windows *window = f->open();
        QCoreApplication::processEvents();
        return window;
    }
    // The join window's layout boxes show the unit table's size from its
    // first showing on. Before it, a translation after the start has put them
    // on 1, where a window built in the language keeps the form's 3, as in
    // English; no one sees either.
    void showJoinWindow()
    {
        f->click("spl_set_btn");
        QCoreApplication::processEvents();
    }
    void resetLook()
    {
        f->reset();
        QCoreApplication::removeTranslator(&appTranslator);
        QCoreApplication::removeTranslator(&qtTranslator);
        QCoreApplication::removeTranslator(&widgetsTranslator);
        appLocale = QLocale(QLocale::English, QLocale::AnyCountry);
        userTypeText = QStringLiteral("User");
        portStatusText = QStringLiteral("Closed");
        GlobalObject::loadSkin(QString::fromLatin1(blueSkinPath));
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        f.reset(new MainWindowFixture);
        GlobalObject::loadSkin(QString::fromLatin1(blueSkinPath));
    }
    void cleanup()
    {
        resetLook();
        f.reset();
    }

    // Setting a sheet once the widgets exist polishes each of them again; a
    // black start must cost no more of that than a blue one.
    void savedSkinIsAppliedOnce_data()
    {
        QTest::addColumn<QVariant>("skin");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QColor>("palette");
        QTest::newRow("black") << QVariant(1) << sheetOf(blackSkinPath) << QColor("#E6E6E6");
        QTest::newRow("blue") << QVariant(0) << sheetOf(blueSkinPath) << QColor("#E3EFFF");
        QTest::newRow("no skin saved") << QVariant() << sheetOf(blueSkinPath) << QColor("#E3EFFF");
        QTest::newRow("unknown skin") << QVariant(7) << sheetOf(blueSkinPath) << QColor("#E3EFFF");
        // Read as a number held to its range, as the main window reads it: never the 1 it wraps to.
        QTest::newRow("wrapping skin") << QVariant("4294967297") << sheetOf(blueSkinPath) << QColor("#E3EFFF");
    }
    void savedSkinIsAppliedOnce()
    {
        QFETCH(QVariant, skin);
        QFETCH(QString, sheet);
        QFETCH(QColor, palette);
        save({{"Language", 2}, {"Skin", 0}});
        int blueStyleChanges = 0;
        {
            EventCounter styleChanges(QEvent::StyleChange);
            start(true);
            blueStyleChanges = styleChanges.count;
        }
        resetLook();

        save({{"Skin", skin}});
        EventCounter styleChanges(QEvent::StyleChange);
        TQ5500_Windows *window = start(true);
        QCOMPARE(styleChanges.count, blueStyleChanges);
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(qApp->palette().color(QPalette::Button), palette);

        // The skin the start found is the one stored at close.
        window->close();
        QSettings ini(f->iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("MainSetting/Skin").toLongLong(), qBound<qlonglong>(INT_MIN, skin.toLongLong(), INT_MAX));
    }

    // Built in the saved language, the windows show every text a start that
    // translated them afterwards shows, and take no second translation.
    void savedLanguageBuildsTheWindowsInIt_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("openText");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QString>("closed");
        QTest::newRow("Simplified Chinese") << 0 << QString::fromUtf8("连接串口/无线")
                                            << QString::fromUtf8("权限 : 用户") << QString::fromUtf8("关闭");
        QTest::newRow("Traditional Chinese") << 1 << QString::fromUtf8("連接串口/無線")
                                             << QString::fromUtf8("權限 : 用戶") << QString::fromUtf8("關閉");
    }
    void savedLanguageBuildsTheWindowsInIt()
    {
        QFETCH(int, language);
        QFETCH(QString, openText);
        QFETCH(QString, permission);
        QFETCH(QString, closed);
        save({{"Language", language}, {"Skin", 0}});
        start(false);
        showJoinWindow();
        const QStringList translatedAfterwards = allTexts();
        resetLook();

        EventCounter languageChanges(QEvent::LanguageChange);
        start(true);
        QCOMPARE(languageChanges.count, 0);
        showJoinWindow();
        const QStringList builtTranslated = allTexts();
        QStringList onlyBuilt, onlyAfterwards;
        for (const QString &line : builtTranslated)
            if (!translatedAfterwards.contains(line))
                onlyBuilt << line;
        for (const QString &line : translatedAfterwards)
            if (!builtTranslated.contains(line))
                onlyAfterwards << line;
        QCOMPARE(onlyBuilt, onlyAfterwards);
        QCOMPARE(f->child<QAbstractButton>("port_open_btn")->text(), openText);
        QCOMPARE(f->child<QLabel>("usertype_lb")->text(), permission);
        QVERIFY(f->child<QLabel>("show_comstatus")->text().endsWith(closed));

        // The language menu still takes the console back to English.
        QMenu *menu = f->child<QToolButton>("language_btn")->menu();
        emit menu->aboutToShow();
        menu->actions().at(2)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(f->child<QAbstractButton>("port_open_btn")->text(), QStringLiteral("Open"));
        QCOMPARE(f->child<QLabel>("usertype_lb")->text(), QStringLiteral("Permission : User"));
        QVERIFY(f->child<QLabel>("show_comstatus")->text().endsWith(QStringLiteral("Closed")));
    }
};

QTEST_MAIN(TestBeforeWindows)
#include "tst_beforewindows.moc"
