#ifndef WINDOWPATTERN_H
#define WINDOWPATTERN_H

#include <Qt>

class QAbstractButton;
class QWidget;

// Makes a top-level window frameless with the given extra hints. A window
// that has no native window yet only has its flags stored: setWindowFlags
// would reparent it, and under the application style sheet that polishes its
// whole tree of widgets again, a large share of the start. The flags are the
// same either way.
void setFramelessWindowFlags(QWidget *window, Qt::WindowFlags hints = {});

// The set-up every tool window shares: frameless, draggable through the
// application filter, closing without quitting, and a title-bar close button.
void setUpToolWindow(QWidget *window, QAbstractButton *closeButton);

#endif // WINDOWPATTERN_H
