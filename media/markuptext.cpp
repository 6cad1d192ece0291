#include "markuptext.h"

#include "charactercut.h"
#include "markupentities.h"
#include "nameindex.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {
// What an element does to the text around it.
enum class Kind {
    Inline, // nothing: its words run on (images and objects too: they have no words)
    Block, // starts and ends a line
    Preformatted, // a block whose white space is kept
    Cell, // a table cell: apart from its neighbours by a space
    LineBreak,
    Hidden, // its contents are not shown text (scripts, style sheets, the title)
};

struct Element
{
    const char *name;
    Kind kind;
};

const Element elements[] = {
    {"address", Kind::Block},    {"article", Kind::Block},   {"aside", Kind::Block},
    {"blockquote", Kind::Block}, {"body", Kind::Block},      {"br", Kind::LineBreak},
    {"caption", Kind::Block},    {"center", Kind::Block},    {"dd", Kind::Block},
    {"details", Kind::Block},    {"dialog", Kind::Block},    {"dir", Kind::Block},
    {"div", Kind::Block},        {"dl", Kind::Block},        {"dt", Kind::Block},
    {"fieldset", Kind::Block},   {"figcaption", Kind::Block}, {"figure", Kind::Block},
    {"footer", Kind::Block},     {"form", Kind::Block},      {"h1", Kind::Block},
    {"h2", Kind::Block},         {"h3", Kind::Block},        {"h4", Kind::Block},
    {"h5", Kind::Block},         {"h6", Kind::Block},        {"head", Kind::Block},
    {"header", Kind::Block},     {"hgroup", Kind::Block},    {"hr", Kind::Block},
    {"html", Kind::Block},       {"legend", Kind::Block},    {"li", Kind::Block},
    {"listing", Kind::Preformatted}, {"main", Kind::Block},  {"menu", Kind::Block},
    {"nav", Kind::Block},        {"ol", Kind::Block},        {"optgroup", Kind::Block},
    {"option", Kind::Block},     {"p", Kind::Block},         {"pre", Kind::Preformatted},
    {"script", Kind::Hidden},    {"section", Kind::Block},   {"style", Kind::Hidden},
    {"summary", Kind::Block},    {"table", Kind::Block},     {"tbody", Kind::Block},
    {"td", Kind::Cell},          {"tfoot", Kind::Block},     {"th", Kind::Cell},
    {"thead", Kind::Block},      {"title", Kind::Hidden},    {"tr", Kind::Block},
    {"ul", Kind::Block},
};

constexpr char32_t objectPlaceholder = 0xfffc;

Kind kindOf(const char *name)
{
    static const NameIndex<Element> index(std::vector<Element>(std::begin(elements), std::end(elements)));
    const Element *element = index.find(name);
    return element ? element->kind : Kind::Inline;
}

bool isSpace(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isLetter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char16_t c, int base)
{
    return (c >= '0' && c <= '9')
           || (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

int digitValue(char16_t c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

class PageReader
{
public:
    PageReader(const QString &html, int room) : html(html), size(html.size()), room(room)
    {
        text.reserve(std::min(room, size) + readAhead + 2);
    }

    QString read()
    {
        // Read on past the bound by one character, a pair at most, so that
        // the cut can tell whether a character ends at the bound.
        while (pos < size && text.size() - readAhead < room) {
            const char16_t c = html.at(pos).unicode();
            if (c == '<')
                readMarkup();
            else if (c == '&')
                readReference();
            else
                readCharacter();
        }
        return cutToWholeCharacters(text, room);
    }

private:
    // Text between tags; a line ends in "\n", "\r\n" or "\r" alike.
    void readCharacter()
    {
        char16_t c = html.at(pos++).unicode();
        if (c == '\r') {
            if (pos < size && html.at(pos) == QLatin1Char('\n'))
                ++pos;
            c = '\n';
        }
        add(c);
    }

    void add(char32_t c)
    {
        if (c == 0 || c == objectPlaceholder)
            return;
        if (c < 0x80 && isSpace(char16_t(c))) {
            if (preformatted == 0) {
                spaceDue = true;
                return;
            }
            if (c == '\n' || c == '\r') {
                ++breaksDue;
                spaceDue = false;
                return;
            }
            if (c == '\f')
                c = ' ';
        }
        // A no-break space is a space that is not collapsed.
        if (c == 0xa0)
            c = ' ';
        writeDue();
        if (c > 0xffff) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(char16_t(c));
        }
    }

    // The breaks and the collapsed space before a word go in only once a
    // word follows, so that the text never ends in them.
    void writeDue()
    {
        if (breaksDue > 0) {
            text.append(QString(std::min(breaksDue, room), QLatin1Char('\n')));
            breaksDue = 0;
        } else if (spaceDue && !text.isEmpty()) {
            text += QLatin1Char(' ');
        }
        spaceDue = false;
    }

    // Nested blocks and a <br> that ends a block make one line break.
    void endLine()
    {
        spaceDue = false;
        if (breaksDue == 0 && !text.isEmpty())
            breaksDue = 1;
    }

    void readMarkup()
    {
        const int start = pos++;
        if (pos >= size) {
            add('<');
            return;
        }
        const char16_t c = html.at(pos).unicode();
        if (c == '!' && html.midRef(pos + 1, 2) == QLatin1String("--")) {
            skipComment();
        } else if (c == '!' || c == '?') {
            skipPast('>');
        } else if (c == '/') {
            ++pos;
            if (pos < size && isLetter(html.at(pos).unicode())) {
                char name[maximumNameLength + 1];
                readName(name);
                if (skipAttributes())
                    endTag(name);
            } else {
                // "</>" and "</ ..." are no tags and show nothing.
                skipPast('>');
            }
        } else if (isLetter(c)) {
            char name[maximumNameLength + 1];
            readName(name);
            if (skipAttributes())
                startTag(name);
        } else {
            // A "<" that starts no tag is text: "a < b".
            pos = start + 1;
            add('<');
        }
    }

    void skipComment()
    {
        pos += 3; // past "!--"
        if (html.midRef(pos, 1) == QLatin1String(">")) {
            ++pos;
            return;
        }
        if (html.midRef(pos, 2) == QLatin1String("->")) {
            pos += 2;
            return;
        }
        const int end = html.indexOf(QLatin1String("-->"), pos);
        pos = end < 0 ? size : end + 3;
    }

    void skipPast(char16_t c)
    {
        const int end = html.indexOf(QChar(c), pos);
        pos = end < 0 ? size : end + 1;
    }

    // The name in lower case; a name longer than any in the table is kept
    // empty, so that it is taken for an inline element.
    void readName(char *name)
    {
        int length = 0;
        bool tooLong = false;
        while (pos < size) {
            const char16_t c = html.at(pos).unicode();
            if (isSpace(c) || c == '/' || c == '>')
                break;
            if (length < maximumNameLength && c < 0x80)
                name[length++] = char(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
            else
                tooLong = true;
            ++pos;
        }
        name[tooLong ? 0 : length] = '\0';
    }

    // Up to and past the tag's ">", over attribute values quoted with
    // either quote, which may hold a ">". False for a tag cut off by the end
    // of the page: it is dropped.
    bool skipAttributes()
    {
        while (pos < size) {
            const char16_t c = html.at(pos).unicode();
            if (c == '>') {
                ++pos;
                return true;
            }
            if (c != '=') {
                ++pos;
                continue;
            }
            ++pos;
            while (pos < size && isSpace(html.at(pos).unicode()))
                ++pos;
            if (pos < size && (html.at(pos) == QLatin1Char('"') || html.at(pos) == QLatin1Char('\''))) {
                const int end = html.indexOf(html.at(pos), pos + 1);
                if (end < 0)
                    break;
                pos = end + 1;
            }
        }
        pos = size;
        return false;
    }

    // Pages repeat the same element many times over, nested or in a row.
    Kind kindOfElement(const char *name)
    {
        if (std::strcmp(name, lastName) != 0) {
            std::strcpy(lastName, name);
            lastKind = kindOf(name);
        }
        return lastKind;
    }

    void startTag(const char *name)
    {
        const Kind kind = kindOfElement(name);
        if (kind == Kind::Preformatted) {
            endLine();
            ++preformatted;
            // A line break just after the start tag is not shown.
            if (html.midRef(pos, 2) == QLatin1String("\r\n"))
                pos += 2;
            else if (pos < size && (html.at(pos) == QLatin1Char('\n') || html.at(pos) == QLatin1Char('\r')))
                ++pos;
        } else if (kind == Kind::Hidden) {
            skipContentsOf(name);
        } else {
            edgeOf(kind);
        }
    }

    void endTag(const char *name)
    {
        const Kind kind = kindOfElement(name);
        if (kind == Kind::Preformatted) {
            endLine();
            preformatted = std::max(0, preformatted - 1);
        } else if (kind != Kind::Hidden) {
            // "</br>" is taken for "<br>", as browsers do.
            edgeOf(kind);
        }
    }

    // What the start or the end of an element leaves in the text.
    void edgeOf(Kind kind)
    {
        switch (kind) {
        case Kind::Block:
            endLine();
            break;
        case Kind::Cell:
            apartFromNeighbours();
            break;
        case Kind::LineBreak:
            ++breaksDue;
            spaceDue = false;
            break;
        case Kind::Preformatted:
        case Kind::Hidden:
        case Kind::Inline:
            break;
        }
    }

    void apartFromNeighbours()
    {
        if (breaksDue == 0)
            spaceDue = true;
    }

    // Up to the element's own end tag, which is then read as a tag.
    void skipContentsOf(const char *name)
    {
        const QString endTag = QLatin1String("</") + QLatin1String(name);
        for (int end = html.indexOf(endTag, pos, Qt::CaseInsensitive); end >= 0;
             end = html.indexOf(endTag, end + 1, Qt::CaseInsensitive)) {
            const int after = end + endTag.size();
            if (after >= size || isSpace(html.at(after).unicode()) || html.at(after) == QLatin1Char('/')
                || html.at(after) == QLatin1Char('>')) {
                pos = end;
                return;
            }
        }
        pos = size;
    }

    // "&name;", "&#123;" or "&#x7b;"; anything else is an "&" as text.
    void readReference()
    {
        const int start = pos;
        pos = start + 1;
        if (pos < size && html.at(pos) == QLatin1Char('#')) {
            ++pos;
            int base = 10;
            if (pos < size && (html.at(pos) == QLatin1Char('x') || html.at(pos) == QLatin1Char('X'))) {
                base = 16;
                ++pos;
            }
            const int digits = pos;
            char32_t number = 0;
            while (pos < size && isDigit(html.at(pos).unicode(), base)) {
                // Past the last plane it stays out of range, however long.
                number = std::min<char32_t>(number * base + digitValue(html.at(pos).unicode()), 0x110000);
                ++pos;
            }
            if (pos == digits) {
                pos = start + 1;
                add('&');
                return;
            }
            if (pos < size && html.at(pos) == QLatin1Char(';'))
                ++pos;
            add(numberedCharacter(number));
            return;
        }
        char name[maximumEntityLength + 1];
        int length = 0;
        while (pos < size && length < maximumEntityLength && html.at(pos).unicode() < 0x80
               && (isLetter(html.at(pos).unicode()) || isDigit(html.at(pos).unicode(), 10)))
            name[length++] = char(html.at(pos++).unicode());
        name[length] = '\0';
        if (length > 0 && pos < size && html.at(pos) == QLatin1Char(';')) {
            if (const char32_t character = entityNamed(name)) {
                ++pos;
                add(character);
                return;
            }
        }
        pos = start + 1;
        add('&');
    }

    static constexpr int readAhead = 2;
    static constexpr int maximumNameLength = 10; // "blockquote", "figcaption"
    static constexpr int maximumEntityLength = 8; // "thetasym"

    const QString &html;
    const int size;
    const int room;
    int pos = 0;
    QString text;
    int breaksDue = 0;
    bool spaceDue = false;
    int preformatted = 0;
    char lastName[maximumNameLength + 1] = "";
    Kind lastKind = Kind::Inline;
};
} // namespace

QString plainTextOfPage(const QString &html, int maximumLength)
{
    if (maximumLength <= 0)
        return QString();
    return PageReader(html, maximumLength).read();
}
