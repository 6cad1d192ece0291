/*
 * Fills one MessageBox with title and message, then blocks in exec().
 */
#include "prompt.h"

#include "messagebox.h"

void showPrompt(const QString &title, const QString &message)
{
    MessageBox box;
    box.setMessage(title, message);
    box.exec();
}
