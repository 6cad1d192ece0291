/*
 * Builds the wall geometry windows directly, without a main window, and checks them three ways.
 * windowPattern feeds one row per window into the shared tool-window checker. chineseCaptions
 * switches the language through GlobalObject, then scans each window's labels, buttons and group
 * boxes for Latin letters. addressSetOpensOnTheSequenceField hides the address set window with the
 * focus on another control, then reopens it through showWindow and expects the focus back on the
 * sequence field.
 */
#include "addersetwindows.h"
#include "alienadjustwindows.h"
#include "drawaddersetwindows.h"
#include "edgemeltingwindows.h"
#include "joinsettingwindows.h"
#include "toolwindowcheck.h"

#include "globalobject.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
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
        // The address assignment window shares the caption "Address set" with the address set
        // window, but has its own title label name and translation context.
        QTest::newRow("address assignment")
            << WindowFactory([] { return new DrawAdderSetWindows; }) << QSize(961, 673)
            << "label_title_2" << "Address set" << "DrawAdderSetWindows" << true;
    }
    void windowPattern()
    {
        checkToolWindow();
    }

    // Every caption of the four wall geometry windows reads Chinese in both
    // catalogues; only numbers and signs stay as written.
    void chineseCaptions_data()
    {
        QTest::addColumn<WindowFactory>("make");
        QTest::addColumn<bool>("traditional");
        const QList<QPair<const char *, WindowFactory>> windows = {
            {"address set", [] { return new AdderSetWindows; }},
            {"special regulation", [] { return new AlienAdjustWindows; }},
            {"border effect", [] { return new EdgeMeltingWindows; }},
            {"address assignment", [] { return new DrawAdderSetWindows; }},
        };
        for (const auto &window : windows) {
            // Each window gives two rows, e.g. "address set, simplified" with false and "address
            // set, traditional" with true, eight rows in all.
            QTest::newRow(QByteArray(window.first).append(", simplified").constData()) << window.second << false;
            QTest::newRow(QByteArray(window.first).append(", traditional").constData()) << window.second << true;
        }
    }
    void chineseCaptions()
    {
        QFETCH(WindowFactory, make);
        QFETCH(bool, traditional);
        // The window exists before the language switch, so the test covers re-captioning an open
        // window, not just captions set at construction.
        std::unique_ptr<QWidget> window(make());
        if (traditional)
            GlobalObject::setTraditionalChinese();
        else
            GlobalObject::setSimplifiedChinese();
        // Delivers events still queued, so captions changed by the switch are in place before the
        // scan.
        QCoreApplication::sendPostedEvents();
        QStringList english;
        // Any ASCII letter counts as untranslated; "1920" or "+" passes, while a caption like "RW"
        // fails.
        const QRegularExpression latin("[A-Za-z]");
        for (QWidget *child : window->findChildren<QWidget *>()) {
            QString text;
            // Other widget types are left with empty text, which never matches.
            if (auto *label = qobject_cast<QLabel *>(child))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(child))
                text = button->text();
            else if (auto *group = qobject_cast<QGroupBox *>(child))
                text = group->title();
            if (text.contains(latin))
                english << child->objectName() + ": " + text;
        }
        // The translators come out before the verdict, because a failing QVERIFY2 returns at once
        // and would leave the Chinese catalogues installed for later rows and tests.
        for (QTranslator *translator : {&qtTranslator, &appTranslator, &widgetsTranslator})
            QCoreApplication::removeTranslator(translator);
        QCoreApplication::sendPostedEvents();
        // On failure the message lists each offender as "objectName: text", joined by "; ".
        QVERIFY2(english.isEmpty(), qPrintable(english.join("; ")));
    }

    void addressSetOpensOnTheSequenceField()
    {
        AdderSetWindows window;
        auto *sequence = window.findChild<QLineEdit *>("num_le");
        auto *closeButton = window.findChild<QPushButton *>("close_pbtn");
        QVERIFY(sequence && closeButton);

        // Leave the focus elsewhere from an earlier opening, as an operator would.
        window.show();
        // The focus is moved only once the window is active, so that the close button really holds
        // it when the window is put away.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        closeButton->setFocus();
        QCOMPARE(QApplication::focusWidget(), closeButton);
        window.close();
        QVERIFY(window.isHidden());

        // The operator's path is showWindow rather than show; it must bring the focus back to
        // num_le even though close_pbtn held it last.
        window.showWindow();
        QVERIFY(window.isVisible());
        // The field that takes the focus whenever the window is active.
        QCOMPARE(window.focusWidget(), sequence);
    }
};

QTEST_MAIN(TestWallWindows)
#include "tst_wallwindows.moc"
