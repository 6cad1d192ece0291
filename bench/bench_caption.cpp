// The caption settings window with long texts on one line: how long the
// window takes to show a stored text, and how long the text box takes to
// take a pasted one, as plain text and as markup only (what a copied web
// page can carry), for a range of lengths and three kinds of text. The
// stored texts go into a config.ini of its own temporary directory.
// Then pages of 5 MB pasted as markup only: deep markup, image tags and an
// ordinary page, each against a plain paste of the text it leaves.
// Run offscreen on an idle machine; see the README.

#include "appinit.h"
#include "fontsetwindows.h"
#include "globalobject.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>

#include <algorithm>

namespace {
double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// One line of the given length: letters without a break, words, or Chinese.
QString lineOf(const QString &kind, int length)
{
    const QString unit = kind == "letters" ? QStringLiteral("abcdefgh")
                         : kind == "words" ? QStringLiteral("news at ")
                                           : QStringLiteral("今晚新闻字幕滚动");
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

// The same text as a page: every eight characters in a bold span.
QString markupOf(const QString &text)
{
    QString html = QStringLiteral("<html><body><p>");
    html.reserve(text.size() * 3);
    for (int i = 0; i < text.size(); i += 8)
        html += QStringLiteral("<b>") + text.mid(i, 8).toHtmlEscaped() + QStringLiteral("</b>");
    return html + QStringLiteral("</p></body></html>");
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

constexpr int pageSize = 5 * 1024 * 1024;

// Markup repeated to 5 MB around the words.
QString pageOf(const QString &before, const QString &words, const QString &after)
{
    const int count = qMax(1, (pageSize - words.size()) / qMax(1, before.size() + after.size()));
    return before.repeated(count) + words + after.repeated(count);
}

// Paragraphs of a news page, with links, emphasis and entities, to 5 MB.
QString ordinaryPage()
{
    const QString paragraph = QStringLiteral(
        "<p class=\"story\">The <a href=\"https://example.org/news?id=1&amp;p=2\">evening news</a> at "
        "<b>nine</b> &ndash; weather, <i>sport</i> &amp; the caf&eacute; report.<br>\n"
        "<span style=\"color:#333\">今晚新闻字幕滚动</span></p>\n");
    return QStringLiteral("<html><head><title>News</title><style>p { margin: 0 }</style></head><body>")
           + paragraph.repeated(pageSize / paragraph.toUtf8().size()) + QStringLiteral("</body></html>");
}

// How long the box takes to take the clipboard's contents and show them.
double pasteTime(QWidget *window, QTextEdit *box, QMimeData *contents)
{
    box->clear();
    QApplication::clipboard()->setMimeData(contents);
    QElapsedTimer t;
    t.start();
    box->paste();
    window->grab();
    return msSince(t);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The offscreen platform's notes would break up the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTextStream out(stdout);
    QTemporaryDir dir;
    AppInit init;
    init.start();
    appPath = dir.path();

    QList<int> lengths;
    for (int i = 1; i < argc; ++i)
        lengths << QString::fromLatin1(argv[i]).toInt();
    if (lengths.isEmpty())
        lengths = {2000, 5000, 10000, 20000, 50000};
    out << "characters  kind     open (ms)  paste (ms)  markup paste (ms)  markup (KB)  kept\n";
    for (const QString kind : {"letters", "words", "chinese"}) {
        for (int length : lengths) {
            const QString text = lineOf(kind, length);
            QList<double> opens;
            QList<double> pastes;
            QList<double> markupPastes;
            const QString markup = markupOf(text);
            int kept = 0;
            for (int run = 0; run < 3; ++run) {
                // Written as the console writes it, then copied into place,
                // so that the window reads it from the disk and not from the
                // settings cache of this process.
                {
                    QSettings source(dir.filePath("source.ini"), QSettings::IniFormat);
                    source.setValue("FontSetting/Text", text);
                }
                QFile::remove(dir.filePath("config.ini"));
                QFile::copy(dir.filePath("source.ini"), dir.filePath("config.ini"));
                QElapsedTimer t;
                t.start();
                {
                    FontSetWindows window;
                    window.show();
                    (void)QTest::qWaitForWindowExposed(&window);
                    window.grab();
                    opens << msSince(t);
                }

                QFile::remove(dir.filePath("config.ini"));
                FontSetWindows window;
                window.show();
                (void)QTest::qWaitForWindowExposed(&window);
                auto *box = window.findChild<QTextEdit *>("fonttext_te");
                box->setFocus();
                QApplication::clipboard()->setText(text);
                t.start();
                box->paste();
                window.grab();
                pastes << msSince(t);
                kept = box->toPlainText().size();

                box->clear();
                auto *page = new QMimeData;
                page->setHtml(markup);
                QApplication::clipboard()->setMimeData(page);
                t.start();
                box->paste();
                window.grab();
                markupPastes << msSince(t);
            }
            out << qSetFieldWidth(10) << length << qSetFieldWidth(0) << "  " << qSetFieldWidth(7) << Qt::left << kind
                << qSetFieldWidth(0) << "  " << Qt::right << qSetFieldWidth(9) << QString::number(medianOf(opens), 'f', 1)
                << qSetFieldWidth(0) << "  " << qSetFieldWidth(10) << QString::number(medianOf(pastes), 'f', 1)
                << qSetFieldWidth(0) << "  " << qSetFieldWidth(17) << QString::number(medianOf(markupPastes), 'f', 1)
                << qSetFieldWidth(0) << "  " << qSetFieldWidth(11) << markup.toUtf8().size() / 1024
                << qSetFieldWidth(0) << "  " << kept << "\n";
            out.flush();
        }
    }
    QFile::remove(dir.filePath("config.ini"));

    out << "\npage (5 MB)    markup (KB)  kept  plain paste (ms)  markup paste (ms)\n";
    const QString words = lineOf("words", 2000);
    const QList<std::pair<QString, QString>> pages = {
        {"nested blocks", pageOf("<div>", words, "</div>")},
        {"image tags", pageOf("<img src=\"picture.png\">", words, QString())},
        {"ordinary page", ordinaryPage()},
    };
    FontSetWindows window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    auto *box = window.findChild<QTextEdit *>("fonttext_te");
    box->setFocus();
    for (const auto &page : pages) {
        QList<double> plainPastes;
        QList<double> markupPastes;
        QString kept;
        for (int run = 0; run < 3; ++run) {
            auto *markup = new QMimeData;
            markup->setHtml(page.second);
            markupPastes << pasteTime(&window, box, markup);
            kept = box->toPlainText();
            auto *plain = new QMimeData;
            plain->setText(kept);
            plainPastes << pasteTime(&window, box, plain);
        }
        out << qSetFieldWidth(13) << Qt::left << page.first << qSetFieldWidth(0) << "  " << Qt::right
            << qSetFieldWidth(11) << page.second.toUtf8().size() / 1024 << qSetFieldWidth(0) << "  "
            << qSetFieldWidth(4) << kept.size() << qSetFieldWidth(0) << "  " << qSetFieldWidth(16)
            << QString::number(medianOf(plainPastes), 'f', 1) << qSetFieldWidth(0) << "  " << qSetFieldWidth(17)
            << QString::number(medianOf(markupPastes), 'f', 1) << qSetFieldWidth(0) << "\n";
        out.flush();
    }
    return 0;
}
