// The VIDEO matrix protocols.

#include "matrixtype.h"
#include "protocolcatalogue.h"

#include <iterator>

namespace {

constexpr MatrixEncoding Hex = MatrixEncoding::Hex;
constexpr MatrixEncoding Ascii = MatrixEncoding::Ascii;
constexpr MatrixEncoding Mixed = MatrixEncoding::Mixed;
constexpr OutputsForm Each = OutputsForm::Each;
constexpr AddressForm Number = AddressForm::Number;
constexpr AddressForm Typed = AddressForm::Text;

// PEARMAIN writes the address twice: first as two digits while it is below
// 10 and as typed from 10 on, then as three digits.
const char pearmainHead[] = R"("N" {id:d2})";
const char pearmainRest[] = R"({id:d3} {out:d3} "0" {in:d3} "031000000B")";

RenderedCommands pearmainSwitch(const CommandValues &values)
{
    RenderedCommand head{QStringLiteral("N") + values.idText, QString()};
    if (values.id < 10)
        head = renderCommand(pearmainHead, values, Ascii);
    if (!head.ok())
        return head;
    const RenderedCommand rest = renderCommand(pearmainRest, values, Ascii);
    if (!rest.ok())
        return rest;
    return RenderedCommand{head.text + rest.text, QString()};
}

// shenshiyin sends inputs from 128 on as 80 and the input less 128.
const char shenshiyinLowInput[] = R"("F6" | "88" "00" {in:x2} {out:x2} "01" {sum&7F})";
const char shenshiyinHighInput[] = R"("F6" | "88" "80" {in-128:x2} {out:x2} "01" {sum&7F})";

RenderedCommands shenshiyinSwitch(const CommandValues &values)
{
    return renderCommand(values.in < 128 ? shenshiyinLowInput : shenshiyinHighInput, values, Hex);
}

// Rows without {id} carry no device address; their address form is moot.
const SwitchRow switchRows[] = {
    // type, protocol, address, encoding, outputs, copies, switch command, tour
    // The checksum covers input, 21 and output; the zero bytes add nothing.
    {VideoType, "ACV", Number, Hex, Each, 1, R"("F4" | {in:x2} "21" {out:x2} "0000" {sum})", sameTour()},
    // The input is two bytes, low byte first; the checksum leaves out the leading A5.
    {VideoType, "AE", Number, Hex, Each, 1, R"("A5" | {in:x4le} "81" {out:x2} "00" {id:x2} {sum})", sameTour()},
    {VideoType, "ANTAI", Number, Ascii, Each, 1, R"({in} "*" {out} "%")", sameTour()},
    {VideoType, "ANTAI2", Number, Ascii, Each, 1, R"({in} "R" {out} "!")", sameTour()},
    // The pair of output and input stands twice.
    {VideoType, "AV01", Number, Hex, Each, 1,
     R"("96" {id:x2} "0106A4" {out-1:x2} {in-1:x2} {out-1:x2} {in-1:x2} {sum})", sameTour()},
    {VideoType, "AV02", Number, Hex, Each, 1, R"("FF" {id:x2} "03" {in:x2} {out:x2} "AA")", sameTour()},
    // The byte FF follows the checksum.
    {VideoType, "AV03", Number, Hex, Each, 1, R"("F8" | {in:x2} "0081" {out:x2} "0000" {sum} "FF")", sameTour()},
    // Byte 02, the characters, byte 03; the tour writes its values' letters in lower case.
    {VideoType, "AV04", Number, Mixed, Each, 1, R"("0200F" {in:x2} {out:x2} "03")",
     ownTour(Mixed, R"("0200F" {in:lx2} {out:lx2} "03")")},
    {VideoType, "AV05", Number, Ascii, Each, 1, R"("*" {in} "V" {out} "#")", sameTour()},
    // The input less one is two bytes, low byte first.
    {VideoType, "AV06", Number, Hex, Each, 1, R"("BB01" {out-1:x2} {in-1:x4le} "0000" {sum})", sameTour()},
    {VideoType, "AV07", Typed, Ascii, Each, 1, R"({id} {out} "<" {in} "!")", sameTour()},
    {VideoType, "AV08", Typed, Ascii, Each, 1, R"("!" {id} ":L" {in} "*" {out} "~")", sameTour()},
    // The output's command, then the input's, for each output.
    {VideoType, "AV09", Number, Hex, Each, 1,
     R"("BB0201" {out-1:x2} "000000" {sum}; "BB0202" {in-1:x2} "000000" {sum})", sameTour()},
    // The check byte is the sum of input, 21 and output, XOR 4D.
    {VideoType, "AV10", Number, Hex, Each, 1, R"("F4" | {in:x2} "21" {out:x2} "0000" {sum^4D} "00")", noTour()},
    // The checksum covers input, 22 and output; the zero bytes add nothing.
    {VideoType, "BAXALL", Number, Hex, Each, 1, R"("F3" | "00" {in:x2} "22" {out:x2} "0000" {sum})", sameTour()},
    // The tour writes its values' letters in lower case; the bytes are the same.
    {VideoType, "BTRAN-888", Number, Hex, Each, 1,
     R"("F6" {id:x2} "0106AF" {out-1:x2} {in-1:x2} {out-1:x2} {in-1:x2} {sum})",
     ownTour(Hex, R"("F6" {id:lx2} "0106AF" {out-1:lx2} {in-1:lx2} {out-1:lx2} {in-1:lx2} {sum})")},
    {VideoType, "CREATEK", Number, Ascii, Each, 1, R"({in} "V" {out} ".")", sameTour()},
    {VideoType, "CZ-AV", Number, Ascii, Each, 1, R"({in} "," {out} ",V")", sameTour()},
    {VideoType, "flowvia", Typed, Ascii, Each, 1, R"("PA" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    // Byte 01, the characters, byte 04; the tour writes its values' letters in lower case.
    {VideoType, "GALAXY", Number, Mixed, Each, 1, R"("01AS01V" {out-1:x2} {in-1:x2} "T0604")",
     ownTour(Mixed, R"("01AS01V" {out-1:lx2} {in-1:lx2} "T0604")")},
    {VideoType, "Infinova", Number, Ascii, Each, 1, R"({out} "Ma" {in} "#a")", sameTour()},

    {VideoType, "LANMA", Number, Hex, Each, 1, R"("FF" {id:x2} "05" {in:x2} {out:x2} "AA")", sameTour()},
    {VideoType, "ODT", Number, Hex, Each, 1, R"("F4" | {in:x2} "21" {out:x2} "0000" {sum})", sameTour()},
    {VideoType, "pangu", Number, Hex, Each, 1, R"("BB" {id:x2} {in-1:x2} {out-1:x2})", sameTour()},
    {VideoType, "PEARMAIN", Number, Ascii, Each, 1, nullptr, sameTour(), pearmainSwitch},
    // The input is two bytes, high byte first.
    {VideoType, "PEARMAIN2", Number, Hex, Each, 1, R"("F6" {id:x2} "01" {out:x2} {in:x4} "1F")", sameTour()},
    {VideoType, "PELCO", Number, Ascii, Each, 1, R"({out-1} "Ma" {in-1} "#a")", sameTour()},
    {VideoType, "PG_MUL", Number, Hex, Each, 1, R"("BA" {id:x2} "0104A1" {out-1:x2} {in-1:x2} {sum})", sameTour()},
    {VideoType, "samplex", Typed, Ascii, Each, 1, R"("PA" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    {VideoType, "shenshiyin", Number, Hex, Each, 1, nullptr, sameTour(), shenshiyinSwitch},
    // The input is two bytes, high byte first; the checksum leaves out the leading F2.
    {VideoType, "SISO", Number, Hex, Each, 1, R"("F2" | {in:x4} "22" {out:x2} "00" {id:x2} {xor})", noTour()},
    {VideoType, "TIANDY", Number, Hex, Each, 1, R"("FAFA0C81C000" {out:x2} "00" {in:x2} {id:x2} "FDFD")",
     sameTour()},
    {VideoType, "VINET", Number, Hex, Each, 1, R"("FC0100" {in-1:x2} {out-1:x2} "01" {sum&7F})", sameTour()},
    {VideoType, "VMW-JCAV", Typed, Ascii, Each, 1, R"({id} {out} "[" {in} "!")", sameTour()},
    {VideoType, "XM-AV", Typed, Ascii, Each, 1, R"({id} {out:d2} "[" {in:d2} "!")", sameTour()},
};

const SceneRow sceneRows[] = {
    // type, protocol, address, encoding, save, recall
    {VideoType, "AV01", Number, Hex, R"("96" {id:x2} "110300" {scene:x2} {sum})",
     R"("96" {id:x2} "150300" {scene:x2} {sum})"},
    {VideoType, "flowvia", Typed, Ascii, R"("PA" {id} "SF" {scene:x2} "00NT")", R"("PA" {id} "RF" {scene:x2} "00NT")"},

    {VideoType, "samplex", Typed, Ascii, R"("PA" {id} "SF" {scene:x2} "00NT")", R"("PA" {id} "RF" {scene:x2} "00NT")"},
    {VideoType, "VMW-JCAV", Typed, Ascii, R"({id} "PS" {scene} "!")", R"({id} "PL" {scene} "!")"},
    {VideoType, "XM-AV", Number, Hex, R"("2A" {scene:x2} "01000021")", R"("2A" {scene:x2} "02000021")"},
};

} // namespace

const CatalogueFamily &videoFamily()
{
    static const CatalogueFamily family = {switchRows, int(std::size(switchRows)), sceneRows,
                                           int(std::size(sceneRows))};
    return family;
}
