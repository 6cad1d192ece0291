/*
 * Turns catalogue notation into command texts and refuses any that would come out malformed.
 * renderCommands splits a notation at top-level semicolons and renders each part with renderOne,
 * which walks it left to right. Blanks are skipped and quoted text is copied. A brace holds either
 * a checksum or a value that renderValue resolves against the name tables, and a bar moves the
 * start of the next checksum's span. A checksum over the whole command is held back and inserted
 * once the text is complete; then every checksum's place, and the whole text, are checked against
 * the encoding.
 */
#include "commandrenderer.h"

#include "hexcodec.h"

namespace {

// renderValue writes the number in base, pads it on the left with fill up to width, then
// upper-cases it if asked. Padding never truncates, so the width is a minimum; for 3d2, 7 becomes
// 37.
struct Form
{
    const char *name;
    int base;
    int width; // 0: no padding, the number as it is
    char fill;
    bool upperCase;
    qint64 maximum; // the largest value the form can hold; -1 for no bound
    bool lowByteFirst = false; // four hex digits sent as two bytes, the low one first
};

const Form forms[] = {
    {"d2", 10, 2, '0', false, -1}, {"d3", 10, 3, '0', false, -1}, {"s2", 10, 2, ' ', false, -1},
    {"x2", 16, 2, '0', true, -1},  {"x3", 16, 3, '0', true, -1},  {"x4", 16, 4, '0', true, -1},
    {"lx2", 16, 2, '0', false, -1}, {"x", 16, 0, '0', true, -1},  {"lx", 16, 0, '0', false, -1},
    // One decimal digit after a 3: in hex text, the code of the digit's character.
    {"3d2", 10, 2, '3', false, 9},
    // Two bytes, low byte first: 300 is 012C, sent as 2C 01.
    {"x4le", 16, 4, '0', true, 0xFFFF, true},
};

// Gives the byte that brings the sum to zero modulo 256: 0x30 gives 0xD0, and 0 gives 0 because
// the mask drops the carry.
int twosComplement(int sum)
{
    return (0x100 - sum) & 0xFF;
}

int xorWith4D(int sum)
{
    return sum ^ 0x4D;
}

// An entry is picked by the exact text before any colon in the braces. mode and mask go to
// HexCodec::checksumText, and finish is applied to the number its hex result reads as.
struct Checksum
{
    const char *name;
    int mode; // as HexCodec::checksumText takes it: 0 sum, 1 exclusive or
    int mask;
    int (*finish)(int); // applied to the masked result; null for none
};

const Checksum checksums[] = {
    {"sum", 0, 0xFF, nullptr},    {"xor", 1, 0xFF, nullptr}, {"sum&7F", 0, 0x7F, nullptr},
    {"xor&7F", 1, 0x7F, nullptr}, {"-sum", 0, 0xFF, twosComplement},
    {"sum^4D", 0, 0xFF, xorWith4D},
};

// Where a checksum's bytes are taken from.
const char *const wholeCommandSpan = "all"; // every other byte, those after it included

// Maps a brace name to a CommandValues field through a pointer to member, so renderValue reads
// every field the same way. outputs and a text id are handled before this table is searched.
struct NumberValue
{
    const char *name;
    int CommandValues::*member;
};

const NumberValue numberValues[] = {
    {"in", &CommandValues::in},       {"out", &CommandValues::out},     {"first", &CommandValues::first},
    {"last", &CommandValues::last},   {"scene", &CommandValues::scene}, {"id", &CommandValues::id},
};

// Linear search in which the first exact match wins. An unknown name gives null, which renderValue
// refuses and renderOne takes to mean the brace is a value, not a checksum.
template <class T, std::size_t N> const T *findByName(const T (&table)[N], const QString &name)
{
    for (const T &entry : table) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

bool isHexDigit(QChar c)
{
    // Characters above 0xFF are rejected before the cast, so a wide character cannot narrow into a
    // hex digit.
    return c.unicode() <= 0xFF && HexCodec::hexDigitValue(char(c.unicode())) >= 0;
}

QString checksumOver(const Checksum &checksum, const QString &span)
{
    const QString masked = HexCodec::checksumText(span, checksum.mode, checksum.mask);
    if (!checksum.finish)
        return masked;
    // The masked text is read back as hex, changed by finish, and written again as at least two
    // upper-case digits.
    return QStringLiteral("%1").arg(checksum.finish(masked.toInt(nullptr, 16)), 2, 16, QLatin1Char('0')).toUpper();
}

// A text value ({id} as typed) takes neither arithmetic nor a form.
RenderedCommand renderText(const QString &inner, const QString &name, const QString &text)
{
    // The whole brace text must be the bare name, so {id+1} and {id:x2} are refused for a text
    // address.
    if (inner != name)
        return {QString(), QStringLiteral("{%1} takes no arithmetic or form").arg(inner)};
    return {text, QString()};
}

// The listed outputs; the form, when there is one, is the character between them.
RenderedCommand renderOutputs(const QString &inner, const QString &formName, const QList<int> &outputs)
{
    const int colon = inner.indexOf(QLatin1Char(':'));
    // The joining text must be exactly one character, so {outputs:} and {outputs:ab} are refused.
    // {outputs:&} on 2 and 5 gives 2&5, and an empty list gives empty text.
    if ((colon < 0 && inner != QLatin1String("outputs")) || (colon >= 0 && formName.size() != 1))
        return {QString(), QStringLiteral("{%1} takes no arithmetic, and one joining character").arg(inner)};
    QStringList written;
    for (const int out : outputs)
        written.append(QString::number(out));
    return {written.join(formName.isEmpty() ? QStringLiteral(",") : formName), QString()};
}

// The arithmetic after a value's name: +N and -N terms, applied in order.
bool applyArithmetic(const QString &expression, int position, qint64 *value, QString *refusal)
{
    // position starts just after the name's letters, and each term is a sign followed by its
    // digits: {in-1+3} at 5 gives 7. A term with no digits, or with any other sign, is refused.
    while (position < expression.size()) {
        const QChar sign = expression.at(position);
        int end = position + 1;
        while (end < expression.size() && expression.at(end).isDigit())
            ++end;
        bool ok = false;
        const qint64 term = expression.mid(position + 1, end - position - 1).toLongLong(&ok);
        if (!ok || (sign != QLatin1Char('+') && sign != QLatin1Char('-'))) {
            *refusal = QStringLiteral("has unreadable arithmetic");
            return false;
        }
        // The builtins report overflow before the refusal is returned, so a wrapped value is never
        // rendered.
        const bool overflows = sign == QLatin1Char('+') ? __builtin_add_overflow(*value, term, value)
                                                        : __builtin_sub_overflow(*value, term, value);
        if (overflows) {
            *refusal = QStringLiteral("leaves the range of a 64-bit number");
            return false;
        }
        position = end;
    }
    return true;
}

// One value: the text between its braces, a name, arithmetic, a form.
RenderedCommand renderValue(const QString &inner, const CommandValues &values, MatrixEncoding encoding)
{
    const int colon = inner.indexOf(QLatin1Char(':'));
    const QString expression = colon < 0 ? inner : inner.left(colon);
    const QString formName = colon < 0 ? QString() : inner.mid(colon + 1);

    int position = 0;
    while (position < expression.size() && expression.at(position).isLetter())
        ++position;
    const QString name = expression.left(position);
    if (name == QLatin1String("outputs") && position == expression.size())
        return renderOutputs(inner, formName, values.outputs);
    if (name == QLatin1String("id") && values.idIsText)
        return renderText(inner, name, values.idText);

    const NumberValue *number = findByName(numberValues, name);
    if (!number)
        return {QString(), QStringLiteral("{%1} names no value").arg(inner)};
    // Working in 64 bits lets int values take arithmetic without int overflow. The sign check
    // comes afterwards, so {in-1} at input 1 gives 0 and passes.
    qint64 value = values.*(number->member);
    QString refusal;
    if (!applyArithmetic(expression, position, &value, &refusal))
        return {QString(), QStringLiteral("{%1} %2").arg(inner, refusal)};
    if (value < 0)
        return {QString(), QStringLiteral("{%1} is %2, below zero").arg(inner).arg(value)};

    if (formName.isEmpty())
        return {QString::number(value), QString()};
    const Form *form = findByName(forms, formName);
    if (!form)
        return {QString(), QStringLiteral("{%1} has no such form").arg(inner)};
    if (form->maximum >= 0 && value > form->maximum)
        return {QString(), QStringLiteral("{%1} is %2, more than its form holds").arg(inner).arg(value)};
    QString text = QString::number(value, form->base).rightJustified(form->width, QLatin1Char(form->fill));
    if (form->upperCase)
        text = text.toUpper();
    // Only hex commands refuse a field wider than its form, since the extra digit would shift
    // later bytes. Elsewhere, 300 in x2 renders as 12C.
    if (encoding == MatrixEncoding::Hex && form->width > 0 && text.size() > form->width)
        return {QString(), QStringLiteral("{%1} is %2, too large for its %3-digit field")
                               .arg(inner)
                               .arg(value)
                               .arg(form->width)};
    if (form->lowByteFirst)
        text = text.mid(2) + text.left(2);
    return {text, QString()};
}

QString checkWholeText(const QString &text, MatrixEncoding encoding)
{
    // A mixed command needs at least four characters, with hex digits in the first two places and
    // the last two. Ascii text is not checked.
    if (encoding == MatrixEncoding::Hex && !isHexPairText(text))
        return QStringLiteral("\"%1\" is not whole hexadecimal pairs").arg(text);
    if (encoding == MatrixEncoding::Mixed) {
        const int n = text.size();
        if (n < 4 || !isHexDigit(text.at(0)) || !isHexDigit(text.at(1)) || !isHexDigit(text.at(n - 2))
            || !isHexDigit(text.at(n - 1)))
            return QStringLiteral("\"%1\" has no hexadecimal byte at its head and its tail").arg(text);
    }
    return QString();
}

// A checksum over the whole command waits for the command's end.
struct PendingChecksum
{
    const Checksum *checksum = nullptr;
    int position = 0;  // where its digits go
    int spanStart = 0; // where its bytes start
};

// True when a checksum's two digits at this place of the finished text are a
// byte of what is sent: in a hex command all before them is whole pairs; in a
// mixed one they share no character with the hex byte at its head or tail.
bool onByteBoundary(const QString &text, int position, MatrixEncoding encoding)
{
    // In a mixed text of 8 characters, digits placed at 1 or 5 overlap the head or tail byte, and
    // every other place passes.
    switch (encoding) {
    case MatrixEncoding::Hex:
        return isHexPairText(text.left(position));
    case MatrixEncoding::Mixed:
        return position != 1 && position != text.size() - 3;
    case MatrixEncoding::Ascii:
        break;
    }
    return true;
}

// Where a checksum's digits went, for the check of the finished text.
struct PlacedChecksum
{
    QString inner;
    int position;
};

RenderedCommand renderChecksum(const QString &inner, const Checksum &checksum, const QString &span)
{
    if (!isHexPairText(span))
        return {QString(), QStringLiteral("{%1} over \"%2\", which is not whole hexadecimal pairs").arg(inner, span)};
    return {checksumOver(checksum, span), QString()};
}

// Splits a notation at the ";" that stand outside quotes and braces.
QStringList splitCommands(const QString &source)
{
    // closing remembers the character that ends the current quote or brace. Nothing nests, and a
    // trailing ; leaves an empty last part.
    QStringList parts;
    QChar closing;
    int start = 0;
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
        } else if (c == QLatin1Char('"')) {
            closing = QLatin1Char('"');
        } else if (c == QLatin1Char('{')) {
            closing = QLatin1Char('}');
        } else if (c == QLatin1Char(';')) {
            parts.append(source.mid(start, i - start));
            start = i + 1;
        }
    }
    parts.append(source.mid(start));
    return parts;
}

RenderedCommand renderOne(const QString &source, const CommandValues &values, MatrixEncoding encoding)
{
    QString text;
    int spanStart = 0;
    PendingChecksum pending;
    QList<PlacedChecksum> placed;
    int i = 0;
    while (i < source.size()) {
        const QChar c = source.at(i);
        if (c == QLatin1Char(' ')) {
            ++i;
        } else if (c == QLatin1Char('|')) {
            // Only a bar moves the span start, and a checksum does not reset it. A second checksum
            // without a new bar therefore also covers the first checksum's digits.
            spanStart = text.size();
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('{')) {
            const QChar closing = c == QLatin1Char('"') ? QLatin1Char('"') : QLatin1Char('}');
            // Quotes and braces close at the next matching character, so literal text cannot hold
            // a quote and braces cannot nest.
            const int close = source.indexOf(closing, i + 1);
            if (close < 0)
                return {QString(), QStringLiteral("unclosed %1 in %2").arg(c).arg(source)};
            const QString inner = source.mid(i + 1, close - i - 1);
            i = close + 1;
            if (c == QLatin1Char('"')) {
                text += inner;
                continue;
            }
            const int colon = inner.indexOf(QLatin1Char(':'));
            // A brace whose name before the colon is no checksum is rendered as a value, so an
            // unknown checksum name ends as a value refusal.
            const Checksum *checksum = findByName(checksums, colon < 0 ? inner : inner.left(colon));
            if (!checksum) {
                const RenderedCommand value = renderValue(inner, values, encoding);
                if (!value.ok())
                    return value;
                text += value.text;
                continue;
            }
            // Any checksum after a whole-command one is refused, because its digits would have to
            // enter the pending span and would be moved by the later insertion.
            if (pending.checksum)
                return {QString(), QStringLiteral("{%1} follows a checksum over the whole command").arg(inner)};
            if (colon >= 0) {
                if (inner.mid(colon + 1) != QLatin1String(wholeCommandSpan))
                    return {QString(), QStringLiteral("{%1} has no such span").arg(inner)};
                // Where the digits go and where the span starts are fixed now. The bytes rendered
                // after this point join the span when the end is reached.
                pending = {checksum, text.size(), spanStart};
                continue;
            }
            const RenderedCommand sum = renderChecksum(inner, *checksum, text.mid(spanStart));
            if (!sum.ok())
                return sum;
            placed.append({inner, int(text.size())});
            text += sum.text;
        } else {
            // Anything else outside quotes and braces, including a bare digit or a ;, makes the
            // notation unreadable.
            return {QString(), QStringLiteral("unreadable notation at \"%1\"").arg(source.mid(i))};
        }
    }
    if (pending.checksum) {
        const QString inner =
            QLatin1String(pending.checksum->name) + QLatin1Char(':') + QLatin1String(wholeCommandSpan);
        const RenderedCommand sum = renderChecksum(inner, *pending.checksum, text.mid(pending.spanStart));
        if (!sum.ok())
            return sum;
        // Every other checksum stands before it, so none of them moves.
        placed.append({inner, pending.position});
        text.insert(pending.position, sum.text);
    }
    // Places are checked only on the finished text, because in a mixed command the tail byte is
    // known only at the end.
    for (const PlacedChecksum &checksum : placed) {
        if (!onByteBoundary(text, checksum.position, encoding))
            return {QString(), QStringLiteral("{%1} at character %2 of \"%3\" is not a byte of what is sent")
                                   .arg(checksum.inner)
                                   .arg(checksum.position + 1)
                                   .arg(text)};
    }
    const QString refusal = checkWholeText(text, encoding);
    if (!refusal.isEmpty())
        return {QString(), refusal};
    return {text, QString()};
}

} // namespace

bool isHexPairText(const QString &text)
{
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        // Blanks are skipped only between pairs: "A B" fails, because A followed by a blank is not
        // two digits.
        if (i + 1 >= text.size() || !isHexDigit(text.at(i)) || !isHexDigit(text.at(i + 1)))
            return false;
        i += 2;
    }
    return true;
}

int latin1Xor(const QString &text)
{
    int result = 0;
    for (const char c : text.toLatin1())
        result ^= static_cast<unsigned char>(c);
    return result;
}

RenderedCommand renderCommand(const char *notation, const CommandValues &values, MatrixEncoding encoding)
{
    // Renders a single command, so a ; outside quotes here is unreadable notation, not a
    // separator.
    return renderOne(QString::fromLatin1(notation), values, encoding);
}

RenderedCommands renderCommands(const char *notation, const CommandValues &values, MatrixEncoding encoding)
{
    RenderedCommands result;
    if (!notation)
        return result;
    for (const QString &part : splitCommands(QString::fromLatin1(notation))) {
        const RenderedCommand command = renderOne(part, values, encoding);
        if (!command.ok())
            return RenderedCommands(command);
        result.texts.append(command.text);
    }
    return result;
}
