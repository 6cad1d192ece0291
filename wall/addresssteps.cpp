/*
 * Builds the frames of an address set in two passes. Every field is first checked against its
 * limit, so a refusal never leaves a partial list. Each field then becomes one SpliceStep carrying
 * its padded hex digits, its selector and its role name.
 */
#include "addresssteps.h"

#include "globalobject.h"

namespace {
const int largestFourDigits = 0xFFFF;
const int largestTwoDigits = 0xFF;

struct AddressField
{
    const char *role;
    int value;
    int largest;
    int selector;
};
} // namespace

int addressFieldNumber(const QString &text)
{
    bool ok = false;
    // The text is read in base 10, so "0x10" fails and gives 0. A number too large for an int also
    // fails and gives 0.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QList<SpliceStep> addressSetSteps(const AddressNumbers &numbers, QString *refusal)
{
    QList<AddressField> fields;
    // The order of these appends is the order in which the frames are sent.
    fields.append({"sequence", numbers.sequence, largestFourDigits, 7});
    if (numbers.withIdentifier)
        fields.append({"identifier", numbers.identifier, largestFourDigits, 9});
    fields.append({"row", numbers.row, largestTwoDigits, 5});
    fields.append({"column", numbers.column, largestTwoDigits, 6});

    for (const AddressField &field : fields) {
        // For example, row 300 is refused with "row 300 does not fit its frame field (0 to 255)".
        if (field.value < 0 || field.value > field.largest) {
            if (refusal)
                *refusal = QStringLiteral("%1 %2 does not fit its frame field (0 to %3)")
                               .arg(QLatin1String(field.role))
                               .arg(field.value)
                               .arg(field.largest);
            return {};
        }
    }

    QList<SpliceStep> steps;
    for (const AddressField &field : fields) {
        const QString role = QLatin1String(field.role);
        if (field.largest == largestFourDigits) {
            // Four digits split two and two over the command and data fields.
            const QString digits = paddedHex(field.value, 4);
            // For example, sequence 4660 gives the digits "1234": "12" goes in the command field
            // and "34" in the data field.
            steps.append({digits.left(2), digits.mid(2, 2), field.selector, role});
        } else {
            // A two-digit field carries its value in the command field and the "set" entry of
            // commandTable in the data field.
            steps.append({paddedHex(field.value, 2), commandTable[QStringLiteral("set")], field.selector, role});
        }
    }
    return steps;
}
