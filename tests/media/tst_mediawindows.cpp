/*
 * Tests the four media tool windows: the play, timing, subtitle and remote control windows.
 * windowPattern feeds one row per window into the shared checks of checkToolWindow.
 * chineseCatalogues builds a window, switches the application to simplified or traditional Chinese
 * and reads the resulting captions. It requires every visible text to be either Chinese or a bare
 * digit caption, then compares the caption of one named control.
 */
#include "fontsetwindows.h"
#include "playsetwindows.h"
#include "remotecontrolwindows.h"
#include "timingsetwindows.h"
#include "toolwindowcheck.h"

#include "globalobject.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QtTest>

namespace {
// Every text an operator reads in a window.
QStringList visibleTexts(QWidget *window)
{
    // findChildren searches recursively, so texts of nested widgets count too; empty labels and
    // buttons contribute "".
    QStringList texts;
    for (QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text();
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        texts << box->title();
    for (QComboBox *combo : window->findChildren<QComboBox *>())
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    for (QTextEdit *edit : window->findChildren<QTextEdit *>())
        texts << edit->placeholderText();
    return texts;
}

bool hasChinese(const QString &text)
{
    // Looks for at least one code unit in the CJK Unified Ideographs block, so mixed captions such
    // as "開/關" pass; characters outside the Basic Multilingual Plane never match.
    for (QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

void removeChinese()
{
    // Uninstalls these three translators so that the next row starts from untranslated text.
    for (QTranslator *t : {&qtTranslator, &appTranslator, &widgetsTranslator})
        QCoreApplication::removeTranslator(t);
}
} // namespace

class TestMediaWindows : public QObject
{
    Q_OBJECT
private slots:
    void windowPattern_data()
    {
        // Declares the columns that checkToolWindow fetches, so each row below must give its six
        // values in the column order.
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
        // The translation context is "RemoteControl", not the class name, so the row name records
        // the form it comes from.
        QTest::newRow("virtual remote, form RemoteControl")
            << WindowFactory([] { return new RemoteControlWindows; }) << QSize(291, 337)
            << "label_title" << "Virtual remote" << "RemoteControl" << true;
    }
    void windowPattern()
    {
        checkToolWindow();
    }

    // Both Chinese catalogues hold every text of the four windows; only the
    // digit captions stay as written.
    void chineseCatalogues_data()
    {
        QTest::addColumn<WindowFactory>("make");
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        const WindowFactory play([] { return new PlaySetWindows; });
        const WindowFactory timing([] { return new TimingSetWindows; });
        const WindowFactory font([] { return new FontSetWindows; });
        const WindowFactory remote([] { return new RemoteControlWindows; });
        QTest::newRow("media, simplified") << play << false << "no7_btn" << QStringLiteral("特效7");
        QTest::newRow("media, traditional") << play << true << "pause_btn" << QStringLiteral("暫停");
        QTest::newRow("timing, simplified") << timing << false << "label" << QStringLiteral("重复类型");
        QTest::newRow("timing, traditional") << timing << true << "on_off_btn" << QStringLiteral("開/關");
        QTest::newRow("caption, simplified") << font << false << "addfont_btn" << QStringLiteral("新增字幕");
        QTest::newRow("caption, traditional") << font << true << "label" << QStringLiteral("背景顏色設置");
        QTest::newRow("remote, simplified") << remote << false << "mode_btn" << QStringLiteral("信源");
        QTest::newRow("remote, traditional") << remote << true << "menu_btn" << QStringLiteral("菜單");
    }
    void chineseCatalogues()
    {
        QFETCH(WindowFactory, make);
        QFETCH(bool, traditional);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        // The window exists before the language switch, so the row checks retranslation of a live
        // window rather than construction in Chinese.
        std::unique_ptr<QWidget> window(make());
        traditional ? GlobalObject::setTraditionalChinese() : GlobalObject::setSimplifiedChinese();
        // Delivers the queued events from the language switch now; without this the texts would
        // still be English when read.
        QCoreApplication::sendPostedEvents();
        const QStringList texts = visibleTexts(window.get());
        // Empty captions and the digit captions of number buttons stay as written in both
        // catalogues.
        const QStringList asWritten{"", "0", "10", "20", "30", "90", "180", "270"};
        for (const QString &text : texts)
            QVERIFY2(asWritten.contains(text) || hasChinese(text), qPrintable(text));
        QWidget *child = window->findChild<QWidget *>(control);
        QVERIFY(child);
        // The named control is taken to be a label or a button.
        const QString shown = qobject_cast<QLabel *>(child) ? static_cast<QLabel *>(child)->text()
                                                             : static_cast<QAbstractButton *>(child)->text();
        // Removed before the comparison, so a mismatched caption still leaves no Chinese
        // translator for the following rows.
        removeChinese();
        QCOMPARE(shown, expected);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMediaWindows)
#include "tst_mediawindows.moc"
