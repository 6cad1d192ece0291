#ifndef PROMPT_H
#define PROMPT_H

#include <QString>

// Shows one MessageBox, modal and without parent, and returns once the
// operator has closed it. The caller translates title and message in its own
// context.
void showPrompt(const QString &title, const QString &message);

#endif // PROMPT_H
