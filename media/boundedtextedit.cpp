#include "boundedtextedit.h"

#include "charactercut.h"
#include "markuptext.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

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
        // A copied page's plain text, when it brings one, rather than its
        // markup: the caption is plain text, and the toolkit would lay the
        // whole page out, images and deep markup included.
        text = cutToWholeCharactersOfABox(source->text(), qMax(0, room));
    } else if (source->hasHtml()) {
        // A page copied without its plain text: its words go in, its markup
        // does not, read in one pass and cut before they are laid out. The
        // toolkit's own reading of a page lays it all out first, which takes
        // minutes for deep markup.
        text = plainTextOfPage(source->html(), qMax(0, room));
    } else {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Typing, input methods and pastes of other kinds: what went in past the bound, just
// before the cursor, is taken out again.
void BoundedTextEdit::cutExcess()
{
    const int grown = length() - knownLength;
    knownLength = length();
    const int excess = length() - limit;
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    const int end = cursor.position() >= excess ? cursor.position() : length();
    // The cut keeps whole characters. One that began before what went in
    // keeps what it had: an accent typed after the last letter of a full box
    // goes, and the letter stays.
    const int wentInAt = grown >= excess ? qMax(0, end - grown) : 0;
    const int wholeUpTo = cutToWholeCharacters(toPlainText(), end - excess).size();
    cursor.setPosition(qMax(wholeUpTo, wentInAt));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    knownLength = length();
}
