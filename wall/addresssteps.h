#ifndef ADDRESSSTEPS_H
#define ADDRESSSTEPS_H

#include "splicesteps.h"

// The numbers of one address set: the unit with the given sequence number
// (and identifier, when it takes part) gets the row and column addresses.
struct AddressNumbers
{
    int sequence = 0;
    bool withIdentifier = false;
    int identifier = 0;
    int row = 0;
    int column = 0;
};

// A field's text as a decimal number; an empty or unreadable text counts as 0.
int addressFieldNumber(const QString &text);

// The frames of an address set, in the order sequence, identifier, row,
// column. The sequence frame selects the unit the later frames act on, so a
// number that does not fit its frame field (sequence and identifier four hex
// digits, row and column two) refuses the whole set: the result is empty and
// refusal says which number did not fit.
QList<SpliceStep> addressSetSteps(const AddressNumbers &numbers, QString *refusal = nullptr);

#endif // ADDRESSSTEPS_H
