#ifndef COMMANDRENDERER_H
#define COMMANDRENDERER_H

#include "matrixencoding.h"

#include <QList>
#include <QString>
#include <QStringList>

// The values one catalogue command is made from.
struct CommandValues
{
    int in = 0;    // matrix input, 1-based
    int out = 0;   // one matrix output, 1-based
    int first = 0; // first entry of the output list
    int last = 0;  // last entry of the output list
    int scene = 0; // scene number, 1-based
    int id = 0;    // the address text read as a decimal number, 0 when it is none
    QString idText; // the address as the operator typed it
    bool idIsText = false; // the protocol carries the address as typed: {id} inserts idText
    QList<int> outputs;    // the outputs a command lists: the non-zero entries, or a tour's range
    bool lastOutput = false; // out is the last output of the list that gets a command
};

// A rendered command, or the reason it must not be sent.
struct RenderedCommand
{
    QString text;
    QString refusal; // empty when the text may be sent
    bool ok() const { return refusal.isEmpty(); }
};

// The texts one notation or hook gives (several where a request sends more
// than one command), or the reason none of them must be sent.
struct RenderedCommands
{
    RenderedCommands() = default;
    RenderedCommands(const RenderedCommand &one) // NOLINT: one command is a list of one
        : texts(one.ok() ? QStringList{one.text} : QStringList()), refusal(one.refusal)
    {
    }
    QStringList texts;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};

// Renders one command written in the catalogue's notation. Its elements stand
// side by side, separated by blanks:
//   "PV"              literal text, sent as written
//   {in} {out} {first} {last} {scene} {id}
//                     a value in decimal; {id} is the address as typed in the
//                     protocols that carry it so (CommandValues::idIsText)
//   {outputs}         the listed outputs in decimal, joined by commas;
//                     {outputs:&} joins them with the character after the colon
//   {in-1:x2}         arithmetic (+N, -N), then a form: d2 d3 (zero-padded
//                     decimal), s2 (blank-padded decimal), x2 x3 x4 (upper-case
//                     hex), lx2 (lower-case hex), x lx (hex, no padding),
//                     3d2 (one decimal digit after the digit 3: its character
//                     code in hex), x4le (four hex digits, low byte first:
//                     300 gives 2C01); a width is a minimum
//   {sum} {xor} {sum&7F} {xor&7F} {-sum}
//                     the 8-bit sum or exclusive or of the bytes that the hex
//                     text to its left encodes, masked, as two hex digits;
//                     -sum is 100 hex minus the sum, so the bytes add up to 0;
//                     sum^4D is the sum XOR 4D
//   |                 the next checksum covers only what follows this mark
//   {sum:all}         a checksum over every other byte of the command, the
//                     bytes after it included
//
// Rather than send bytes the matrix would misread, a command is refused when:
//   - a value is below zero ({in-1} at input 0, a negative output) or its
//     arithmetic leaves the range of a 64-bit number;
//   - a value is more than its form can hold (3d2 over 9);
//   - in a hex command, a padded field outgrows its width (an x2 field over
//     FF, a d2 field over 99), since it would shift every later byte;
//   - a hex command, or the span of a checksum, is not whole hex digit pairs;
//   - a checksum's two digits are not a byte of what is sent (in a hex
//     command, an odd number of digits stands before them);
//   - a mixed command has no hex byte at its head or its tail.
RenderedCommand renderCommand(const char *notation, const CommandValues &values, MatrixEncoding encoding);

// Several commands in one notation, separated by ";" outside quotes: each is
// rendered as renderCommand does, in order. When one is refused, none is
// given, since they are one request. A null notation gives no command.
RenderedCommands renderCommands(const char *notation, const CommandValues &values, MatrixEncoding encoding);

// True when the text reads as whole hex digit pairs, with blanks allowed
// where a pair starts (the hex encoder skips them there). An empty text is.
bool isHexPairText(const QString &text);

// The exclusive or of the Latin-1 codes of the text's characters (0 for none).
int latin1Xor(const QString &text);

#endif // COMMANDRENDERER_H
