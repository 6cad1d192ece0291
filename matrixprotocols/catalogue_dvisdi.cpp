// The DVI and SDI matrix protocols.

#include "matrixtype.h"
#include "protocolcatalogue.h"

#include <iterator>

namespace {

constexpr MatrixEncoding Hex = MatrixEncoding::Hex;
constexpr MatrixEncoding Ascii = MatrixEncoding::Ascii;
constexpr OutputsForm Each = OutputsForm::Each;
constexpr OutputsForm Range = OutputsForm::Range;
constexpr OutputsForm List = OutputsForm::List;
constexpr AddressForm Number = AddressForm::Number;
constexpr AddressForm Typed = AddressForm::Text;

// Rows without {id} carry no device address; their address form is moot.
const SwitchRow switchRows[] = {
    // type, protocol, address, encoding, outputs, copies, switch command, tour
    {DviType, "AE-T", Number, Ascii, Range, 1, R"("PV" {id:x2} "SW" {in:d2} {first:d2} {last:d2})", noTour()},
    {DviType, "ANTAI", Number, Ascii, Each, 1, R"({in} "*" {out} "!")", sameTour()},
    // The tour writes its values' letters in lower case; the bytes are the same.
    {DviType, "BTRAN-111", Number, Hex, Each, 1, R"("F6" {id:x2} "0104A1" {out-1:x2} {in-1:x2} "00")",
     ownTour(Hex, R"("F6" {id:lx2} "0104A1" {out-1:lx2} {in-1:lx2} "00")")},
    {DviType, "BTRAN-888", Number, Ascii, Each, 1, R"("<" {in} "," {out} ",V>")", sameTour()},
    {DviType, "BY-T", Number, Ascii, List, 1, R"({in} "V" {outputs} ".")", noTour()},
    {DviType, "CREATEK", Number, Ascii, Each, 2, R"({in} "V" {out} ".")", sameTour(2)},
    {DviType, "CZ-DVI", Number, Ascii, Each, 1, R"({in} "," {out} ",V")", sameTour()},
    {DviType, "DVI01", Typed, Ascii, Each, 1, R"({id} {out:d2} "<" {in:d2} "!")", sameTour()},
    {DviType, "DVI02", Typed, Ascii, Each, 1, R"("PV" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    {DviType, "DVI03", Number, Hex, Each, 1, R"("C8A50601" {in:x2} {out:x2} "55" "AA")", sameTour()},
    {DviType, "DVI04", Typed, Ascii, Each, 1, R"({id} "V" {in:d2} "V" {out:d2})", sameTour()},
    {DviType, "DVI05", Typed, Ascii, Each, 1, R"("PD" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    {DviType, "DVI06", Number, Hex, Each, 1, R"("A500" {id:x2} "01" {out:x2} {in:x2} "02" {sum})", sameTour()},
    // Linkage sends it twice, a tour once.
    {DviType, "DVI07", Number, Ascii, Each, 2, R"({in} "X" {out} ".")", ownTour(Ascii, R"({in} "X" {out} ".")")},
    // Linkage sends the characters, a tour the same text as hex bytes.
    {DviType, "DVI08", Number, Ascii, Each, 1, R"("AA0003" {in} {out} "FF")",
     ownTour(Hex, R"("AA0003" {in} {out} "FF")")},
    {DviType, "DVI09", Number, Ascii, Each, 1, R"("<swit," {out} "," {in} ">")", noTour()},
    {DviType, "DVI10", Typed, Ascii, Each, 1, R"("PD" {id} "SW" {in:d2} {out:d2} "NT")", noTour()},
    {DviType, "DVI11", Typed, Ascii, Each, 1, R"("PH" {id} "SW" {in:d2} {out:d2} "NT")", noTour()},
    // Decimal digits sent as hex digits: input 12 is the byte 12.
    {DviType, "GZWC", Typed, Hex, Each, 1, R"("FC" {id} "56" {in:d2} {out:d2} "3B" "FE")", noTour()},
    {DviType, "HDMI-X", Typed, Ascii, List, 2, R"({id} "M" {in} "V" {outputs} ".")", noTour()},
    {DviType, "JC-DVI", Typed, Ascii, Each, 1, R"({id} {out} "(" {in} "!")", sameTour()},
    {DviType, "KINGRODA01", Number, Ascii, Each, 1, R"({in} "V" {out} ".")", noTour()},
    {DviType, "LANMA", Number, Hex, Each, 1, R"("FF" {id:x2} "05" {in:x2} {out:x2} "AA")", sameTour()},
    {DviType, "PG_MUL", Number, Hex, Each, 1, R"("BA" {id:x2} "01" "04" "A5" {out-1:x2} {in-1:x2} {sum})",
     sameTour()},
    // The checksum leaves out the leading EB.
    {DviType, "SDVI0808", Number, Hex, Each, 1, R"("EB" | "900202" {out-1:x2} {in-1:x2} {sum})", sameTour()},
    // The input is two bytes, high byte first; the checksum leaves out the leading F2.
    {DviType, "SISO", Number, Hex, Each, 1, R"("F2" | {in:x4} "22" {out:x2} "00" {id:x2} {xor})", sameTour()},
    {DviType, "YJ", Number, Ascii, Each, 1, R"({in} "*" {out} "%")", sameTour()},

    {SdiType, "CZ-DVI", Number, Hex, Each, 1, R"("C8AA0003" {in:x2} {out:x2} "55AA")", sameTour()},
    {SdiType, "CZ-VGA", Number, Hex, Each, 1, R"("C8AA0003" {in:x2} {out:x2} "55AA")", sameTour()},
};

// The SDI protocols have no scene commands.
const SceneRow sceneRows[] = {
    // type, protocol, address, encoding, save, recall
    {DviType, "AE-T", Number, Ascii, R"("SF" {scene:d2} "00")", R"("RF" {scene:d2} "00")"},
    // The last byte is the scene plus a constant, which is the 8-bit sum of
    // the bytes before it while the scene is below 84.
    {DviType, "ANTAI", Number, Hex, R"("A5000106" {scene:x2} "0000" {scene+172:x2})",
     R"("A5000105" {scene:x2} "0000" {scene+171:x2})"},
    {DviType, "BY-T", Number, Ascii, R"("SF" {scene:d2} "00")", R"("RF" {scene:d2} "00")"},
    {DviType, "CREATEK", Number, Ascii, R"("Save" {scene} ".")", R"("Recall" {scene} ".")"},
    {DviType, "DVI02", Typed, Ascii, R"("PV" {id} "SF" {scene:x2} "00NT")", R"("PV" {id} "RF" {scene:x2} "00NT")"},
    {DviType, "DVI08", Number, Hex, R"("AA0005" {scene-1:x2} "00FF")", R"("AA0004" {scene-1:x2} "00FF")"},
    {DviType, "DVI09", Number, Ascii, R"("<save," {scene-1} ">")", R"("<call," {scene-1} ">")"},
    {DviType, "DVI10", Typed, Ascii, R"("PD" {id} "SF" {scene:d2} "00" "NT")",
     R"("PD" {id} "RF" {scene:d2} "00" "NT")"},
    {DviType, "DVI11", Typed, Ascii, R"("PH" {id} "SF" {scene:d2} "00" "NT")",
     R"("PH" {id} "RF" {scene:d2} "00" "NT")"},
    {DviType, "GZWC", Number, Hex, R"("FCFF53" {scene:d2} "FE")", R"("FCFF43" {scene:d2} "FE")"},
    {DviType, "HDMI-X", Typed, Ascii, R"({id} "SAVE" {scene})", R"({id} "CALL" {scene})"},
    {DviType, "YJ", Number, Ascii, R"("SAVE" {scene})", R"("CALL" {scene})"},
};

} // namespace

const CatalogueFamily &dviSdiFamily()
{
    static const CatalogueFamily family = {switchRows, int(std::size(switchRows)), sceneRows,
                                           int(std::size(sceneRows))};
    return family;
}
