/*
 * Turns HTML character references into code points. Named entities come from two tables that are
 * merged on first use into one sorted NameIndex: Latin-1 names, which get their code points from
 * their position, and the other names, which list their code points explicitly. Numbered
 * references pass through unchanged except for 128 to 159, which are looked up in the Windows-1252
 * table, and for numbers no character can have, which become U+FFFD.
 */
#include "markupentities.h"

#include "nameindex.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {
// NameIndex sorts and searches entries by the name member with strcmp.
struct Entity
{
    const char *name;
    char32_t character;
};

// The named entities of HTML 4 (those the toolkit's own rich text knows),
// with &apos; and the upper-case spellings of the four markup characters.
// The Latin-1 ones follow the code points from U+00A0 on, so they are listed
// by name only.
const char *const latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// The order here does not matter because the index sorts the entries. Lookup is case-sensitive, so
// only the spellings listed match: "AMP" is an entity but "Amp" is not.
const Entity otherEntities[] = {
    {"quot", 0x22},      {"QUOT", 0x22},     {"amp", 0x26},      {"AMP", 0x26},      {"apos", 0x27},
    {"lt", 0x3c},        {"LT", 0x3c},       {"gt", 0x3e},       {"GT", 0x3e},       {"OElig", 0x152},
    {"oelig", 0x153},    {"Scaron", 0x160},  {"scaron", 0x161},  {"Yuml", 0x178},    {"fnof", 0x192},
    {"circ", 0x2c6},     {"tilde", 0x2dc},   {"Alpha", 0x391},   {"Beta", 0x392},    {"Gamma", 0x393},
    {"Delta", 0x394},    {"Epsilon", 0x395}, {"Zeta", 0x396},    {"Eta", 0x397},     {"Theta", 0x398},
    {"Iota", 0x399},     {"Kappa", 0x39a},   {"Lambda", 0x39b},  {"Mu", 0x39c},      {"Nu", 0x39d},
    {"Xi", 0x39e},       {"Omicron", 0x39f}, {"Pi", 0x3a0},      {"Rho", 0x3a1},     {"Sigma", 0x3a3},
    {"Tau", 0x3a4},      {"Upsilon", 0x3a5}, {"Phi", 0x3a6},     {"Chi", 0x3a7},     {"Psi", 0x3a8},
    {"Omega", 0x3a9},    {"alpha", 0x3b1},   {"beta", 0x3b2},    {"gamma", 0x3b3},   {"delta", 0x3b4},
    {"epsilon", 0x3b5},  {"zeta", 0x3b6},    {"eta", 0x3b7},     {"theta", 0x3b8},   {"iota", 0x3b9},
    {"kappa", 0x3ba},    {"lambda", 0x3bb},  {"mu", 0x3bc},      {"nu", 0x3bd},      {"xi", 0x3be},
    {"omicron", 0x3bf},  {"pi", 0x3c0},      {"rho", 0x3c1},     {"sigmaf", 0x3c2},  {"sigma", 0x3c3},
    {"tau", 0x3c4},      {"upsilon", 0x3c5}, {"phi", 0x3c6},     {"chi", 0x3c7},     {"psi", 0x3c8},
    {"omega", 0x3c9},    {"thetasym", 0x3d1}, {"upsih", 0x3d2},  {"piv", 0x3d6},     {"ensp", 0x2002},
    {"emsp", 0x2003},    {"thinsp", 0x2009}, {"zwnj", 0x200c},   {"zwj", 0x200d},    {"lrm", 0x200e},
    {"rlm", 0x200f},     {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018},  {"rsquo", 0x2019},
    {"sbquo", 0x201a},   {"ldquo", 0x201c},  {"rdquo", 0x201d},  {"bdquo", 0x201e},  {"dagger", 0x2020},
    {"Dagger", 0x2021},  {"bull", 0x2022},   {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032},
    {"Prime", 0x2033},   {"lsaquo", 0x2039}, {"rsaquo", 0x203a}, {"oline", 0x203e},  {"frasl", 0x2044},
    {"euro", 0x20ac},    {"image", 0x2111},  {"weierp", 0x2118}, {"real", 0x211c},   {"trade", 0x2122},
    {"alefsym", 0x2135}, {"larr", 0x2190},   {"uarr", 0x2191},   {"rarr", 0x2192},   {"darr", 0x2193},
    {"harr", 0x2194},    {"crarr", 0x21b5},  {"lArr", 0x21d0},   {"uArr", 0x21d1},   {"rArr", 0x21d2},
    {"dArr", 0x21d3},    {"hArr", 0x21d4},   {"forall", 0x2200}, {"part", 0x2202},   {"exist", 0x2203},
    {"empty", 0x2205},   {"nabla", 0x2207},  {"isin", 0x2208},   {"notin", 0x2209},  {"ni", 0x220b},
    {"prod", 0x220f},    {"sum", 0x2211},    {"minus", 0x2212},  {"lowast", 0x2217}, {"radic", 0x221a},
    {"prop", 0x221d},    {"infin", 0x221e},  {"ang", 0x2220},    {"and", 0x2227},    {"or", 0x2228},
    {"cap", 0x2229},     {"cup", 0x222a},    {"int", 0x222b},    {"there4", 0x2234}, {"sim", 0x223c},
    {"cong", 0x2245},    {"asymp", 0x2248},  {"ne", 0x2260},     {"equiv", 0x2261},  {"le", 0x2264},
    {"ge", 0x2265},      {"sub", 0x2282},    {"sup", 0x2283},    {"nsub", 0x2284},   {"sube", 0x2286},
    {"supe", 0x2287},    {"oplus", 0x2295},  {"otimes", 0x2297}, {"perp", 0x22a5},   {"sdot", 0x22c5},
    {"lceil", 0x2308},   {"rceil", 0x2309},  {"lfloor", 0x230a}, {"rfloor", 0x230b}, {"lang", 0x2329},
    {"rang", 0x232a},    {"loz", 0x25ca},    {"spades", 0x2660}, {"clubs", 0x2663},  {"hearts", 0x2665},
    {"diams", 0x2666},
};

// Character references to 128 to 159 name the characters of Windows-1252
// there, as pages written on Windows mean them; the five it leaves unused
// stay as they are.
const char16_t windows1252[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

// The result for numbers that name no character.
constexpr char32_t replacementCharacter = 0xfffd;
} // namespace

char32_t entityNamed(const char *name)
{
    // Built only once, on the first call; C++ makes the initialisation of a function-local static
    // safe against concurrent first calls.
    static const NameIndex<Entity> index = [] {
        std::vector<Entity> table(std::begin(otherEntities), std::end(otherEntities));
        // Latin-1 names take consecutive code points: "nbsp" gets 0xA0, "iexcl" 0xA1, and the 96th
        // name, "yuml", 0xFF.
        char32_t character = 0xa0;
        for (const char *latin1 : latin1Names)
            table.push_back({latin1, character++});
        return NameIndex<Entity>(std::move(table));
    }();
    const Entity *entity = index.find(name);
    // No table entry maps to 0, so 0 can safely mean "no such entity" and callers can test the
    // result as a truth value.
    return entity ? entity->character : 0;
}

char32_t numberedCharacter(char32_t number)
{
    // This test comes first, so 128 to 159 never reach the range checks below; for example, 0x80
    // gives windows1252[0] and 0x9F gives windows1252[31].
    if (number >= 0x80 && number < 0xa0)
        return windows1252[number - 0x80];
    // The markup reader caps overlong numbers at 0x110000, so any number too large to hold still
    // lands in the last test here.
    if (number == 0 || (number >= 0xd800 && number < 0xe000) || number > 0x10ffff)
        return replacementCharacter;
    // Everything else passes through unchanged, including control codes below 0x80; for example,
    // 0x7B gives '{'.
    return number;
}

