#ifndef BEFOREWINDOWS_H
#define BEFOREWINDOWS_H

// What a start does after AppInit::start and before it builds the main window.
// The saved language and skin are put in force first, so that every window is
// built in them: installed after the windows, the translators make each of
// the 20 windows translate its form once more, and a style sheet set then
// polishes every widget again. The serial port scan begins on a worker thread
// meanwhile, for the port window to collect.
void prepareBeforeWindows();

// The shared words and the translators of a saved language index: 0
// Simplified, 1 Traditional Chinese; any other index leaves English.
void installSavedLanguage(int languageIndex);

// True once, for the main window the start builds next, when
// prepareBeforeWindows installed this language already: the windows were built
// in it and need no second translation.
bool claimLanguageInstalledBeforeWindows(int languageIndex);

#endif // BEFOREWINDOWS_H
