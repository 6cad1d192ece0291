#include "boundedtextedit.h"

#include "configfile.h"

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
    QTextCursor cursor = textCursor();
    const int room = limit - (length() - (cursor.selectionEnd() - cursor.selectionStart()));
    if (!isReadOnly() && source->hasText() && source->text().size() > room) {
        cursor.insertText(boundedText(source->text(), qMax(0, room)));
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    QTextEdit::insertFromMimeData(source);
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
