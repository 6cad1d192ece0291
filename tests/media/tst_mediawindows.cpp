#include "fontsetwindows.h"
#include "playsetwindows.h"
#include "remotecontrolwindows.h"
#include "timingsetwindows.h"
#include "toolwindowcheck.h"

#include <QtTest>

class TestMediaWindows : public QObject
{
    Q_OBJECT
private slots:
    void windowPattern_data()
    {
        addToolWindowColumns();
        // row: window, size, title label, title, translation context, re-captioned on a language switch
        QTest::newRow("multi-media")
            << WindowFactory([] { return new PlaySetWindows; }) << QSize(514, 529)
            << "label_title" << "Multi-Media" << "PlaySetWindows" << true;
        QTest::newRow("timing")
            << WindowFactory([] { return new TimingSetWindows; }) << QSize(346, 274)
            << "label_title" << "Timing settings" << "TimingSetWindows" << true;
        QTest::newRow("subtitle")
            << WindowFactory([] { return new FontSetWindows; }) << QSize(414, 360)
            << "label_title" << "Subtitle settings" << "FontSetWindows" << true;
        QTest::newRow("virtual remote, form RemoteControl")
            << WindowFactory([] { return new RemoteControlWindows; }) << QSize(291, 337)
            << "label_title" << "Virtual remote" << "RemoteControl" << true;
    }
    void windowPattern()
    {
        checkToolWindow();
    }
};

QTEST_MAIN(TestMediaWindows)
#include "tst_mediawindows.moc"
