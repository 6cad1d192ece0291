#ifndef PICTUREFRAMES_H
#define PICTUREFRAMES_H

#include <QList>
#include <QString>

// One frame of a picture button: a command name and an option name, both
// looked up in the command table when the button is clicked.
struct NamedFrame
{
    const char *command;
    const char *option;
};

// The frames of a picture-window button, in sending order, by its object
// name; empty for a name that is not one of those buttons. The colour page's
// "Adjustment" button is not here: its data are the spin-box values.
QList<NamedFrame> pictureButtonFrames(const QString &buttonName);

#endif // PICTUREFRAMES_H
