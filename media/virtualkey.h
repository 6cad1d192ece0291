#ifndef VIRTUALKEY_H
#define VIRTUALKEY_H

#include <QString>

// One key of the media and remote panels: the control's object name, the
// command and data it sends and which units it addresses.
struct VirtualKey
{
    const char *control;
    const char *command;   // a command-table name
    const char *data;      // a command-table option name, or the key code itself
    bool dataIsCode;       // true: data goes into the frame as it stands
    int selector;          // 0: the selected units; 2: all units
};

// The command and data codes of a key, looked up in the command table.
QString virtualKeyCommand(const VirtualKey &key);
QString virtualKeyData(const VirtualKey &key);

// Builds the key's frame on the processor link and sends it with the 50 ms
// wait the tool windows use. Sends nothing when a code is empty or, for the
// selected units, when no unit is selected.
void sendVirtualKey(const VirtualKey &key);

#endif // VIRTUALKEY_H
