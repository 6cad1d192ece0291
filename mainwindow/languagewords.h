#ifndef LANGUAGEWORDS_H
#define LANGUAGEWORDS_H

// The fixed words of the shared texts (account type, link state) in each
// language; they are chosen by language index, not taken from a catalogue.
struct LanguageWords
{
    const char *user;
    const char *administrator;
    const char *opened;
    const char *closed;
};

// 0 Simplified Chinese, 1 Traditional Chinese, 2 English; null for any other index.
const LanguageWords *wordsOf(int languageIndex);

#endif // LANGUAGEWORDS_H
