/*
 * Drives MatrixProtocolWindows as an operator would: fill picks a type and three radio buttons and
 * types the texts, pushButton adds a record to protocolList, and pushButton_2 removes one. Each
 * add or removal is checked on three outputs: the list, the addMatrixProtocol or
 * deleteMatrixProtocol signal, and the prompts caught by PromptWatcher. Closing the window writes
 * the list to the MatrixProtocolConfig group as the protocollist array, and a new window reads it
 * back. So the settings tests write or read the ConfigDir around a window's life. The last test
 * installs a translator and checks that a half-filled form survives it.
 */
#include "matrixwindowtesting.h"
#include "promptwatcher.h"
#include "toolwindowcheck.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {
// One line per record. Save and load are formatted in a second template appended to the first, so
// each template stays within %1 to %9.
QString describe(const MATRIXPROTOCOLDATA &p)
{
    return QStringLiteral("format=%1 width=%2 single=%3 %4/%5 [%6][%7][%8][%9]")
        .arg(p.format)
        .arg(p.fieldWidth)
        .arg(p.single)
        .arg(p.type, p.model, p.protocol, p.joiner, p.end)
        + QStringLiteral(" [%1][%2]").arg(p.saveProtocol, p.loadProtocol);
}

// Compared as a list of lines, a mismatch shows which record differs.
QStringList describe(const QList<MATRIXPROTOCOLDATA> &list)
{
    QStringList out;
    for (const MATRIXPROTOCOLDATA &p : list)
        out << describe(p);
    return out;
}

// Texts left out default to empty, matching a field left blank.
MATRIXPROTOCOLDATA protocol(int format, int width, bool single, const QString &type, const QString &model,
                            const QString &command, const QString &joiner = QString(),
                            const QString &end = QString(), const QString &save = QString(),
                            const QString &load = QString())
{
    MATRIXPROTOCOLDATA p;
    p.format = format;
    p.fieldWidth = width;
    p.single = single;
    p.type = type;
    p.model = model;
    p.protocol = command;
    p.joiner = joiner;
    p.end = end;
    p.saveProtocol = save;
    p.loadProtocol = load;
    return p;
}

// Fills the form as an operator does: type, format, width, mode, then the texts.
struct Entry
{
    QString type;
    const char *format; // radio button of the format
    // Width radio: radioButton_3 (0~9) records fieldWidth 0 and radioButton_4 (00~99) records 1.
    // Format works the same way, with radioButton giving 0 (ASCII) and radioButton_2 giving 1
    // (HEX).
    const char *width;
    // Mode radio: radioButton_5 (Normal) records single as true, and radioButton_6 (Splicing)
    // records it as false.
    const char *mode;
    QString name;
    QString command;
    QString joiner;
    QString end;
    QString save;
    QString load;
};

void fill(MatrixProtocolWindows &w, const Entry &e)
{
    box(w, "comboBox")->setCurrentText(e.type);
    click(w, e.format);
    click(w, e.width);
    // The joiner and end fields are reached in Splicing mode, then the mode is chosen.
    click(w, "radioButton_6");
    // These texts are typed while the group is shown. Choosing Normal afterwards hides the group
    // but leaves the texts, and the first add row expects them recorded.
    retype(w, "lineEdit_5", e.joiner);
    retype(w, "lineEdit_6", e.end);
    click(w, e.mode);
    retype(w, "lineEdit", e.name);
    retype(w, "lineEdit_2", e.command);
    retype(w, "lineEdit_3", e.save);
    retype(w, "lineEdit_4", e.load);
}

// Tests that click or check visibility show the window first and wait until it is exposed.
void showAndExpose(QWidget &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}
} // namespace

Q_DECLARE_METATYPE(Entry)

class TestMatrixProtocolWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        config.reset(new ConfigDir);
        QVERIFY(config->isValid());
    }
    void cleanup() { config.reset(); }

    void formAtStart()
    {
        MatrixProtocolWindows w;
        QCOMPARE(items(box(w, "comboBox")), (QStringList{"VIDEO", "VGA", "DVI", "HDMI"}));
        QCOMPARE(box(w, "comboBox")->currentText(), QStringLiteral("VIDEO"));
        // The default choices are HEX, 00~99 and Normal; Normal is why the joiner group starts
        // hidden.
        for (const char *name : {"radioButton_2", "radioButton_5", "radioButton_4"})
            QVERIFY2(child<QRadioButton>(w, name)->isChecked(), name);
        for (const char *name : {"radioButton", "radioButton_6", "radioButton_3"})
            QVERIFY2(!child<QRadioButton>(w, name)->isChecked(), name);
        QVERIFY(child<QGroupBox>(w, "groupBox")->isHidden());
        // The placeholder uses a full-width colon, hence fromUtf8 rather than a plain literal.
        QCOMPARE(field(w, "lineEdit_2")->placeholderText(), QString::fromUtf8("eg：PW#idSW#inV#out"));
        QCOMPARE(field(w, "lineEdit_5")->placeholderText(), QStringLiteral("eg: &"));
        QCOMPARE(field(w, "lineEdit_5")->alignment(), Qt::AlignCenter);
        QCOMPARE(child<QLabel>(w, "label_5")->styleSheet(), QStringLiteral("color: red"));
        QVERIFY(w.protocolList.isEmpty());
        // Centred on the primary screen, without its offset.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The 463 by 436 size is halved with integer division. On a 1920x1080 screen the window
        // sits at (960-231, 540-218) = (729, 322), whatever the screen's own x and y.
        QCOMPARE(w.pos(), QPoint(screen.width() / 2 - 463 / 2, screen.height() / 2 - 436 / 2));
    }

    void pairsAreExclusiveAndSplicingShowsItsTexts()
    {
        MatrixProtocolWindows w;
        showAndExpose(w);
        // There are three exclusive pairs: radioButton/radioButton_2, radioButton_3/radioButton_4
        // and radioButton_5/radioButton_6. A click in one pair leaves the others as they were.
        click(w, "radioButton");
        QVERIFY(child<QRadioButton>(w, "radioButton")->isChecked());
        QVERIFY(!child<QRadioButton>(w, "radioButton_2")->isChecked());
        // The pairs do not touch each other.
        QVERIFY(child<QRadioButton>(w, "radioButton_4")->isChecked());
        QVERIFY(child<QRadioButton>(w, "radioButton_5")->isChecked());
        click(w, "radioButton_3");
        QVERIFY(!child<QRadioButton>(w, "radioButton_4")->isChecked());
        QVERIFY(child<QRadioButton>(w, "radioButton")->isChecked());

        // Splicing shows the joiner group and Normal hides it again.
        click(w, "radioButton_6");
        QVERIFY(child<QGroupBox>(w, "groupBox")->isVisible());
        QVERIFY(!child<QRadioButton>(w, "radioButton_5")->isChecked());
        click(w, "radioButton_5");
        QVERIFY(child<QGroupBox>(w, "groupBox")->isHidden());
    }

    void add_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QStringList>("added"); // the records, described; empty for none
        // HEX, 00~99 and Normal give format 1, width 1 and single true.
        QTest::newRow("HEX, 00~99, Normal keeps the joiner typed before")
            << Entry{"HDMI", "radioButton_2", "radioButton_4", "radioButton_5", "HDMIXXX", "PW#idSW#inV#out",
                     "&", ".", "#idSAVE#index", "#idCALL#index"}
            << QStringList{describe(protocol(1, 1, true, "HDMI", "HDMIXXX", "PW#idSW#inV#out", "&", ".",
                                             "#idSAVE#index", "#idCALL#index"))};
        // Spaces at either end of the name and the command are kept as typed.
        QTest::newRow("ASCII, 0~9, Splicing, texts as typed")
            << Entry{"DVI", "radioButton", "radioButton_3", "radioButton_6", " My DVI ", "*#in V#out%d ", ",",
                     "!", "", ""}
            << QStringList{describe(protocol(0, 0, false, "DVI", " My DVI ", "*#in V#out%d ", ",", "!"))};
        // A blank protocol or a blank name adds nothing, sends no signal and shows no prompt, even
        // when save and load are typed.
        QTest::newRow("no protocol: nothing")
            << Entry{"VGA", "radioButton_2", "radioButton_4", "radioButton_5", "MyVga", "", "", "", "S", "L"}
            << QStringList{};
        QTest::newRow("no name: nothing")
            << Entry{"VGA", "radioButton_2", "radioButton_4", "radioButton_5", "", "P", "", "", "", ""}
            << QStringList{};
    }
    void add()
    {
        QFETCH(Entry, entry);
        QFETCH(QStringList, added);
        MatrixProtocolWindows w;
        showAndExpose(w);
        fill(w, entry);
        // The spy starts after fill, so only the Add click is counted.
        QSignalSpy signalled(&w, &MatrixProtocolWindows::addMatrixProtocol);
        PromptWatcher prompts;
        click(w, "pushButton");
        QCOMPARE(describe(w.protocolList), added);
        if (added.isEmpty()) {
            QCOMPARE(signalled.count(), 0);
            QVERIFY(prompts.messages.isEmpty());
            return;
        }
        QCOMPARE(signalled.count(), 1);
        // The signal carries exactly two arguments, the type and the name.
        QCOMPARE(signalled.at(0), (QVariantList{entry.type, entry.name}));
        QCOMPARE(prompts.titles, QStringList{"Prompt"});
        QCOMPARE(prompts.messages, QStringList{"successfully added!"});
        // The form is not cleared.
        QCOMPARE(field(w, "lineEdit")->text(), entry.name);
    }

    void duplicatesAndRemoval()
    {
        MatrixProtocolWindows w;
        showAndExpose(w);
        QSignalSpy addedSignals(&w, &MatrixProtocolWindows::addMatrixProtocol);
        QSignalSpy removedSignals(&w, &MatrixProtocolWindows::deleteMatrixProtocol);
        PromptWatcher prompts;
        // Two adds under the same type and name are both kept, giving two records.
        fill(w, {"HDMI", "radioButton_2", "radioButton_4", "radioButton_5", "TK", "first", "", "", "", ""});
        click(w, "pushButton");
        retype(w, "lineEdit_2", "second");
        click(w, "pushButton");
        QCOMPARE(w.protocolList.size(), 2);
        QCOMPARE(addedSignals.count(), 2);

        // The same name under another type, and no name at all, remove nothing.
        box(w, "comboBox")->setCurrentText("DVI");
        click(w, "pushButton_2");
        retype(w, "lineEdit", "");
        click(w, "pushButton_2");
        box(w, "comboBox")->setCurrentText("HDMI");
        retype(w, "lineEdit", "tk");
        click(w, "pushButton_2");
        QCOMPARE(w.protocolList.size(), 2);
        QCOMPARE(removedSignals.count(), 0);

        // One Remove takes out the first of the two.
        retype(w, "lineEdit", "TK");
        click(w, "pushButton_2");
        QCOMPARE(w.protocolList.size(), 1);
        QCOMPARE(w.protocolList.at(0).protocol, QStringLiteral("second"));
        QCOMPARE(removedSignals.count(), 1);
        QCOMPARE(removedSignals.at(0), (QVariantList{"HDMI", "TK"}));
        // Failed removals raise no prompt, so there are three prompts for two adds and one
        // removal.
        QCOMPARE(prompts.titles, repeated("Prompt", 3));
        QCOMPARE(prompts.messages,
                 (QStringList{"successfully added!", "successfully added!", "successfully delete!"}));
    }

    // The list survives closing the window and a restart, in list order.
    void settingsRoundTrip()
    {
        // The DVI "gone" record is added and removed before closing, so three records are kept.
        // VIDEO combines ASCII with 00~99 and Splicing; VGA uses ASCII, 0~9 and Normal.
        const QList<MATRIXPROTOCOLDATA> expected{
            protocol(1, 1, true, "HDMI", "H1", "AA#in#outBB", "&", ".", "#idSAVE#index", "#idCALL#index"),
            protocol(0, 1, false, "VIDEO", QString::fromUtf8("视频"), "*#in,#out!", ",", "!"),
            protocol(0, 0, true, "VGA", "V1", "V#in"),
        };
        {
            // Declared in an inner scope so the window is destroyed before the file is read.
            MatrixProtocolWindows w;
            showAndExpose(w);
            PromptWatcher prompts;
            fill(w, {"HDMI", "radioButton_2", "radioButton_4", "radioButton_5", "H1", "AA#in#outBB", "&", ".",
                     "#idSAVE#index", "#idCALL#index"});
            click(w, "pushButton");
            fill(w, {"DVI", "radioButton", "radioButton_3", "radioButton_5", "gone", "x", "", "", "", ""});
            click(w, "pushButton");
            fill(w, {"VIDEO", "radioButton", "radioButton_4", "radioButton_6", QString::fromUtf8("视频"),
                     "*#in,#out!", ",", "!", "", ""});
            click(w, "pushButton");
            fill(w, {"VGA", "radioButton", "radioButton_3", "radioButton_5", "V1", "V#in", "", "", "", ""});
            click(w, "pushButton");
            box(w, "comboBox")->setCurrentText("DVI");
            retype(w, "lineEdit", "gone");
            click(w, "pushButton_2");
            click(w, "close_pbtn");
            QVERIFY(w.isHidden());
        }
        const auto file = config->read();
        file->beginGroup("MatrixProtocolConfig");
        // Keys are stored from 1, but setArrayIndex counts from 0, so index 1 is the second
        // record, VIDEO.
        QCOMPARE(file->beginReadArray("protocollist"), 3);
        file->setArrayIndex(1);
        QCOMPARE(file->value("type").toString(), QStringLiteral("VIDEO"));
        // single is stored as the text "false", not as a number.
        QCOMPARE(file->value("single").toString(), QStringLiteral("false"));
        QCOMPARE(file->value("fieldWidth").toInt(), 1);
        file->endArray();
        // Renumbered after the removal: no fourth element is left behind.
        QVERIFY(!file->contains("protocollist/4/type"));

        MatrixProtocolWindows again;
        QCOMPARE(describe(again.protocolList), describe(expected));
    }

    void storedValues_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("no group") << QByteArray("[MatrixConfig]\nVideoId=01\n") << QStringList{};
        QTest::newRow("empty array") << QByteArray("[MatrixProtocolConfig]\nprotocollist\\size=0\n")
                                     << QStringList{};
        // A format of "abc" reads as 0, and absent keys give false and empty texts.
        QTest::newRow("missing keys read as 0, false, empty")
            << QByteArray("[MatrixProtocolConfig]\nprotocollist\\1\\model=M\nprotocollist\\1\\format=abc\n"
                          "protocollist\\size=1\n")
            << QStringList{describe(protocol(0, 0, false, "", "M", ""))};
        // Records are read only up to the stored size, so B at element 2 is ignored when the size
        // is 1.
        QTest::newRow("only the stored size is read")
            << QByteArray("[MatrixProtocolConfig]\nprotocollist\\1\\model=A\nprotocollist\\2\\model=B\n"
                          "protocollist\\size=1\n")
            << QStringList{describe(protocol(0, 0, false, "", "A", ""))};
        // The stored size is the number of records, read up to the 255 kept.
        const auto emptyRecords = [](int count) {
            QStringList records;
            for (int i = 0; i < count; ++i)
                records << describe(protocol(0, 0, false, "", "", ""));
            return records;
        };
        // These 253 empty records pad the two stored ones up to 255.
        const QStringList empty = emptyRecords(253);
        QTest::newRow("a size past the stored elements reads 255 records")
            << QByteArray("[MatrixProtocolConfig]\nprotocollist\\1\\model=A\nprotocollist\\2\\model=B\n"
                          "protocollist\\size=2000000000\n")
            << QStringList{describe(protocol(0, 0, false, "", "A", "")), describe(protocol(0, 0, false, "", "B", ""))}
                   + empty;
        // A size that is not a number reads as no records.
        QTest::newRow("size junk") << QByteArray("[MatrixProtocolConfig]\nprotocollist\\1\\model=A\nprotocollist\\size=x\n")
                                   << QStringList{};
        // An element past 255 is never reached, so all 255 records read empty.
        QTest::newRow("one element at a size of 2000000000")
            << QByteArray("[MatrixProtocolConfig]\nprotocollist\\2000000000\\model=Z\nprotocollist\\size=2000000000\n")
            << emptyRecords(255);
        // 4294967297 is 2^32 + 1; cut to 32 bits it would be 1. The expected list instead has 255
        // records: A with its format at the int maximum, then 253 empty ones, then one more.
        QTest::newRow("a size of 4294967297 is no 1")
            << QByteArray("[MatrixProtocolConfig]\nprotocollist\\1\\model=A\nprotocollist\\1\\format=4294967297\n"
                          "protocollist\\size=4294967297\n")
            << QStringList{describe(protocol(std::numeric_limits<int>::max(), 0, false, "", "A", ""))} + empty
                   + QStringList{describe(protocol(0, 0, false, "", "", ""))};
        QByteArray many("[MatrixProtocolConfig]\n");
        QStringList kept;
        // 300 elements are stored, but only M1 to M255 are expected.
        for (int i = 1; i <= 300; ++i) {
            many += QByteArray("protocollist\\") + QByteArray::number(i) + "\\model=M" + QByteArray::number(i) + "\n";
            if (i <= 255)
                kept << describe(protocol(0, 0, false, "", QStringLiteral("M%1").arg(i), ""));
        }
        many += "protocollist\\size=300\n";
        QTest::newRow("300 protocols: the first 255 are kept") << many << kept;
    }
    void storedValues()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, list);
        config->write(ini);
        MatrixProtocolWindows w;
        QCOMPARE(describe(w.protocolList), list);
        // Closing writes the group back, an empty array included.
        w.close();
        const auto file = config->read();
        file->beginGroup("MatrixProtocolConfig");
        QVERIFY(file->contains("protocollist/size"));
        // The written size is the number of records kept, for example 255 for the 300-element row,
        // not the size that was read.
        QCOMPARE(file->beginReadArray("protocollist"), list.size());
        file->endArray();
    }

    // A definition half typed before a language switch keeps its type and texts.
    void languageChangeKeepsTheForm()
    {
        MatrixProtocolWindows w;
        showAndExpose(w);
        fill(w, {"DVI", "radioButton", "radioButton_3", "radioButton_6", "N", "P", "J", "E", "S", "L"});
        ContextTranslator translator("MatrixProtocolWindows");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // installTranslator posts a LanguageChange event; delivering it now lets the window
        // retranslate before the checks.
        QCoreApplication::sendPostedEvents();
        // The expected strings show each translated text wrapped in angle brackets.
        QCOMPARE(child<QLabel>(w, "label_title_2")->text(), QStringLiteral("<Add Protocol>"));
        QCOMPARE(child<QPushButton>(w, "pushButton_2")->text(), QStringLiteral("<Remove>"));
        // Type names stay untranslated, and the chosen type stays selected.
        QCOMPARE(items(box(w, "comboBox")), (QStringList{"VIDEO", "VGA", "DVI", "HDMI"}));
        QCOMPARE(box(w, "comboBox")->currentText(), QStringLiteral("DVI"));
        QCOMPARE(field(w, "lineEdit_2")->placeholderText(), QString::fromUtf8("eg：PW#idSW#inV#out"));
        QStringList typed;
        for (const char *name : {"lineEdit", "lineEdit_2", "lineEdit_5", "lineEdit_6", "lineEdit_3", "lineEdit_4"})
            typed << field(w, name)->text();
        QCOMPARE(typed, (QStringList{"N", "P", "J", "E", "S", "L"}));
        QVERIFY(child<QRadioButton>(w, "radioButton_6")->isChecked());
        QVERIFY(child<QGroupBox>(w, "groupBox")->isVisible());

        PromptWatcher prompts;
        click(w, "pushButton");
        // Prompts shown after the switch use the translated title and message.
        QCOMPARE(prompts.titles, QStringList{"<Prompt>"});
        QCOMPARE(prompts.messages, QStringList{"<successfully added!>"});
        // Removed so that later tests in the same process see untranslated texts.
        QCoreApplication::removeTranslator(&translator);
    }

private:
    // Reset in cleanup, so each test ends with its ConfigDir gone.
    std::unique_ptr<ConfigDir> config;
};

QTEST_MAIN(TestMatrixProtocolWindow)
#include "tst_matrix_protocolwindow.moc"
