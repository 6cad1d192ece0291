/*
 * Holds the fixed words for each language in a table whose row order is the index that wordsOf
 * checks.
 */
#include "languagewords.h"

namespace {
const LanguageWords languageWords[] = {
    {"用户", "管理员", "开启", "关闭"},
    {"用戶", "管理員", "開啟", "關閉"},
    {"User", "Administrator", "Opened", "Closed"},
};
} // namespace

const LanguageWords *wordsOf(int languageIndex)
{
    return languageIndex >= 0 && languageIndex <= 2 ? &languageWords[languageIndex] : nullptr;
}
