#include "../mainwindow/mainwindowfixture.h"
#include "fontsetwindows.h"
#include "playsetwindows.h"
#include "remotecontrolwindows.h"
#include "timingsetwindows.h"

#include <QApplication>
#include <QSpinBox>
#include <QtTest>

namespace {
// The shown one: each main window makes its own, and they outlive it.
template <typename T> T *toolWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(w))
            if (found->isVisible())
                return found;
    return nullptr;
}
} // namespace

class TestMediaMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // The tool windows outlive their main window; none stays shown for the next test.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    }

    // The tool buttons show the timing and caption windows centred over the
    // main window; the play and remote windows come from their show slots.
    void showSlotsCentreTheWindows()
    {
        MainWindowFixture f;
        TQ5500_Windows *main = f.open();
        f.click("timi_btn");
        f.click("font_set_btn");
        main->showPlaySetWindow();
        main->showRemoteControlWindow();
        for (QWidget *w : std::initializer_list<QWidget *>{toolWindow<TimingSetWindows>(), toolWindow<FontSetWindows>(),
                                                           toolWindow<PlaySetWindows>(),
                                                           toolWindow<RemoteControlWindows>()}) {
            QVERIFY(w);
            QVERIFY(w->isVisible());
            QVERIFY(!w->parentWidget());
            QVERIFY((w->geometry().center() - main->geometry().center()).manhattanLength() <= 2);
        }
    }

    // The console ends with both settings windows open: each writes its group.
    void closingTheConsoleWritesBothGroups()
    {
        MainWindowFixture f;
        TQ5500_Windows *main = f.open();
        f.click("timi_btn");
        f.click("font_set_btn");
        toolWindow<TimingSetWindows>()->findChild<QSpinBox *>("bhour_sb")->setValue(6);
        toolWindow<FontSetWindows>()->findChild<QTextEdit *>("fonttext_te")->setPlainText(QStringLiteral("闭馆通知"));
        main->close();

        QSettings ini(f.iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("TimingConfig/StartHour").toInt(), 6);
        QCOMPARE(ini.value("FontSetting/Text").toString(), QStringLiteral("闭馆通知"));
    }
};

QTEST_MAIN(TestMediaMainWindow)
#include "tst_mediamainwindow.moc"
