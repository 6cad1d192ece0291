// The caption settings window with long texts on one line: how long the
// window takes to show a stored text, and how long the text box takes to
// take a pasted one, as plain text and as markup only (what a copied web
// page can carry), for a range of lengths and three kinds of text. The
// stored texts go into a config.ini of its own temporary directory.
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
    return 0;
}
