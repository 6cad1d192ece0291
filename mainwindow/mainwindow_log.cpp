#include "tq5500_windows.h"

#include "logline.h"
#include "ui_tq5500_windows.h"

#include <QTextCursor>

void TQ5500_Windows::updateTextEditContent(const QString &command, bool result, bool matrix)
{
    appendLogLine(logLine(command, result, matrix));
}

void TQ5500_Windows::reportUnsentFrames(int count)
{
    appendLogLine(tr("The link was lost: the remaining %1 commands were not sent").arg(count));
}

// A command the console would not build: the operator sees why nothing went out.
void TQ5500_Windows::showRefusal(const QString &reason)
{
    appendLogLine(tr("Not sent: ") + reason);
}

// One press (or one tour run, through shownThisTour) shows each distinct
// reason once: a refused input is the same refusal for every output.
void TQ5500_Windows::showRefusals(const QStringList &reasons, QSet<QString> *shownThisTour)
{
    QSet<QString> shownThisPress;
    QSet<QString> &shown = shownThisTour ? *shownThisTour : shownThisPress;
    for (const QString &reason : reasons) {
        if (shown.contains(reason))
            continue;
        shown.insert(reason);
        showRefusal(reason);
    }
}

void TQ5500_Windows::appendLogLine(const QString &line)
{
    // Inserted as plain text: a frame text is never markup.
    QTextCursor cursor(ui->com_textedit->document());
    cursor.movePosition(QTextCursor::End);
    if (!ui->com_textedit->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    // Scrolling lays the text out; a hidden pane is not laid out for every line.
    if (ui->com_textedit->isVisible())
        ui->com_textedit->ensureCursorVisible();
}
