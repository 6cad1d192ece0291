/*
 * Checks the caption settings window and the timing window against a config.ini kept in a
 * temporary directory. It covers what each window reads when it is built and what it writes when
 * it closes. It also checks how the caption text box keeps its 10000-character bound for stored
 * text, pastes, typing, input-method commits and drops, cutting only at whole characters.
 * initTestCase points appPath at the temporary directory, init deletes the ini so every test
 * starts without one, and cleanup closes any captions the test opened. Modal font and colour
 * dialogs are answered by a polling timer, which is set up before the click that opens them.
 */
#include "appinit.h"
#include "contexttranslator.h"
#include "fontsetwindows.h"
#include "mediatestsupport.h"
#include "rollcaptionwindows.h"
#include "timingsetwindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDropEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
using Values = QVariantMap;

// Collects the caption windows among all top-level widgets that are not hidden; captions that are
// closed but not yet deleted are left out.
QList<RollCaptionWindows *> openCaptions()
{
    QList<RollCaptionWindows *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *caption = qobject_cast<RollCaptionWindows *>(w))
            if (!caption->isHidden())
                out << caption;
    return out;
}

void closeCaptions()
{
    for (RollCaptionWindows *caption : openCaptions())
        caption->close();
    // Flushes pending deleteLater calls, so that windows scheduled for deletion are gone before
    // the next test lists top-level widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the next modal dialog: accepted after the given set-up, or rejected.
void answerNextDialog(std::function<void(QDialog *)> setUp, bool accept)
{
    // The timer has no parent because the click that follows blocks in the dialog's own event
    // loop; that loop still fires the timer every 10 ms until a modal dialog is active.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, setUp, accept] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is answered, so a second dialog opened later is not answered
        // by this timer.
        timer->stop();
        timer->deleteLater();
        if (setUp)
            setUp(dialog);
        accept ? dialog->accept() : dialog->reject();
    });
    timer->start();
}

// Whether any pixel of the caption is exactly the colour.
bool captionShows(RollCaptionWindows *caption, QRgb colour)
{
    // Grabs the caption as painted, so the test sees the colours actually drawn.
    const QImage image = caption->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}
} // namespace

class TestMediaSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Sets the directory where the windows look for config.ini, as iniPath builds it below.
        appPath = dir.path();
    }
    // Each test then begins with no config file, so the defaults apply unless the test writes
    // values.
    void init() { QFile::remove(iniPath()); }
    void cleanup() { closeCaptions(); }

    // ---- FontSetting ----

    void fontDefaultsWithoutFile()
    {
        FontSetWindows window;
        QVERIFY(childOf<QTextEdit>(&window, "fonttext_te")->toPlainText().isEmpty());
        // With no file the interval is 10, unlike the 0 a present group gives when the key is
        // missing, as fontStoredValues shows.
        QCOMPARE(childOf<QSpinBox>(&window, "msvalue_sp")->value(), 10);
        QCOMPARE(childOf<QComboBox>(&window, "colorlist_cb")->currentIndex(), 0);
        QVERIFY(!childOf<QCheckBox>(&window, "transparent_cb")->isChecked());
        QVERIFY(!childOf<QCheckBox>(&window, "ver_cb")->isChecked());
        QCOMPARE(childOf<QTextEdit>(&window, "fonttext_te")->placeholderText(),
                 QStringLiteral("Please enter caption text here"));
    }

    // The colour list is the toolkit's named colours, swatches without text.
    void colourList()
    {
        FontSetWindows window;
        auto *list = childOf<QComboBox>(&window, "colorlist_cb");
        QCOMPARE(list->count(), 148);
        QCOMPARE(list->iconSize(), QSize(70, 20));
        // Checks the first index, an inner one and the last of the 148.
        for (int i : {0, 140, 147}) {
            QVERIFY(list->itemText(i).isEmpty());
            QCOMPARE(list->itemIcon(i).availableSizes().value(0), QSize(70, 20));
        }
        // Colours are sampled at pixel 5,5 of the swatch; index 0 is aliceblue and index 147 is
        // yellowgreen.
        QCOMPARE(list->itemIcon(0).pixmap(70, 20).toImage().pixelColor(5, 5), QColor("aliceblue"));
        QCOMPARE(list->itemIcon(147).pixmap(70, 20).toImage().pixelColor(5, 5), QColor("yellowgreen"));
    }

    // Written on every close, read back at the next start, Chinese included.
    void fontRoundTrip()
    {
        const QString text = QStringLiteral("今晚新闻 Evening news");
        {
            FontSetWindows window;
            window.show();
            childOf<QTextEdit>(&window, "fonttext_te")->setPlainText(text);
            childOf<QSpinBox>(&window, "msvalue_sp")->setValue(25);
            childOf<QComboBox>(&window, "colorlist_cb")->setCurrentIndex(140);
            childOf<QCheckBox>(&window, "transparent_cb")->setChecked(true);
            childOf<QCheckBox>(&window, "ver_cb")->setChecked(true);
            clickChild(&window, "close_btn");
            QVERIFY(window.isHidden());
        }
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.beginGroup("FontSetting");
        // Exactly five keys, so the window writes nothing else into the group.
        QCOMPARE(ini.childKeys().size(), 5);
        QCOMPARE(ini.value("Text").toString(), text);
        QCOMPARE(ini.value("TDelay").toInt(), 25);
        QCOMPARE(ini.value("Transparent").toInt(), 1);
        QCOMPARE(ini.value("Vertical").toInt(), 1);
        QCOMPARE(ini.value("BgColorIndex").toInt(), 140);

        // A second window built after the first was destroyed must read the same values back from
        // the file.
        FontSetWindows again;
        QCOMPARE(childOf<QTextEdit>(&again, "fonttext_te")->toPlainText(), text);
        QCOMPARE(childOf<QSpinBox>(&again, "msvalue_sp")->value(), 25);
        QCOMPARE(childOf<QComboBox>(&again, "colorlist_cb")->currentIndex(), 140);
        QVERIFY(childOf<QCheckBox>(&again, "transparent_cb")->isChecked());
        QVERIFY(childOf<QCheckBox>(&again, "ver_cb")->isChecked());
    }

    void fontStoredValues_data()
    {
        QTest::addColumn<Values>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("colour");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("vertical");
        // Without the group every control keeps its built-in default, for example a 10 ms
        // interval.
        QTest::newRow("other group only") << Values{{"Other/Key", 1}} << "" << 10 << 0 << false << false;
        // Once the group exists, each missing key reads as 0, which gives an interval of 0 and not
        // 10.
        QTest::newRow("keys missing read as 0") << Values{{"FontSetting/Text", "x"}} << "x" << 0 << 0 << false
                                                << false;
        // 500 ends up as 99 and -3 as 0, so the interval box keeps values within 0 to 99.
        QTest::newRow("interval above range") << Values{{"FontSetting/TDelay", 500}} << "" << 99 << 0 << false
                                              << false;
        QTest::newRow("interval below range") << Values{{"FontSetting/TDelay", -3}} << "" << 0 << 0 << false
                                              << false;
        // 148 is one past the last index, 147, so it falls back to index 0, just as -1 does.
        QTest::newRow("colour past the list") << Values{{"FontSetting/BgColorIndex", 148}} << "" << 0 << 0
                                              << false << false;
        QTest::newRow("negative colour") << Values{{"FontSetting/BgColorIndex", -1}} << "" << 0 << 0 << false
                                         << false;
        // The two boxes are checked for any non-zero stored value: 7 and -1 both give checked.
        QTest::newRow("last colour, boxes any non-zero")
            << Values{{"FontSetting/BgColorIndex", 147}, {"FontSetting/Transparent", 7},
                      {"FontSetting/Vertical", -1}}
            << "" << 0 << 147 << true << true;
    }
    void fontStoredValues()
    {
        QFETCH(Values, stored);
        QFETCH(QString, text);
        QFETCH(int, delay);
        QFETCH(int, colour);
        QFETCH(bool, transparent);
        QFETCH(bool, vertical);
        // The values are written and the QSettings flushed before the window is built, so the
        // constructor reads them.
        writeIni(stored);
        FontSetWindows window;
        QCOMPARE(childOf<QTextEdit>(&window, "fonttext_te")->toPlainText(), text);
        QCOMPARE(childOf<QSpinBox>(&window, "msvalue_sp")->value(), delay);
        QCOMPARE(childOf<QComboBox>(&window, "colorlist_cb")->currentIndex(), colour);
        QCOMPARE(childOf<QCheckBox>(&window, "transparent_cb")->isChecked(), transparent);
        QCOMPARE(childOf<QCheckBox>(&window, "ver_cb")->isChecked(), vertical);
    }

    // ---- Adding captions ----

    // Each "Add" opens one more caption with the window's settings; closing
    // the window leaves them open; an empty text opens nothing.
    void addOpensCaptions()
    {
        FontSetWindows window;
        window.show();
        // With the text still empty, this click must open no caption.
        clickChild(&window, "addfont_btn");
        QVERIFY(openCaptions().isEmpty());

        childOf<QTextEdit>(&window, "fonttext_te")->setPlainText("News");
        // The combo box follows QColor::colorNames order, so indexOf gives the index whose swatch
        // is gold.
        childOf<QComboBox>(&window, "colorlist_cb")->setCurrentIndex(QColor::colorNames().indexOf("gold"));
        clickChild(&window, "addfont_btn");
        clickChild(&window, "addfont_btn");
        QCOMPARE(openCaptions().size(), 2);
        window.close();
        // Closing the settings window must not close the captions it opened.
        QCOMPARE(openCaptions().size(), 2);
        for (RollCaptionWindows *caption : openCaptions()) {
            QCOMPARE(caption->size(), QSize(360, 100));
            QCOMPARE(caption->palette().color(QPalette::Window), QColor("gold"));
            QVERIFY(!caption->testAttribute(Qt::WA_TranslucentBackground));
            QCOMPARE(caption->font(), QApplication::font());
            // A non-zero id means the caption scrolls at the default 10 ms interval.
            QVERIFY(caption->scrollTimerId() != 0);
        }
    }

    // Vertical turns the caption; transparent ignores the colour list.
    void verticalAndTransparent()
    {
        FontSetWindows window;
        childOf<QTextEdit>(&window, "fonttext_te")->setPlainText("AB");
        childOf<QCheckBox>(&window, "ver_cb")->setChecked(true);
        childOf<QCheckBox>(&window, "transparent_cb")->setChecked(true);
        // With an interval of 0 no scroll timer starts, which is why scrollTimerId is 0 below.
        childOf<QSpinBox>(&window, "msvalue_sp")->setValue(0);
        window.show();
        clickChild(&window, "addfont_btn");
        QCOMPARE(openCaptions().size(), 1);
        RollCaptionWindows *caption = openCaptions().first();
        QCOMPARE(caption->size(), QSize(100, 360));
        QVERIFY(caption->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(caption->scrollTimerId(), 0);
        // A fully transparent pixel near the corner shows that the colour list was ignored.
        QCOMPARE(qAlpha(caption->grab().toImage().pixel(2, 2)), 0);
    }

    // A stored colour outside the list gives the first colour, never a read
    // outside the list.
    void outOfRangeColourFallsBackToFirst()
    {
        // The text is set because an empty text would open no caption to inspect.
        writeIni(Values{{"FontSetting/BgColorIndex", 999}, {"FontSetting/Text", "x"}});
        FontSetWindows window;
        window.show();
        clickChild(&window, "addfont_btn");
        QCOMPARE(openCaptions().size(), 1);
        QCOMPARE(openCaptions().first()->palette().color(QPalette::Window), QColor("aliceblue"));
    }

    // Cancelled dialogs leave font and colour; confirmed ones apply to the
    // captions added afterwards.
    void fontAndColourDialogs()
    {
        FontSetWindows window;
        window.show();
        // Forty full-block characters with no scrolling on a white background give solid text
        // pixels that stay in place, so a grab can find their colour.
        childOf<QTextEdit>(&window, "fonttext_te")->setPlainText(QString(40, QChar(0x2588)));
        childOf<QSpinBox>(&window, "msvalue_sp")->setValue(0);
        childOf<QComboBox>(&window, "colorlist_cb")->setCurrentIndex(QColor::colorNames().indexOf("white"));

        // The colour dialog is rejected after red has been picked in it, so the default black text
        // must remain.
        answerNextDialog([](QDialog *d) { static_cast<QColorDialog *>(d)->setCurrentColor(Qt::red); }, false);
        clickChild(&window, "setcolor_btn");
        QFont big = QApplication::font();
        big.setPointSize(20);
        answerNextDialog([big](QDialog *d) { static_cast<QFontDialog *>(d)->setCurrentFont(big); }, false);
        clickChild(&window, "setfont_btn");
        clickChild(&window, "addfont_btn");
        QCOMPARE(openCaptions().size(), 1);
        RollCaptionWindows *first = openCaptions().first();
        QCOMPARE(first->font(), QApplication::font());
        // Waiting for exposure makes the grab below show the caption as actually painted.
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QVERIFY(captionShows(first, qRgb(0, 0, 0)));
        closeCaptions();

        // The same choices confirmed this time; a pure red pixel must now appear among the white.
        answerNextDialog([](QDialog *d) { static_cast<QColorDialog *>(d)->setCurrentColor(Qt::red); }, true);
        clickChild(&window, "setcolor_btn");
        answerNextDialog([big](QDialog *d) { static_cast<QFontDialog *>(d)->setCurrentFont(big); }, true);
        clickChild(&window, "setfont_btn");
        clickChild(&window, "addfont_btn");
        QCOMPARE(openCaptions().size(), 1);
        RollCaptionWindows *second = openCaptions().first();
        QCOMPARE(second->font().pointSize(), 20);
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QVERIFY(captionShows(second, qRgb(255, 0, 0)));
    }

    // A stored text of 10 MB on one line: the window shows at once, with the
    // text cut to the bound, and stores it cut.
    void longStoredTextIsCut()
    {
        // The text is "head " followed by 10 MiB of x on a single ini line, with TDelay after it,
        // so the reader must still reach the key that follows the long value.
        const QByteArray stored = QByteArray("head ") + QByteArray(10 * 1024 * 1024, 'x');
        {
            QFile ini(iniPath());
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // Raw bytes are written because QSettings would store the value differently.
            ini.write("[FontSetting]\nText=" + stored + "\nTDelay=20\n");
        }
        QElapsedTimer elapsed;
        elapsed.start();
        FontSetWindows window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The grab forces a full paint, so the time measured covers layout and drawing as well as
        // loading.
        window.grab();
        QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString("%1 ms").arg(elapsed.elapsed())));
        // The text is plain ASCII, so the first 10000 bytes are the first 10000 characters.
        const QString kept = QString::fromLatin1(stored.left(10000));
        QCOMPARE(childOf<QTextEdit>(&window, "fonttext_te")->toPlainText().size(), 10000);
        QVERIFY(childOf<QTextEdit>(&window, "fonttext_te")->toPlainText() == kept);
        QCOMPARE(childOf<QSpinBox>(&window, "msvalue_sp")->value(), 20);
        window.close();
        QSettings ini(iniPath(), QSettings::IniFormat);
        // Closing stores the cut text, not the original 10 MiB.
        QVERIFY(ini.value("FontSetting/Text").toString() == kept);
    }

    // A stored text past the bound is cut before a character that would not
    // fit whole: an emoji is not split, a letter keeps its accent.
    void storedTextIsCutAtAWholeCharacter_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("kept");
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        // The emoji takes two UTF-16 units: 1 + 2×4999 = 9999 fits, and the 5000th emoji would
        // need units 10000 and 10001, so it is left out.
        QTest::newRow("emoji") << "a" + emoji.repeated(6000) << "a" + emoji.repeated(4999);
        // 9999 a's plus e plus the combining accent would make 10001; the e would fit alone but
        // belongs with its accent, so both go.
        QTest::newRow("a letter and its accent") << QString(9999, 'a') + "e\u0301" << QString(9999, 'a');
        const QString malayalam = QStringLiteral("\u0d32\u0d32");
        // 1 + 2 + 2×4998 = 9999, and one more emoji would reach 10001.
        QTest::newRow("emoji after Malayalam letters")
            << "a" + malayalam + emoji.repeated(6000) << "a" + malayalam + emoji.repeated(4998);
        // The box holds a CR LF as one line break.
        QTest::newRow("lines ending in CR LF that fit")
            << "a" + QString("x\r\n").repeated(4000) << "a" + QString("x\n").repeated(4000);
        QTest::newRow("lines ending in CR LF past the bound")
            << QString("x\r\n").repeated(6000) << QString("x\n").repeated(5000);
        QTest::newRow("lines ending in CR LF and in a lone CR")
            << QString("x\r\ny\r").repeated(3000) << QString("x\ny\n").repeated(2500);
    }
    void storedTextIsCutAtAWholeCharacter()
    {
        QFETCH(QString, stored);
        QFETCH(QString, kept);
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // before the window reads it.
        QSettings(iniPath(), QSettings::IniFormat).setValue("FontSetting/Text", stored);
        FontSetWindows window;
        const QString text = childOf<QTextEdit>(&window, "fonttext_te")->toPlainText();
        QCOMPARE(text.size(), kept.size());
        QVERIFY(text == kept);
    }

    // The text box holds 10000 characters: what is pasted or typed past them
    // is cut, wherever it goes in, and the text around it stays.
    void textBoxCutsPastTheBound_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        const QString full(10000, 'a');
        QTest::newRow("10 MB pasted into an empty box")
            << QString() << 0 << 0 << true << QString(10 * 1024 * 1024, 'x') << QString(10000, 'x');
        QTest::newRow("pasted in the middle, the tail stays")
            << "head tail" << 5 << 5 << true << QString(20000, 'x')
            << "head " + QString(10000 - 9, 'x') + "tail";
        QTest::newRow("pasted over a selection that leaves room for 15")
            << QString(9990, 'a') << 9985 << 9990 << true << "0123456789ABCDEF"
            << QString(9985, 'a') + "0123456789ABCDE";
        QTest::newRow("lines pasted count their breaks")
            << QString(9990, 'a') << 9990 << 9990 << true << "1234\n6789\nBCDEF" << QString(9990, 'a') + "1234\n6789\n";
        QTest::newRow("a paste that fits goes in whole")
            << QString(9990, 'a') << 0 << 0 << true << "0123456789" << "0123456789" + QString(9990, 'a');
        // With the box full, both typed characters are refused.
        QTest::newRow("typed at the end of a full box") << full << 10000 << 10000 << false << "bc" << full;
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("emoji pasted, cut before a pair")
            << "a" << 1 << 1 << true << emoji.repeated(6000) << "a" + emoji.repeated(4999);
        // With 2 places left, x fits, and e with its accent would need 2 more.
        QTest::newRow("a letter pasted without room for its accent")
            << QString(9998, 'a') << 9998 << 9998 << true << "xe\u0301" << QString(9998, 'a') + "x";
        // With one place left, b goes in at the start and c is refused.
        QTest::newRow("typed at the start, one place left")
            << QString(9999, 'a') << 0 << 0 << false << "bc" << "b" + QString(9999, 'a');
        const QString malayalam = QStringLiteral("\u0d32\u0d32");
        QTest::newRow("emoji after Malayalam letters pasted, cut before a pair")
            << "a" << 1 << 1 << true << malayalam + emoji.repeated(6000) << "a" + malayalam + emoji.repeated(4998);
        QTest::newRow("lines ending in CR LF pasted that fit")
            << "a" << 1 << 1 << true << QString("x\r\n").repeated(4000) << "a" + QString("x\n").repeated(4000);
        QTest::newRow("lines ending in CR LF pasted past the bound")
            << "head tail" << 5 << 5 << true << QString("x\r\n").repeated(6000)
            << "head " + QString("x\n").repeated(4995) + "x" + "tail";
    }
    void textBoxCutsPastTheBound()
    {
        QFETCH(QString, before);
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, after);
        FontSetWindows window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = childOf<QTextEdit>(&window, "fonttext_te");
        box->setPlainText(before);
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(selectFrom);
        // Moving with KeepAnchor selects from selectFrom to selectTo, so the input replaces that
        // range.
        cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        box->setFocus();
        QElapsedTimer elapsed;
        elapsed.start();
        if (paste) {
            // This text goes through the system clipboard, so the paste takes the same path a
            // user's would.
            QApplication::clipboard()->setText(input);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(box, input);
        }
        // The grab forces layout and paint, so the one-second limit covers the redraw of the large
        // text.
        window.grab();
        QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString("%1 ms").arg(elapsed.elapsed())));
        const QString text = box->toPlainText();
        QCOMPARE(text.size(), after.size());
        QVERIFY(text == after);
        // Typing goes on where the input ended.
        QCOMPARE(box->textCursor().position(), after.size() - (before.size() - selectTo));
    }

    // What an input method commits past the bound is cut before a character
    // that would not fit whole, and only what it committed goes: an accent
    // refused at the end of a full box leaves the letter before it.
    void inputMethodTextIsCutAtAWholeCharacter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("after");
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        // An emoji needs two places and only one is free, so nothing goes in.
        QTest::newRow("an emoji, one place left") << QString(9999, 'a') << emoji << QString(9999, 'a');
        QTest::newRow("a letter and its accent, one place left")
            << QString(9999, 'a') << "e\u0301" << QString(9999, 'a');
        // The x and the emoji take 3 places; the y is refused.
        QTest::newRow("a letter, an emoji and a letter, three places left")
            << QString(9997, 'a') << "x" + emoji + "y" << QString(9997, 'a') + "x" + emoji;
        // The x takes 1 of 2 places; the emoji needs 2 more, so it is cut along with the y after
        // it.
        QTest::newRow("a letter, an emoji and a letter, two places left")
            << QString(9998, 'a') << "x" + emoji + "y" << QString(9998, 'a') + "x";
        // The accent is refused, and the a it would have joined stays.
        QTest::newRow("an accent for the last letter of a full box")
            << QString(10000, 'a') << "\u0301" << QString(10000, 'a');
        const QString malayalam = QStringLiteral("\u0d32\u0d32");
        QTest::newRow("emoji after Malayalam letters, three places left")
            << QString(9995, 'a') + malayalam << emoji.repeated(2) << QString(9995, 'a') + malayalam + emoji;
    }
    void inputMethodTextIsCutAtAWholeCharacter()
    {
        QFETCH(QString, before);
        QFETCH(QString, commit);
        QFETCH(QString, after);
        FontSetWindows window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = childOf<QTextEdit>(&window, "fonttext_te");
        box->setPlainText(before);
        box->moveCursor(QTextCursor::End);
        box->setFocus();
        // A commit-only event, with no preedit text, behaves like an input method finishing a
        // word.
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(box, &event);
        const QString text = box->toPlainText();
        QCOMPARE(text.size(), after.size());
        QVERIFY(text == after);
        QCOMPARE(box->textCursor().position(), after.size());
    }

    // A paste or a drop of a copied page goes in as plain text, cut to the
    // bound like a plain paste: its plain text when it carries one, else the
    // words of its markup. No formatting of the page comes along, and deep
    // markup or thousands of images go in as quickly as their words would.
    void markupPasteGoesInAsPlainText_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("after");
        QString many;
        for (int i = 0; i < 5000; ++i)
            many += QStringLiteral("<b>ab</b><i>c</i>");
        // 100000 nested divs around two words; the expected text is just "deep news".
        const QString deep = QString("<div>").repeated(100000) + "deep <b>news</b>" + QString("</div>").repeated(100000);
        const QString images = QString("<img src=\"picture.png\">").repeated(50000) + "after the pictures";
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        const QString malayalam = QStringLiteral("\u0d32\u0d32");
        struct Page
        {
            const char *name;
            // A null plain string means the mime data carries only HTML, which forces the words to
            // be taken from the markup.
            QString plain; // none when null
            QString html;
            QString after;
        };
        const QList<Page> pages = {
            {"a long page, cut", {}, many, QString("abc").repeated(3334).left(10000)},
            {"words after a long style sheet", {},
             "<html><head><style>p { color: red; }" + QString("b { margin: 1px; }").repeated(5000)
                 + "</style></head><body><p>late &lt;news&gt;</p></body></html>",
             "late <news>"},
            {"paragraphs and entities, whole", {},
             "<p><b>News</b> &amp; <span style=\"color:red\">weather</span></p><p>at 9</p>", "News & weather\nat 9"},
            {"100,000 nested blocks", {}, deep, "deep news"},
            {"a megabyte of images", {}, images, "after the pictures"},
            {"breaks, numbered characters and a script", {},
             "<p>caf&eacute;<br>&#x4eca;&#26202;&#xFFFC;</p><script>show()</script><p>&bogus;</p>",
             "café\n今晚\n&bogus;"},
            {"formatting beside its plain text", "News at nine", "<b>News</b> at <i style=\"color:red\">nine</i>",
             "News at nine"},
            {"deep markup beside its plain text", "deep news", deep, "deep news"},
            {"images beside their plain text", "after the pictures", images, "after the pictures"},
            {"emoji past the bound", {}, "<p>a" + emoji.repeated(6000) + "</p>", "a" + emoji.repeated(4999)},
            {"emoji past the bound beside their plain text", "a" + emoji.repeated(6000),
             "<p>a" + emoji.repeated(6000) + "</p>", "a" + emoji.repeated(4999)},
            {"a letter without room for its accent", {}, QString(9999, 'a') + "e&#x301;", QString(9999, 'a')},
            {"emoji after Malayalam letters past the bound", {}, "<p>a" + malayalam + emoji.repeated(6000) + "</p>",
             "a" + malayalam + emoji.repeated(4998)},
            {"emoji after Malayalam letters past the bound beside their plain text", "a" + malayalam + emoji.repeated(6000),
             "<p>a" + malayalam + emoji.repeated(6000) + "</p>", "a" + malayalam + emoji.repeated(4998)},
            {"lines ending in CR LF beside their plain text", "a" + QString("x\r\n").repeated(4000),
             "<p>a" + QString("x<br>").repeated(4000) + "</p>", "a" + QString("x\n").repeated(4000)},
        };
        // Every page is tried both pasted and dropped, so both paths apply the same rules.
        for (const bool drop : {false, true})
            for (const Page &page : pages)
                QTest::addRow("%s, %s", drop ? "dropped" : "pasted", page.name)
                    << drop << page.plain << page.html << page.after;
    }
    void markupPasteGoesInAsPlainText()
    {
        QFETCH(bool, drop);
        QFETCH(QString, plain);
        QFETCH(QString, html);
        QFETCH(QString, after);
        FontSetWindows window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = childOf<QTextEdit>(&window, "fonttext_te");
        box->setFocus();
        auto markup = std::make_unique<QMimeData>();
        markup->setHtml(html);
        if (!plain.isNull())
            markup->setText(plain);
        // Guards the premise of each row, so an HTML-only row really lacks plain text.
        QCOMPARE(markup->hasText(), !plain.isNull());
        if (drop) {
            // A drop is delivered only to where the drag entered.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, markup.get(), Qt::LeftButton, Qt::NoModifier);
            // Sent to the viewport, the widget that receives drag and drop events for a QTextEdit.
            QApplication::sendEvent(box->viewport(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, markup.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box->viewport(), &event);
            QVERIFY(event.isAccepted());
        } else {
            // The clipboard takes ownership of the mime data, so the unique_ptr releases it here.
            QApplication::clipboard()->setMimeData(markup.release());
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QVERIFY(box->toPlainText() == after);
        QCOMPARE(box->textCursor().position(), after.size());
        // Walks every fragment to confirm that no bold, italic or colour from the page reached the
        // document.
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                QVERIFY(!format.hasProperty(QTextFormat::FontWeight) && !format.fontItalic());
                QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
            }
    }

    // The program font is only a substitution: the font dialog opens on the
    // family the font is really drawn with, so OK unchanged keeps the look.
    void fontDialogOpensOnTheDrawnFamily()
    {
        struct Restore
        {
            // Restores the application font, palette and style sheet that AppInit changes, so the
            // tests that run afterwards are unaffected.
            ~Restore()
            {
                QApplication::setFont(font);
                QApplication::setPalette(palette);
                qApp->setStyleSheet(QString());
            }
            QFont font = QApplication::font();
            QPalette palette = QApplication::palette();
        } restore;
        AppInit init;
        init.start(); // the program font, its substitution and the skin, as at a start
        // Set again after start(), so the window below reads and writes the temporary config.
        appPath = dir.path();
        const QFontInfo drawn(QApplication::font());
        // QFontInfo reports the family actually matched; if it equalled the requested family, the
        // test would prove nothing.
        QVERIFY(drawn.family() != QApplication::font().family());

        FontSetWindows window;
        window.show();
        childOf<QTextEdit>(&window, "fonttext_te")->setPlainText("News");
        QString offered;
        answerNextDialog([&offered](QDialog *d) { offered = static_cast<QFontDialog *>(d)->currentFont().family(); },
                         true);
        clickChild(&window, "setfont_btn");
        clickChild(&window, "addfont_btn");
        // The dialog opened on the drawn family, and OK kept it for the caption.
        QCOMPARE(offered, drawn.family());
        QCOMPARE(openCaptions().size(), 1);
        const QFontInfo caption(openCaptions().first()->font());
        QCOMPARE(caption.family(), drawn.family());
        QCOMPARE(caption.pointSize(), drawn.pointSize());
        QCOMPARE(caption.bold(), drawn.bold());
        QCOMPARE(caption.italic(), drawn.italic());
    }

    // A language switch keeps the typed text.
    void languageSwitchKeepsText()
    {
        FontSetWindows window;
        childOf<QTextEdit>(&window, "fonttext_te")->setPlainText(QStringLiteral("字幕 text"));
        ContextTranslator translator("FontSetWindows");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Installing a translator posts the language change, so QTRY polls until the button has
        // been retranslated.
        QTRY_COMPARE(childOf<QPushButton>(&window, "addfont_btn")->text(), QStringLiteral("<Add>"));
        // The retranslation must not reset the text the user typed.
        QCOMPARE(childOf<QTextEdit>(&window, "fonttext_te")->toPlainText(), QStringLiteral("字幕 text"));
        QCoreApplication::removeTranslator(&translator);
    }

    // ---- TimingConfig ----

    void timingDefaultsWithoutFile()
    {
        TimingSetWindows window;
        QCOMPARE(childOf<QComboBox>(&window, "model_cb")->currentIndex(), 0);
        QCOMPARE(childOf<QComboBox>(&window, "model_cb")->count(), 2);
        QCOMPARE(childOf<QSpinBox>(&window, "bhour_sb")->value(), 8);
        QCOMPARE(childOf<QSpinBox>(&window, "bminute_sb")->value(), 30);
        QCOMPARE(childOf<QSpinBox>(&window, "shour_sb")->value(), 18);
        QCOMPARE(childOf<QSpinBox>(&window, "smimute_sb")->value(), 0);
        // on_off_btn is a QCheckBox despite its name; unchecked is the default.
        QVERIFY(!childOf<QCheckBox>(&window, "on_off_btn")->isChecked());
    }

    // Every way of closing writes the group; the next start reads it back.
    void timingRoundTrip_data()
    {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("title button") << "close_pbtn";
        QTest::newRow("Close") << "close_btn";
        QTest::newRow("OK") << "starttime_btn";
    }
    void timingRoundTrip()
    {
        QFETCH(QString, closeBy);
        {
            TimingSetWindows window;
            window.show();
            childOf<QCheckBox>(&window, "on_off_btn")->setChecked(true);
            childOf<QComboBox>(&window, "model_cb")->setCurrentIndex(1);
            childOf<QSpinBox>(&window, "bhour_sb")->setValue(7);
            childOf<QSpinBox>(&window, "bminute_sb")->setValue(5);
            childOf<QSpinBox>(&window, "shour_sb")->setValue(22);
            childOf<QSpinBox>(&window, "smimute_sb")->setValue(45);
            // Each close path named in the row must write the group before the window hides.
            clickChild(&window, closeBy);
            QVERIFY(window.isHidden());
        }
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.beginGroup("TimingConfig");
        // Exactly six keys in the group.
        QCOMPARE(ini.childKeys().size(), 6);
        const Values expected{{"Model", 1},   {"StartHour", 7}, {"StartMin", 5},
                              {"EndHour", 22}, {"EndMin", 45},   {"Switch", 1}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(ini.value(it.key()).toInt(), it.value().toInt());

        TimingSetWindows again;
        QCOMPARE(childOf<QComboBox>(&again, "model_cb")->currentIndex(), 1);
        QCOMPARE(childOf<QSpinBox>(&again, "bhour_sb")->value(), 7);
        QCOMPARE(childOf<QSpinBox>(&again, "bminute_sb")->value(), 5);
        QCOMPARE(childOf<QSpinBox>(&again, "shour_sb")->value(), 22);
        QCOMPARE(childOf<QSpinBox>(&again, "smimute_sb")->value(), 45);
        QVERIFY(childOf<QCheckBox>(&again, "on_off_btn")->isChecked());
        QVERIFY(childOf<QWidget>(&again, "model_cb")->isEnabled());
        // Reading Switch as on does not start the schedule timer at construction.
        QCOMPARE(again.scheduleTimerId(), 0);
    }

    void timingStoredValues_data()
    {
        QTest::addColumn<Values>("stored");
        QTest::addColumn<QList<int>>("expected"); // model, on h, on m, off h, off m, switch
        // With no group, the built-in defaults are 08:30 to 18:00 with the switch off.
        QTest::newRow("other group only") << Values{{"Other/Key", 1}} << QList<int>{0, 8, 30, 18, 0, 0};
        // With the group present, missing keys read as 0.
        QTest::newRow("keys missing read as 0") << Values{{"TimingConfig/Switch", 1}}
                                                << QList<int>{0, 0, 0, 0, 0, 1};
        // Hours are kept within 0 to 23 and minutes within 0 to 59, an unknown model gives 0, and
        // Switch 2 leaves the box unchecked, unlike the font boxes, where any non-zero value
        // checks them.
        QTest::newRow("out of range")
            << Values{{"TimingConfig/Model", 5},    {"TimingConfig/StartHour", 30}, {"TimingConfig/StartMin", -4},
                      {"TimingConfig/EndHour", -1}, {"TimingConfig/EndMin", 75},    {"TimingConfig/Switch", 2}}
            << QList<int>{0, 23, 0, 0, 59, 0};
        QTest::newRow("negative repeat type") << Values{{"TimingConfig/Model", -1}, {"TimingConfig/Switch", 0}}
                                              << QList<int>{0, 0, 0, 0, 0, 0};
    }
    void timingStoredValues()
    {
        QFETCH(Values, stored);
        QFETCH(QList<int>, expected);
        writeIni(stored);
        TimingSetWindows window;
        // The values are read in the order the expected column uses: model, on time, off time,
        // switch.
        const QList<int> seen{childOf<QComboBox>(&window, "model_cb")->currentIndex(),
                              childOf<QSpinBox>(&window, "bhour_sb")->value(),
                              childOf<QSpinBox>(&window, "bminute_sb")->value(),
                              childOf<QSpinBox>(&window, "shour_sb")->value(),
                              childOf<QSpinBox>(&window, "smimute_sb")->value(),
                              childOf<QCheckBox>(&window, "on_off_btn")->isChecked() ? 1 : 0};
        QCOMPARE(seen, expected);
    }

    // A language switch keeps the repeat type.
    void timingLanguageSwitchKeepsRepeatType()
    {
        TimingSetWindows window;
        childOf<QComboBox>(&window, "model_cb")->setCurrentIndex(1);
        ContextTranslator translator("TimingSetWindows");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Retranslation refills the repeat-type list; the current index must stay at 1.
        QTRY_COMPARE(childOf<QComboBox>(&window, "model_cb")->itemText(1), QStringLiteral("<Once>"));
        QCOMPARE(childOf<QComboBox>(&window, "model_cb")->currentIndex(), 1);
        QCoreApplication::removeTranslator(&translator);
    }

private:
    QString iniPath() const { return dir.filePath("config.ini"); }
    // The QSettings is destroyed on return, which writes every value before the caller builds a
    // window.
    void writeIni(const Values &values)
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            ini.setValue(it.key(), it.value());
    }
    // The directory lives as long as the test object and is removed with it, together with
    // config.ini.
    QTemporaryDir dir;
};

QTEST_MAIN(TestMediaSettings)
#include "tst_mediasettings.moc"
