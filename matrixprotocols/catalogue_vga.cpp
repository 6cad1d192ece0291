// The VGA matrix protocols.

#include "matrixtype.h"
#include "protocolcatalogue.h"

#include <iterator>

namespace {

constexpr MatrixEncoding Hex = MatrixEncoding::Hex;
constexpr MatrixEncoding Ascii = MatrixEncoding::Ascii;
constexpr OutputsForm Each = OutputsForm::Each;
constexpr OutputsForm All = OutputsForm::All;
constexpr OutputsForm List = OutputsForm::List;
constexpr AddressForm Number = AddressForm::Number;
constexpr AddressForm Typed = AddressForm::Text;

const char pearmainCommand[] = R"("F6" {id:x2} "00" {out:x2} "00" {in:x2} "1F")";

// The matrix takes inputs 1 to 99 in this command, with 00 in the byte
// before the input; no way of filling that byte is known to name a larger
// input, so such a switch is left out rather than sent to a wrong route.
RenderedCommands pearmainSwitch(const CommandValues &values)
{
    if (values.in >= 100)
        return RenderedCommand{QString(),
                               QStringLiteral("input %1 is 100 or more, which names no input").arg(values.in)};
    return renderCommand(pearmainCommand, values, Hex);
}

// Rows without {id} carry no device address; their address form is moot.
const SwitchRow switchRows[] = {
    // type, protocol, address, encoding, outputs, copies, switch command, tour
    {VgaType, "AE-VGA", Typed, Ascii, Each, 1, R"({id} "V" {in:d2} "V" {out:d2})", sameTour()},
    {VgaType, "AE-VGA-T", Typed, Ascii, All, 1, R"({id} "VM" {in:d2} "TOALL")", noTour()},
    {VgaType, "ANTAI", Number, Ascii, Each, 1, R"({in} "*" {out} "%")", sameTour()},
    {VgaType, "ANTAI2", Number, Ascii, Each, 1, R"({in} "G" {out} "!")", sameTour()},
    {VgaType, "ANTAI3", Number, Ascii, Each, 1, R"({in} "*" {out} "!")", sameTour()},
    // The pair of output and input stands twice.
    {VgaType, "btran-888", Number, Hex, Each, 1,
     R"("F6" {id:x2} "0106AF" {out-1:x2} {in-1:x2} {out-1:x2} {in-1:x2} {sum})", sameTour()},
    {VgaType, "CHUANGGAO", Number, Ascii, Each, 1, R"({in} "B" {out} ".")", sameTour()},
    {VgaType, "CK-VGA", Number, Hex, Each, 1, R"("FF" {id:x2} "04" {in:x2} {out:x2} "AA")", sameTour()},
    {VgaType, "CREATEK", Number, Ascii, Each, 1, R"({in} "V" {out} ".")", sameTour()},
    {VgaType, "CREATEK01", Number, Ascii, Each, 1, R"({in} "V" {out} ".")", noTour()},
    {VgaType, "CZ-VGA", Number, Ascii, Each, 1, R"({in} "," {out} ",V")", sameTour()},
    {VgaType, "Flowvia", Typed, Ascii, Each, 1, R"("PV" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    // Decimal digits sent as hex digits: input 12 is the byte 12.
    {VgaType, "GZWC", Typed, Hex, Each, 1, R"("FC" {id} "56" {in:d2} {out:d2} "3B" "FE")", noTour()},
    {VgaType, "LANMA", Number, Hex, Each, 1, R"("FF" {id:x2} "03" {in:x2} {out:x2} "AA")", sameTour()},
    {VgaType, "MK", Number, Hex, Each, 1, R"("BB04" {id:x2} "02" {in:x2} {out:x2} "55")", sameTour()},
    // The checksum covers input, 21 and output; the zero bytes add nothing.
    {VgaType, "ODT", Number, Hex, Each, 1, R"("F4" | {in:x2} "21" {out:x2} "0000" {sum})", sameTour()},
    {VgaType, "PC-VGA", Number, Ascii, Each, 1, R"("^SWI0" {in} {out:d3} "$")", sameTour()},
    {VgaType, "PEARMAIN", Number, Hex, Each, 1, pearmainCommand, sameTour(), pearmainSwitch},
    {VgaType, "PG_MUL", Number, Hex, Each, 1, R"("BA" {id:x2} "0104A0" {out-1:x2} {in-1:x2} {sum})", sameTour()},
    {VgaType, "Samplex", Typed, Ascii, Each, 1, R"("PV" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    // The input is two bytes, high byte first; the checksum leaves out the leading F2.
    {VgaType, "SISO", Number, Hex, Each, 1, R"("F2" | {in:x4} "22" {out:x2} "00" {id:x2} {xor})", sameTour()},
    {VgaType, "SISO-02", Number, Hex, Each, 1, R"("F2" | {in:x4} "22" {out:x2} "01" {id:x2} {xor})", sameTour()},
    // The checksum leaves out the leading EB.
    {VgaType, "Triolion", Number, Hex, Each, 1, R"("EB" | {id:x2} "0202" {out-1:x2} {in-1:x2} {sum})", sameTour()},

    // The pair of output and input stands twice.
    {VgaType, "VGA01", Number, Hex, Each, 1,
     R"("96" {id:x2} "0106A3" {out-1:x2} {in-1:x2} {out-1:x2} {in-1:x2} {sum})", sameTour()},
    {VgaType, "VGA02", Number, Hex, Each, 1, R"("96" {id:x2} "0104A0" {out-1:x2} {in-1:x2} "00")", sameTour()},
    {VgaType, "VGA03", Typed, Ascii, Each, 1, R"("!" {id} ":G" {in} "*" {out} "~")", sameTour()},
    {VgaType, "VGA04", Number, Ascii, Each, 1, R"("." {in} "V" {out} ".")", sameTour()},
    {VgaType, "VGA05", Number, Ascii, Each, 1, R"("*" {in} "R" {out} "#")", sameTour()},
    {VgaType, "VGA06", Number, Hex, Each, 1, R"("BB04" {id:x2} "02" {in:x2} {out:x2} "55")", sameTour()},
    {VgaType, "VGA07", Typed, Ascii, Each, 1, R"({id} "I" {in} "O" {out} "<!")", sameTour()},
    {VgaType, "VGA08", Number, Ascii, Each, 1, R"("<" {in} "," {out} ",V>")", sameTour()},
    {VgaType, "VGA09", Typed, Ascii, Each, 1, R"({id} "V" {in:d2} "V" {out:d2})", sameTour()},
    {VgaType, "VGA10", Number, Hex, Each, 1, R"("C8A50603" {in:x2} {out:x2} "55AA")", sameTour()},
    {VgaType, "VGA11", Number, Ascii, Each, 1, R"({in} "V" {out})", sameTour()},
    {VgaType, "VGA12", Typed, Ascii, Each, 1, R"({id} "V" {in:d2} "M" {out:d2})", sameTour()},
    {VgaType, "VGA13", Number, Hex, Each, 1, R"("96" {id:x2} "0104A0" {out-1:x2} {in-1:x2} {sum})", sameTour()},
    {VgaType, "VGA14", Number, Hex, Each, 1, R"("FF" {id:x2} "05" {in:x2} {out:x2} "AA")", sameTour()},
    {VgaType, "VGA15-T", Number, Ascii, List, 1, R"("*I" {in} "O" {outputs} "!")", noTour()},
    {VgaType, "VGA3", Number, Hex, Each, 1, R"("7EFF" {in:x2} {out:x2} "000D")", sameTour()},
    {VgaType, "VMW-JCVGA", Typed, Ascii, Each, 1, R"({id} {out} "(" {in} "!")", sameTour()},
    {VgaType, "WDK-VGA", Number, Hex, Each, 1, R"("A500" {id:x2} "01" {out:x2} {in:x2} "02" {sum})", sameTour()},
    {VgaType, "XM-VGA", Typed, Ascii, Each, 1, R"({id} {out:d2} "(" {in:d2} "!")", sameTour()},
    {VgaType, "YJ_VGA", Number, Hex, Each, 1, R"("C8AA0003" {in:x2} {out:x2} "55AA")", sameTour()},
};

const SceneRow sceneRows[] = {
    // type, protocol, address, encoding, save, recall
    {VgaType, "AE-VGA", Typed, Ascii, R"({id} "VSAVE" {scene})", R"({id} "VRETU" {scene})"},
    {VgaType, "AE-VGA-T", Typed, Ascii, R"({id} "VSAVE" {scene})", R"({id} "VRETU" {scene})"},
    {VgaType, "ANTAI3", Number, Ascii, R"("SAVE" {scene})", R"("CALL" {scene})"},
    {VgaType, "btran-888", Number, Hex, R"("F6" {id:x2} "110300" {scene:x2} "00")",
     R"("F6" {id:x2} "150300" {scene:x2} "00")"},
    // It has no save command: sending the recall text instead would
    // overwrite the live routing with the stored one.
    {VgaType, "CHUANGGAO", Number, Ascii, nullptr, R"("<" {scene} ",R>")"},
    {VgaType, "CREATEK", Number, Ascii, R"("Save" {scene} ".")", R"("Recall" {scene} ".")"},
    {VgaType, "CREATEK01", Number, Ascii, R"("Save" {scene})", R"("Recall" {scene})"},
    {VgaType, "Flowvia", Typed, Ascii, R"("PA" {id} "SF" {scene:x2} "00NT")", R"("PA" {id} "RF" {scene:x2} "00NT")"},
    {VgaType, "GZWC", Number, Hex, R"("FCFF53" {scene:d2} "FE")", R"("FCFF43" {scene:d2} "FE")"},
    {VgaType, "Samplex", Typed, Ascii, R"("PA" {id} "SF" {scene:d2} "00NT")",
     R"("PA" {id} "RF" {scene:d2} "00NT")"},

    {VgaType, "VGA01", Number, Hex, R"("96" {id:x2} "110300" {scene:x2} {sum})",
     R"("96" {id:x2} "150300" {scene:x2} {sum})"},
    {VgaType, "VGA02", Number, Hex, R"("96" {id:x2} "110300" {scene:x2} {sum})",
     R"("96" {id:x2} "150300" {scene:x2} {sum})"},
    {VgaType, "VGA06", Number, Hex, R"("060006" {scene:x2})", R"("030004" {scene:x2})"},
    {VgaType, "VMW-JCVGA", Typed, Ascii, R"({id} "PS" {scene} "!")", R"({id} "PL" {scene} "!")"},
    {VgaType, "XM-VGA", Number, Hex, R"("2A" {scene:x2} "01000021")", R"("2A" {scene:x2} "02000021")"},
    {VgaType, "YJ_VGA", Number, Hex, R"("C8A50101" {scene:x2} "0055AA")", R"("C8A50201" {scene:x2} "0055AA")"},
};

} // namespace

const CatalogueFamily &vgaFamily()
{
    static const CatalogueFamily family = {switchRows, int(std::size(switchRows)), sceneRows,
                                           int(std::size(sceneRows))};
    return family;
}
