/*
 * Builds splice frame texts by joining hex text pieces between the fixed "C6" and "BB" markers. A
 * selector found in the fixed table supplies the address pair; otherwise the caller's address list
 * supplies it.
 */
#include "spliceframe.h"

namespace {
struct FixedAddressPair
{
    const char *first;
    const char *last;
};

// Indexed by selector - 1.
const FixedAddressPair fixedAddressPairs[] = {
    {"11", "FF"}, {"00", "FF"}, {"FF", "22"}, {"FF", "24"}, {"FF", "20"},
    {"FF", "21"}, {"FF", "23"}, {"FF", "08"}, {"FF", "28"}, {"FF", "29"},
};
constexpr int fixedSelectorCount = int(sizeof fixedAddressPairs / sizeof *fixedAddressPairs);

QString frameText(const QString &first, const QString &last, const QString &command, const QString &data)
{
    return QStringLiteral("C6") + first + last + command + data + QStringLiteral("BB");
}
} // namespace

QStringList spliceFrameTexts(const QString &command, const QString &data, bool perUnit, int selector,
                             const QStringList &addresses)
{
    QStringList texts;
    // Selector 3, for example, takes entry 2 and gives "C6FF22" + command + data + "BB"; the
    // addresses are ignored in this case.
    if (selector >= 1 && selector <= fixedSelectorCount) {
        const FixedAddressPair &pair = fixedAddressPairs[selector - 1];
        texts.append(frameText(QLatin1String(pair.first), QLatin1String(pair.last), command, data));
        return texts;
    }
    if (addresses.isEmpty())
        return texts;
    if (perUnit) {
        for (const QString &address : addresses)
            texts.append(frameText(address, address, command, data));
    } else {
        // A range frame uses only the first and last entries, so with one address both are the
        // same.
        texts.append(frameText(addresses.first(), addresses.last(), command, data));
    }
    return texts;
}
