#include "tq5500_windows.h"

#include "logline.h"
#include "ui_tq5500_windows.h"

#include <QTextCursor>

void TQ5500_Windows::updateTextEditContent(const QString &command, bool result, bool matrix)
{
    // Inserted as plain text: a frame text is never markup.
    QTextCursor cursor(ui->com_textedit->document());
    cursor.movePosition(QTextCursor::End);
    if (!ui->com_textedit->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(logLine(command, result, matrix));
    ui->com_textedit->ensureCursorVisible();
}
