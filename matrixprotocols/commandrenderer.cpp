#include "commandrenderer.h"

#include "hexcodec.h"

namespace {

struct Form
{
    const char *name;
    int base;
    int width;
    char fill;
    bool upperCase;
};

const Form forms[] = {
    {"d2", 10, 2, '0', false}, {"d3", 10, 3, '0', false}, {"s2", 10, 2, ' ', false}, {"x2", 16, 2, '0', true},
    {"x3", 16, 3, '0', true},  {"x4", 16, 4, '0', true},  {"lx2", 16, 2, '0', false},
};

struct Checksum
{
    const char *name;
    int mode; // as HexCodec::checksumText takes it: 0 sum, 1 exclusive or
    int mask;
};

const Checksum checksums[] = {
    {"sum", 0, 0xFF},
    {"xor", 1, 0xFF},
    {"sum&7F", 0, 0x7F},
    {"xor&7F", 1, 0x7F},
};

struct NumberValue
{
    const char *name;
    int CommandValues::*member;
};

const NumberValue numberValues[] = {
    {"in", &CommandValues::in},       {"out", &CommandValues::out},     {"first", &CommandValues::first},
    {"last", &CommandValues::last},   {"scene", &CommandValues::scene}, {"id", &CommandValues::id},
};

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
    return c.unicode() <= 0xFF && HexCodec::hexDigitValue(char(c.unicode())) >= 0;
}

// A text value ({id} as typed, {outputs}) takes neither arithmetic nor a form.
RenderedCommand renderText(const QString &inner, const QString &name, const QString &text)
{
    if (inner != name)
        return {QString(), QStringLiteral("{%1} takes no arithmetic or form").arg(inner)};
    return {text, QString()};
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
    if (name == QLatin1String("outputs"))
        return renderText(inner, name, values.outputs);
    if (name == QLatin1String("id") && values.idIsText)
        return renderText(inner, name, values.idText);

    const NumberValue *number = findByName(numberValues, name);
    if (!number)
        return {QString(), QStringLiteral("{%1} names no value").arg(inner)};
    qint64 value = values.*(number->member);
    while (position < expression.size()) {
        const QChar sign = expression.at(position);
        int end = position + 1;
        while (end < expression.size() && expression.at(end).isDigit())
            ++end;
        bool ok = false;
        const qint64 term = expression.mid(position + 1, end - position - 1).toLongLong(&ok);
        if (!ok || (sign != QLatin1Char('+') && sign != QLatin1Char('-')))
            return {QString(), QStringLiteral("{%1} has unreadable arithmetic").arg(inner)};
        value += sign == QLatin1Char('+') ? term : -term;
        position = end;
    }
    if (value < 0)
        return {QString(), QStringLiteral("{%1} is %2, below zero").arg(inner).arg(value)};

    if (formName.isEmpty())
        return {QString::number(value), QString()};
    const Form *form = findByName(forms, formName);
    if (!form)
        return {QString(), QStringLiteral("{%1} has no such form").arg(inner)};
    QString text = QString::number(value, form->base).rightJustified(form->width, QLatin1Char(form->fill));
    if (form->upperCase)
        text = text.toUpper();
    if (encoding == MatrixEncoding::Hex && text.size() > form->width)
        return {QString(), QStringLiteral("{%1} is %2, too large for its %3-digit field")
                               .arg(inner)
                               .arg(value)
                               .arg(form->width)};
    return {text, QString()};
}

QString checkWholeText(const QString &text, MatrixEncoding encoding)
{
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

} // namespace

bool isHexPairText(const QString &text)
{
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        if (i + 1 >= text.size() || !isHexDigit(text.at(i)) || !isHexDigit(text.at(i + 1)))
            return false;
        i += 2;
    }
    return true;
}

RenderedCommand renderCommand(const char *notation, const CommandValues &values, MatrixEncoding encoding)
{
    const QString source = QString::fromLatin1(notation);
    QString text;
    int spanStart = 0;
    int i = 0;
    while (i < source.size()) {
        const QChar c = source.at(i);
        if (c == QLatin1Char(' ')) {
            ++i;
        } else if (c == QLatin1Char('|')) {
            spanStart = text.size();
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('{')) {
            const QChar closing = c == QLatin1Char('"') ? QLatin1Char('"') : QLatin1Char('}');
            const int close = source.indexOf(closing, i + 1);
            if (close < 0)
                return {QString(), QStringLiteral("unclosed %1 in %2").arg(c).arg(source)};
            const QString inner = source.mid(i + 1, close - i - 1);
            i = close + 1;
            if (c == QLatin1Char('"')) {
                text += inner;
            } else if (const Checksum *checksum = findByName(checksums, inner)) {
                const QString span = text.mid(spanStart);
                if (!isHexPairText(span))
                    return {QString(), QStringLiteral("{%1} over \"%2\", which is not whole hexadecimal pairs")
                                           .arg(inner, span)};
                text += HexCodec::checksumText(span, checksum->mode, checksum->mask);
            } else {
                const RenderedCommand value = renderValue(inner, values, encoding);
                if (!value.ok())
                    return value;
                text += value.text;
            }
        } else {
            return {QString(), QStringLiteral("unreadable notation at \"%1\"").arg(source.mid(i))};
        }
    }
    const QString refusal = checkWholeText(text, encoding);
    if (!refusal.isEmpty())
        return {QString(), refusal};
    return {text, QString()};
}
