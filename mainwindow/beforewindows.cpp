/*
 * Puts the saved skin and language in force before the main window exists and starts the port
 * scan. It records the language index it installed, so that claimLanguageInstalledBeforeWindows
 * can tell the main window to skip a second translation.
 */
#include "beforewindows.h"

#include "configfile.h"
#include "globalobject.h"
#include "languagewords.h"
#include "portscan.h"

namespace {
// The language index prepareBeforeWindows installed and no main window claimed yet.
int languageBeforeWindows = -1;
} // namespace

void prepareBeforeWindows()
{
    // The scan starts before the settings are read, so it runs even when the settings group cannot
    // be opened.
    startPortScan();
    const auto settings = openConfigGroupForReading(QStringLiteral("MainSetting"));
    if (!settings)
        return;
    const int language = storedNumber(settings->value(QStringLiteral("Language")));
    const int skin = storedNumber(settings->value(QStringLiteral("Skin")));
    // AppInit::start applied the blue skin; any other value loads none.
    if (skin == 1)
        GlobalObject::loadSkin(QString::fromLatin1(blackSkinPath));
    installSavedLanguage(language);
    if (language == 0 || language == 1)
        languageBeforeWindows = language;
}

void installSavedLanguage(int languageIndex)
{
    if (languageIndex != 0 && languageIndex != 1)
        return;
    const LanguageWords *words = wordsOf(languageIndex);
    portStatusText = QString::fromUtf8(words->closed);
    userTypeText = QString::fromUtf8(words->user);
    if (languageIndex == 0)
        GlobalObject::setSimplifiedChinese();
    else
        GlobalObject::setTraditionalChinese();
}

bool claimLanguageInstalledBeforeWindows(int languageIndex)
{
    // Claiming clears the record on every call, so any later claim, even for the same index,
    // returns false and translates normally.
    const bool installed = languageBeforeWindows >= 0 && languageIndex == languageBeforeWindows;
    languageBeforeWindows = -1;
    return installed;
}
