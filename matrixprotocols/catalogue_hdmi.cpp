// The HDMI matrix protocols.

#include "hexcodec.h"
#include "matrixtype.h"
#include "protocolcatalogue.h"

#include <iterator>

namespace {

constexpr MatrixEncoding Hex = MatrixEncoding::Hex;
constexpr MatrixEncoding Ascii = MatrixEncoding::Ascii;
constexpr MatrixEncoding Mixed = MatrixEncoding::Mixed;
constexpr OutputsForm Each = OutputsForm::Each;
constexpr OutputsForm Range = OutputsForm::Range;
constexpr OutputsForm List = OutputsForm::List;
constexpr AddressForm Number = AddressForm::Number;
constexpr AddressForm Typed = AddressForm::Text;

RenderedCommand refused(const QString &reason)
{
    return {QString(), reason};
}

RenderedCommand sent(const QString &text)
{
    return {text, QString()};
}

// The last output of the list is switched with WS, the others with WW.
RenderedCommands crSwitch(const CommandValues &values)
{
    return renderCommand(values.lastOutput ? R"("PH" {id} "WS" {in:d2} {out:d2} "NT")"
                                           : R"("PH" {id} "WW" {in:d2} {out:d2} "NT")",
                         values, Ascii);
}

// "cir 0" or "cir 1" and one character for the route, then CR LF. The
// character only names a route for inputs 1 to 8: outputs 1 and 3 take the
// digits 0 to 7, outputs 2 and 4 the digits 8 and 9 and the letters a to f.
RenderedCommands hdmi10Switch(const CommandValues &values)
{
    if (values.out > 4)
        return sent(QStringLiteral("0000000000000000"));
    if (values.out < 1)
        return refused(QStringLiteral("output %1 names no route").arg(values.out));
    if (values.in < 1 || values.in > 8)
        return refused(QStringLiteral("input %1 is outside 1 to 8, the inputs it can name").arg(values.in));
    const bool oddOutput = values.out % 2 == 1;
    const int offset = oddOutput ? 47 : (values.in <= 2 ? 55 : 94);
    const QString prefix = values.out <= 2 ? QStringLiteral("6369722030") : QStringLiteral("6369722031");
    return sent(prefix + HexCodec::hexByteText(values.in + offset) + QStringLiteral("0D0A"));
}

// A fixed code for each route of the four inputs to the four outputs.
const char *const hdmi13Codes[4][4] = {
    {"0555190977", "0555191D77", "0555191F77", "0555190D77"},
    {"0555191777", "0555191277", "0555195977", "0555190877"},
    {"0555195E77", "0555190677", "0555190577", "0555190377"},
    {"0555191877", "0555194477", "0555190F77", "0555195177"},
};

RenderedCommands hdmi13Switch(const CommandValues &values)
{
    if (values.out < 1 || values.out > 4 || values.in < 1 || values.in > 4)
        return sent(QStringLiteral("0000000000"));
    return sent(QString::fromLatin1(hdmi13Codes[values.out - 1][values.in - 1]));
}

// The check byte is the exclusive or of the characters of the command with
// two-digit fields, while the command itself has three-digit fields.
RenderedCommands htSwitch(const CommandValues &values)
{
    const RenderedCommand check = renderCommand(R"({id:d2} "WRM" {out-1:x2} {in-1:x2})", values, Ascii);
    if (!check.ok())
        return check;
    const RenderedCommand body = renderCommand(R"("01" {id:d2} "WRM" {out-1:x3} {in-1:x3})", values, Ascii);
    if (!body.ok())
        return body;
    return sent((body.text + HexCodec::hexByteText(latin1Xor(check.text)) + QStringLiteral("04")).toUpper());
}

// "00" and in + 4 x out - 5 in lower-case hex. Only inputs 1 to 4 name one
// route each: input 5 to output 1 would read as input 1 to output 2.
RenderedCommands maituoSwitch(const CommandValues &values)
{
    if (values.in < 1 || values.in > 4)
        return refused(QStringLiteral("input %1 is outside 1 to 4, the inputs it can name").arg(values.in));
    if (values.out < 1)
        return refused(QStringLiteral("output %1 names no route").arg(values.out));
    const qint64 route = qint64(values.in) + 4 * qint64(values.out) - 5;
    return sent(QStringLiteral("00") + QString::number(route, 16));
}

// Only inputs and outputs 1 to 4 have a command; the others send zeros.
// The check byte makes the thirteen bytes add up to 0.
RenderedCommands tkSwitch(const CommandValues &values)
{
    if (values.in < 1 || values.in > 4 || values.out < 1 || values.out > 4)
        return sent(QStringLiteral("00000000000000000000000000"));
    return renderCommand(R"("A55B0203" {in:x2} "00" {out:x2} "0000000000" {-sum})", values, Hex);
}

// Input two bytes, output one, the exclusive or leaving out the leading F2.
const char *const hdmi01Command = R"("F2" | {in:x4} "22" {out:x2} "0000" {xor})";

// HDMI01's text sent as its characters. Built as a hex command, so that an
// input over FFFF or an output over FF is refused as HDMI01 refuses it,
// rather than widening the text.
RenderedCommands hdmi16Switch(const CommandValues &values)
{
    return renderCommand(hdmi01Command, values, Hex);
}

// Rows without {id} carry no device address; their address form is moot.
const SwitchRow switchRows[] = {
    // type, protocol, address, encoding, outputs, copies, switch command, tour, hook
    {HdmiType, "AD-T", Typed, Ascii, List, 1, R"({id} "S" {in} "V" {outputs} ".")", listTour()},
    {HdmiType, "AE-T", Number, Ascii, Range, 1, R"("PV" {id:x2} "SW" {in:d2} {first:d2} {last:d2})", noTour()},
    {HdmiType, "ANTAI", Number, Ascii, Each, 1, R"({in} "*" {out} "%")", sameTour()},
    {HdmiType, "ANTAI2", Number, Ascii, Each, 1, R"({in} "*" {out} "!")", sameTour()},
    {HdmiType, "BAK", Typed, Ascii, Each, 1, R"({id} {out:d2} "<" {in:d2} "!")", sameTour()},
    {HdmiType, "BTRAN-888", Number, Ascii, Each, 1, R"("<" {in} "," {out} ",V>")", sameTour()},
    {HdmiType, "BY-T", Number, Ascii, List, 1, R"({in} "V" {outputs} ".")", noTour()},
    {HdmiType, "Cenview", Typed, Ascii, Each, 1, R"({id} "SW" {in:d2} {out:d2} "NT")", noTour()},
    {HdmiType, "CHUANGGAO", Number, Ascii, Each, 1, R"({in} "B" {out} ".")", noTour()},
    {HdmiType, "CHUANGGAO02", Number, Ascii, Each, 1, R"({in} "B" {out} ".")", noTour()},
    {HdmiType, "CR", Typed, Ascii, Each, 1, nullptr, noTour(), crSwitch},
    {HdmiType, "CREATEK", Number, Ascii, Each, 1, R"({in} "V" {out} ".")", sameTour()},
    {HdmiType, "CREATEK01", Number, Ascii, Each, 1, R"({in} "V" {out} ".")", noTour()},
    {HdmiType, "CZ-DVI", Number, Ascii, Each, 1, R"({in} "," {out} ",V")", sameTour()},
    {HdmiType, "DZR", Number, Ascii, Each, 1, R"({in} "V" {out} ".")", noTour()},
    {HdmiType, "DZR01", Typed, Ascii, Each, 1, R"({id} "V" {in:d2} "V" {out:d2})", noTour()},
    // Decimal digits sent as hex digits: input 12 is the byte 12.
    {HdmiType, "GZWC", Typed, Hex, Each, 1, R"("FC" {id} "56" {in:d2} {out:d2} "3B" "FE")", noTour()},
    {HdmiType, "HDMI-X", Typed, Ascii, List, 2, R"({id} "M" {in} "V" {outputs} ".")", noTour()},
    // The input is two bytes, high byte first; the checksum leaves out the leading F2.
    {HdmiType, "HDMI01", Number, Hex, Each, 1, hdmi01Command, sameTour()},
    {HdmiType, "HDMI02", Typed, Ascii, Each, 1, R"("PV" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    {HdmiType, "HDMI03", Typed, Ascii, Each, 1, R"("PV" {id} "SV" {in:d2} {out:d2} "NT")", sameTour()},
    {HdmiType, "HDMI04", Number, Hex, Each, 1, R"("BB04" {id:x2} "02" {in:x2} {out:x2} "55")", sameTour()},
    {HdmiType, "HDMI05", Typed, Ascii, Each, 1, R"("PL" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    {HdmiType, "HDMI06", Number, Ascii, Each, 1, R"({in} "X" {out} ".")", sameTour()},
    {HdmiType, "HDMI07", Number, Hex, Each, 1, R"("96" {id:x2} "0104A5" {out-1:x2} {in-1:x2} {sum})", sameTour()},
    {HdmiType, "HDMI08", Number, Hex, Each, 1, R"("41" {out:x2} {in:x2} "7B21")", sameTour()},
    // The checksum leaves out the leading F3 00.
    {HdmiType, "HDMI09", Number, Hex, Each, 1, R"("F300" | {in:x2} "22" {out:x2} "0000" {sum})", sameTour()},
    {HdmiType, "HDMI10", Number, Hex, Each, 1, nullptr, sameTour(), hdmi10Switch},
    {HdmiType, "HDMI11", Typed, Ascii, Each, 1, R"({id} "V" {in:d2} "V" {out:d2})", sameTour()},
    {HdmiType, "HDMI12", Typed, Ascii, Each, 1, R"("PH" {id} "SW" {in:d2} {out:d2} "NT")", sameTour()},
    {HdmiType, "HDMI13", Number, Hex, Each, 1, nullptr, sameTour(), hdmi13Switch},
    {HdmiType, "HDMI14", Number, Hex, Each, 1, R"("A500" {id:x2} "01" {out:x2} {in:x2} "02" {sum})", sameTour()},
    // "cir " and the characters whose codes are out+47 and in+47, then CR LF.
    {HdmiType, "HDMI15", Number, Hex, Each, 1, R"("63697220" {out+47:x2} {in+47:x2} "0D0A")", sameTour()},
    {HdmiType, "HDMI16", Number, Ascii, Each, 1, nullptr, noTour(), hdmi16Switch},
    {HdmiType, "HDMI17", Number, Ascii, Each, 1, R"("AA0003" {in:x2} {out:x2} "FF")", noTour()},
    {HdmiType, "HDMI18", Typed, Ascii, Each, 1, R"("MT" {id} "SW" {in:d2} {out:d2} "NT")", noTour()},

    {HdmiType, "HDMI4K", Number, Ascii, Each, 1, R"({in} "X" {out} ".")", sameTour()},
    {HdmiType, "HDMI4K-T", Number, Ascii, List, 2, R"({in} "X" {outputs:&} ".")", listTour()},
    {HdmiType, "HT", Number, Mixed, Each, 1, nullptr, noTour(), htSwitch},
    // The input is lowered by one, the output is not; the sum takes in the closing 7D7D.
    {HdmiType, "IM88", Number, Hex, Each, 1, R"("7B7B0102" {in-1:x2} {out:x2} {sum:all} "7D7D")", sameTour()},
    {HdmiType, "JC-DVI", Typed, Ascii, Each, 1, R"({id} {out} "(" {in} "!")", sameTour()},
    {HdmiType, "JC-T", Number, Ascii, List, 1, R"("*I" {in} "O" {outputs} "!")", noTour()},
    {HdmiType, "JVZHEN", Number, Hex, Each, 1, R"("C8A50602" {in:x2} {out:x2} "55AA")", sameTour()},
    {HdmiType, "K&F", Number, Ascii, List, 1, R"({in} "V" {outputs} ".")", noTour()},
    {HdmiType, "K&H", Number, Ascii, List, 1, R"({in} "X" {outputs:&} ".")", noTour()},
    {HdmiType, "KINGRODA", Number, Hex, Each, 1, R"("A500" "0101" {out:x2} {in:x2} "02" {sum})", sameTour()},
    {HdmiType, "KINGRODA01", Number, Ascii, Each, 1, R"({in} "V" {out} ".")", noTour()},
    {HdmiType, "KINGRODA02", Number, Ascii, Each, 1, R"({in} "*" {out} "!")", noTour()},
    {HdmiType, "LANMA", Number, Hex, Each, 1, R"("FF" {id:x2} "05" {in:x2} {out:x2} "AA")", sameTour()},
    {HdmiType, "MAITUO", Number, Ascii, Each, 1, nullptr, sameTour(), maituoSwitch},
    {HdmiType, "MTZN", Typed, Ascii, Each, 1, R"("PV" {id} "SW" {in:d2} {out:d2} "NT")", noTour()},
    // The checksum leaves out the leading F4.
    {HdmiType, "ODT", Number, Hex, Each, 1, R"("F4" | {in:x2} "21" {out:x2} "0000" {sum})", sameTour()},
    {HdmiType, "PG_MUL", Number, Hex, Each, 1, R"("BA" {id:x2} "01" "04" "A6" {out-1:x2} {in-1:x2} {sum})",
     sameTour()},
    // The address as a number here; the scene commands carry it as typed.
    {HdmiType, "PX", Number, Ascii, Each, 1, R"("PX" {id:d2} "SW" {in:d2} {out:d2} "NT")", noTour()},
    // Linkage sends each command twice, a tour once.
    {HdmiType, "QX", Number, Ascii, Each, 2, R"({in} "X" {out} ".")", sameTour()},
    // The checksum leaves out the leading EB.
    {HdmiType, "SDVI0808", Number, Hex, Each, 1, R"("EB" | "900202" {out-1:x2} {in-1:x2} {sum})", sameTour()},
    // The input is two bytes, high byte first; the checksum leaves out the leading F2.
    {HdmiType, "SISO", Number, Hex, Each, 1, R"("F2" | {in:x4} "22" {out:x2} "00" {id:x2} {xor})", sameTour()},
    {HdmiType, "SVS", Number, Ascii, Each, 1, R"({in} "," {out} ",Y")", noTour()},
    {HdmiType, "SX", Number, Ascii, Each, 2, R"({in} "V" {out} ".")", sameTour()},
    // Linkage sends the characters of the text, a tour the bytes it spells.
    {HdmiType, "TK", Number, Ascii, Each, 1, nullptr, sameTextsTour(Hex), tkSwitch},
};

const SceneRow sceneRows[] = {
    // type, protocol, address, encoding, save, recall, copies
    {HdmiType, "AD-T", Typed, Ascii, R"({id} "SAVE" {scene})", R"({id} "CALL" {scene})"},
    {HdmiType, "AE-T", Number, Ascii, R"("SF" {scene:d2} "00")", R"("RF" {scene:d2} "00")"},
    // The last byte is the scene plus a constant, the 8-bit sum of the bytes
    // before it while it fits a byte; from scene 84 (save) and 85 (recall) on
    // it does not, and the command is not built.
    {HdmiType, "ANTAI2", Number, Hex, R"("A5000106" {scene:x2} "0000" {scene+172:x2})",
     R"("A5000105" {scene:x2} "0000" {scene+171:x2})"},
    {HdmiType, "BY-T", Number, Ascii, R"("SF" {scene:d2} "00")", R"("RF" {scene:d2} "00")"},
    {HdmiType, "Cenview", Typed, Ascii, R"({id} "SF" {scene:d2} "00NT")", R"({id} "RF" {scene:d2} "00NT")"},
    {HdmiType, "CHUANGGAO", Number, Ascii, R"("SAVE" {scene})", R"("CALL" {scene})"},
    {HdmiType, "CHUANGGAO02", Number, Ascii, R"("Save" {scene} ".")", R"("Recall" {scene} ".")"},
    {HdmiType, "CR", Typed, Ascii, R"("PH" {id} "SF" {scene:d2} "00NT")", R"("PH" {id} "RF" {scene:d2} "00NT")"},
    {HdmiType, "CREATEK", Number, Ascii, R"("Save" {scene} ".")", R"("Recall" {scene} ".")"},
    {HdmiType, "CREATEK01", Number, Ascii, R"("SAVE" {scene} ".")", R"("CALL" {scene} ".")"},
    {HdmiType, "CZ-DVI", Number, Ascii, R"({scene} ",S")", R"({scene} ",R")"},
    // SAVE or CALL and the scene's digit as characters; scenes up to 9 only.
    {HdmiType, "DZR", Number, Hex, R"("53415645" {scene:3d2})", R"("43414C4C" {scene:3d2})"},
    {HdmiType, "DZR01", Typed, Ascii, R"({id} "VSAVE" {scene})", R"({id} "VRETU" {scene})"},
    {HdmiType, "GZWC", Number, Hex, R"("FCFF53" {scene:d2} "FE")", R"("FCFF43" {scene:d2} "FE")"},
    {HdmiType, "HDMI-X", Typed, Ascii, R"({id} "SAVE" {scene})", R"({id} "CALL" {scene})"},
    // The checksum leaves out the leading F2 00.
    {HdmiType, "HDMI01", Number, Hex, R"("F200" | {scene:x2} "28000400" {xor})",
     R"("F200" | {scene:x2} "28000000" {xor})"},
    {HdmiType, "HDMI02", Typed, Ascii, R"("PV" {id} "SF" {scene:x2} "00NT")", R"("PV" {id} "RF" {scene:x2} "00NT")"},
    // A recall also sends the command that shows it.
    {HdmiType, "HDMI03", Typed, Ascii, R"("PV" {id} "SF" {scene:x2} "00NT")",
     R"("PV" {id} "RF" {scene:x2} "00NT" ; "PV" {id} "VW0000NT")"},
    {HdmiType, "HDMI05", Typed, Ascii, R"("PL" {id} "SF" {scene:x2} "00NT")", R"("PL" {id} "RF" {scene:x2} "00NT")"},
    {HdmiType, "HDMI06", Number, Ascii, R"("Save" {scene:x} ".")", R"("Load" {scene:x} ".")"},
    {HdmiType, "HDMI12", Typed, Ascii, R"("PH" {id} "SF" {scene:x2} "00NT")", R"("PH" {id} "RF" {scene:x2} "00NT")"},
    {HdmiType, "HDMI14", Number, Hex, R"("A5000106" {scene:x2} "0000" {sum})", R"("A5000105" {scene:x2} "0000" {sum})"},
    {HdmiType, "HDMI17", Number, Hex, R"("AA0005" {scene-1:x2} "00FF")", R"("AA0004" {scene-1:x2} "00FF")"},

    {HdmiType, "HDMI4K", Number, Ascii, R"("Save" {scene} ".")", R"("Recall" {scene} ".")"},
    {HdmiType, "HDMI4K-T", Number, Ascii, R"("Save" {scene} ".")", R"("Recall" {scene} ".")", 2},
    // The scene is lowered by one; the sum takes in the closing 7D7D.
    {HdmiType, "IM88", Number, Hex, R"("7B7B0201" {scene-1:x2} {sum:all} "7D7D")",
     R"("7B7B0301" {scene-1:x2} {sum:all} "7D7D")"},
    {HdmiType, "JC-T", Number, Ascii, R"("*PS" {scene} "!")", R"("*PL" {scene} "!")"},
    {HdmiType, "K&F", Number, Ascii, R"("SAVE" {scene})", R"("CALL" {scene})"},
    {HdmiType, "K&H", Number, Ascii, R"("Save" {scene} ".")", R"("Recall" {scene} ".")"},
    {HdmiType, "KINGRODA", Number, Hex, R"("A5000106" {scene:x2} "0000" {sum})",
     R"("A5000105" {scene:x2} "0000" {sum})"},
    {HdmiType, "KINGRODA01", Number, Ascii, R"("SAVE" {scene})", R"("CALL" {scene})"},
    {HdmiType, "KINGRODA02", Number, Ascii, R"("SAVE" {scene})", R"("CALL" {scene})"},
    {HdmiType, "MTZN", Typed, Ascii, R"("PV" {id} "SF" {scene:d2} "00NT")", R"("PV" {id} "RF" {scene:d2} "00NT")"},
    {HdmiType, "PX", Typed, Ascii, R"("PX" {id} "SF" {scene:d2} "NT")", R"("PX" {id} "RF" {scene:d2} "NT")"},
    {HdmiType, "QX", Number, Ascii, R"("Save" {scene} ".")", R"("Recall" {scene} ".")", 2},
    // The checksum leaves out the leading F2 00.
    {HdmiType, "SISO", Number, Hex, R"("F200" | {scene:x2} "28000400" {xor})",
     R"("F200" | {scene:x2} "28000000" {xor})"},
    {HdmiType, "SVS", Number, Ascii, R"({scene} ",S")", R"({scene} ",R")"},
    {HdmiType, "SX", Number, Ascii, R"("SAVE" {scene})", R"("CALL" {scene})"},
};

} // namespace

const CatalogueFamily &hdmiFamily()
{
    static const CatalogueFamily family = {switchRows, int(std::size(switchRows)), sceneRows,
                                           int(std::size(sceneRows))};
    return family;
}
