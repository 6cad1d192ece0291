#ifndef WINDOWPATTERN_H
#define WINDOWPATTERN_H

class QAbstractButton;
class QWidget;

// The set-up every tool window shares: frameless, draggable through the
// application filter, closing without quitting, and a title-bar close button.
void setUpToolWindow(QWidget *window, QAbstractButton *closeButton);

#endif // WINDOWPATTERN_H
