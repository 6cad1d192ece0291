#include "addersetwindows.h"
#include "alienadjustwindows.h"
#include "drawaddersetwindows.h"
#include "edgemeltingwindows.h"
#include "joinsettingwindows.h"
#include "toolwindowcheck.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestWallWindows : public QObject
{
    Q_OBJECT
private slots:
    void windowPattern_data()
    {
        addToolWindowColumns();
        // row: window, size, title label, title, translation context, re-captioned on a language switch
        QTest::newRow("splice setting")
            << WindowFactory([] { return new JoinSettingWindows; }) << QSize(370, 298)
            << "label_title" << "Splice Setting" << "JoinSettingWindows" << true;
        QTest::newRow("address set")
            << WindowFactory([] { return new AdderSetWindows; }) << QSize(406, 275)
            << "label_title" << "Address set" << "AdderSetWindows" << true;
        QTest::newRow("special regulation")
            << WindowFactory([] { return new AlienAdjustWindows; }) << QSize(399, 472)
            << "label_title" << "Special regulation" << "AlienAdjustWindows" << true;
        QTest::newRow("border effect")
            << WindowFactory([] { return new EdgeMeltingWindows; }) << QSize(342, 281)
            << "label_title" << "Border effect" << "EdgeMeltingWindows" << true;
        QTest::newRow("address assignment")
            << WindowFactory([] { return new DrawAdderSetWindows; }) << QSize(961, 673)
            << "label_title_2" << "Address set" << "DrawAdderSetWindows" << true;
    }
    void windowPattern()
    {
        checkToolWindow();
    }

    void addressSetOpensOnTheSequenceField()
    {
        AdderSetWindows window;
        auto *sequence = window.findChild<QLineEdit *>("num_le");
        auto *closeButton = window.findChild<QPushButton *>("close_pbtn");
        QVERIFY(sequence && closeButton);

        // Leave the focus elsewhere from an earlier opening, as an operator would.
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        closeButton->setFocus();
        QCOMPARE(QApplication::focusWidget(), closeButton);
        window.close();
        QVERIFY(window.isHidden());

        window.showWindow();
        QVERIFY(window.isVisible());
        // The field that takes the focus whenever the window is active.
        QCOMPARE(window.focusWidget(), sequence);
    }
};

QTEST_MAIN(TestWallWindows)
#include "tst_wallwindows.moc"
