#include "boundedtextedit.h"

#include "configfile.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>

namespace {
// The words of a copied page, enough of them to fill room characters. A long
// page is read in growing pieces, each cut just before a tag, so that a few
// thousand characters do not cost the parsing of a whole megabyte of markup.
// Past the words kept, a margin absorbs what a cut can change at the tail of
// a piece (a space collapsed, an entity cut short).
QString plainTextOfPage(const QString &html, int room)
{
    constexpr int margin = 64;
    int end = qMax(4096, 4 * room);
    while (end < html.size()) {
        const int tag = html.lastIndexOf(QLatin1Char('<'), end);
        const QString plain = QTextDocumentFragment::fromHtml(html.left(tag > 0 ? tag : end)).toPlainText();
        if (plain.size() > room + margin)
            return plain;
        end = end > html.size() / 2 ? html.size() : 2 * end;
    }
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}
} // namespace

BoundedTextEdit::BoundedTextEdit(QWidget *parent) : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, &BoundedTextEdit::cutExcess);
}

void BoundedTextEdit::setMaximumLength(int length)
{
    limit = qMax(0, length);
    cutExcess();
}

// Characters as the plain text counts them; a paragraph break is one.
int BoundedTextEdit::length() const
{
    return document()->characterCount() - 1;
}

void BoundedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    const int room = limit - (length() - (cursor.selectionEnd() - cursor.selectionStart()));
    QString text;
    if (source->hasText()) {
        text = source->text();
        if (text.size() <= room) {
            QTextEdit::insertFromMimeData(source);
            return;
        }
    } else if (source->hasHtml()) {
        // A page copied without its plain text: its words go in, its markup
        // does not, and they are cut before they are laid out.
        text = plainTextOfPage(source->html(), qMax(0, room));
    } else {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    cursor.insertText(boundedText(text, qMax(0, room)));
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Typing, input methods and rich pastes: what went in past the bound, just
// before the cursor, is taken out again.
void BoundedTextEdit::cutExcess()
{
    const int excess = length() - limit;
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    const int end = cursor.position() >= excess ? cursor.position() : length();
    cursor.setPosition(end - excess);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
