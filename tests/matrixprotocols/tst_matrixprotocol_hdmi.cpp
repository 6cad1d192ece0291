/*
 * Table-driven checks of every HDMI protocol, in the row format of CatalogueVectors. The switch,
 * scene and tour rows each have a _data slot whose paired slot runs checkSwitch, checkScene or
 * checkTour on every row. The switch and scene tables are each split in two, at HDMI4K. The last
 * three tests build directly on a Communication link. They check that TK's tour texts are handed
 * over as hex while its switch frames hold the characters, that HDMI16 refuses exactly what HDMI01
 * refuses, and that HDMI jobs and tours read the address they are given. As in the other tables,
 * the expected bytes for several hex protocols carry worked checksums.
 */
#include "cataloguevectors.h"

using namespace CatalogueVectors;

namespace {
// The type every row in this file is built under.
const char *const H = "HDMI";
}

// Every HDMI protocol: its switch commands, scene commands and tour step,
// with bytes and checksums worked out by hand.
class TestHdmiProtocols : public QObject
{
    Q_OBJECT

private slots:
    // AD-T to HDMI18.
    void switchUpToHdmi18_data()
    {
        switchColumns();
        // AD-T writes the address, S, the input, V, then the non-zero outputs separated by commas,
        // and ends with ".".
        asciiSwitch("AD-T", H, "AD-T", "2", 5, {1, 0, 4}, {"2S5V1,4."});
        asciiSwitch("AD-T zero last", H, "AD-T", "2", 5, {1, 4, 0}, {"2S5V1,4."});
        asciiSwitch("AD-T empty list", H, "AD-T", "2", 5, {}, {"2S5V."});
        // Unlike a zero, a negative output refuses the whole command, so nothing is built for
        // output 1 either.
        asciiSwitch("AD-T negative output", H, "AD-T", "2", 5, {1, -4}, {}, {"output -4 is below zero"});
        // Under HDMI AE-T writes address 10 as hex 0A, then the input and the first and last
        // outputs, so 5, 7, 9 give 05 and 09.
        asciiSwitch("AE-T", H, "AE-T", "10", 3, {5, 7, 9}, {"PV0ASW030509"});
        // A leading 0 is kept as the first output, 00.
        asciiSwitch("AE-T first 0", H, "AE-T", "10", 3, {0, 7}, {"PV0ASW030007"});
        asciiSwitch("AE-T empty list", H, "AE-T", "10", 3, {}, {}, {"output list is empty"});
        // ANTAI under HDMI ends each text with "%", and ANTAI2 ends it with "!".
        asciiSwitch("ANTAI", H, "ANTAI", "", 2, {3, 0, 5}, {"2*3%", "2*5%"});
        asciiSwitch("ANTAI2", H, "ANTAI2", "", 2, {3}, {"2*3!"});
        // BAK puts the address, then the output, then "<" and the input as two digits.
        asciiSwitch("BAK", H, "BAK", "1", 2, {12}, {"112<02!"});
        asciiSwitch("BTRAN-888", H, "BTRAN-888", "", 2, {3}, {"<2,3,V>"});
        // BY-T ignores the address: "2" does not appear in its text.
        asciiSwitch("BY-T", H, "BY-T", "2", 5, {1, 0, 4}, {"5V1,4."});
        asciiSwitch("BY-T zeros only", H, "BY-T", "2", 5, {0, 0}, {"5V."});
        asciiSwitch("Cenview", H, "Cenview", "1", 2, {3}, {"1SW0203NT"});
        asciiSwitch("CHUANGGAO", H, "CHUANGGAO", "", 2, {3}, {"2B3."});
        asciiSwitch("CHUANGGAO02", H, "CHUANGGAO02", "", 2, {3}, {"2B3."});
        // CR sends one command per non-zero output. Every command uses WW except the last one
        // built, which uses WS.
        asciiSwitch("CR two outputs", H, "CR", "1", 2, {3, 4}, {"PH1WW0203NT", "PH1WS0204NT"});
        asciiSwitch("CR last output zero", H, "CR", "1", 2, {3, 4, 0}, {"PH1WW0203NT", "PH1WS0204NT"});
        asciiSwitch("CR one output", H, "CR", "1", 2, {4}, {"PH1WS0204NT"});
        // Zeros are skipped wherever they fall, and the WS still goes to output 6, the last one
        // built.
        asciiSwitch("CR zero between", H, "CR", "1", 2, {3, 0, 5, 6}, {"PH1WW0203NT", "PH1WW0205NT", "PH1WS0206NT"});
        // The last output that gets a command closes the list.
        asciiSwitch("CR last output negative", H, "CR", "1", 2, {3, -1}, {"PH1WS0203NT"}, {"below zero"});
        // With only zeros nothing is built, not even a closing WS command.
        asciiSwitch("CR zeros only", H, "CR", "1", 2, {0, 0}, {});
        // CREATEK under HDMI sends each output once, not twice as under DVI.
        asciiSwitch("CREATEK once each", H, "CREATEK", "", 2, {1, 3}, {"2V1.", "2V3."});
        asciiSwitch("CREATEK01", H, "CREATEK01", "", 2, {3}, {"2V3."});
        asciiSwitch("CZ-DVI", H, "CZ-DVI", "", 2, {3}, {"2,3,V"});
        asciiSwitch("DZR", H, "DZR", "", 2, {3}, {"2V3."});
        asciiSwitch("DZR01", H, "DZR01", "1", 2, {3}, {"1V02V03"});
        hexSwitch("GZWC", H, "GZWC", "01", 2, {3}, {"FC015602033BFE"}, {"FC 01 56 02 03 3B FE"});
        // Input 12 becomes byte 12, the decimal digits read as hex.
        hexSwitch("GZWC input 12", H, "GZWC", "01", 12, {3}, {"FC015612033BFE"}, {"FC 01 56 12 03 3B FE"});
        hexSwitch("GZWC one-digit address", H, "GZWC", "1", 2, {3}, {}, {}, {"not whole hexadecimal pairs"});
        // Output 100 needs three digits and is refused.
        hexSwitch("GZWC output 100", H, "GZWC", "01", 2, {100}, {}, {}, {"{out:d2} is 100"});
        asciiSwitch("HDMI-X twice", H, "HDMI-X", "2", 5, {1, 0, 4}, {"2M5V1,4.", "2M5V1,4."});
        asciiSwitch("HDMI-X empty list", H, "HDMI-X", "2", 5, {}, {"2M5V.", "2M5V."});
        // 00^02^22^03^00^00 = 23; the leading F2 is left out
        hexSwitch("HDMI01", H, "HDMI01", "1", 2, {3}, {"F200022203000023"}, {"F2 00 02 22 03 00 00 23"});
        // 01^2C = 2D, ^22 = 0F, ^03 = 0C
        hexSwitch("HDMI01 input 300", H, "HDMI01", "", 300, {3}, {"F2012C220300000C"}, {"F2 01 2C 22 03 00 00 0C"});
        asciiSwitch("HDMI02", H, "HDMI02", "1", 2, {3}, {"PV1SW0203NT"});
        asciiSwitch("HDMI03", H, "HDMI03", "1", 2, {3}, {"PV1SV0203NT"});
        // The address sits in HDMI04's third byte: "a" gives 00, and 256 does not fit and is
        // refused.
        hexSwitch("HDMI04", H, "HDMI04", "1", 2, {3}, {"BB040102020355"}, {"BB 04 01 02 02 03 55"});
        hexSwitch("HDMI04 address 256", H, "HDMI04", "256", 2, {3}, {}, {}, {"{id:x2} is 256"});
        asciiSwitch("HDMI05", H, "HDMI05", "1", 2, {3}, {"PL1SW0203NT"});
        asciiSwitch("HDMI06", H, "HDMI06", "", 2, {3}, {"2X3."});
        // 96+01+01+04+A5+02+01 = 144, kept to 44
        hexSwitch("HDMI07", H, "HDMI07", "1", 2, {3}, {"96010104A5020144"}, {"96 01 01 04 A5 02 01 44"});
        // Input 0 gives input-1 = -1, which cannot be written as a byte.
        hexSwitch("HDMI07 input 0", H, "HDMI07", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        // HDMI08 puts the output byte before the input byte: output 03, then input 02.
        hexSwitch("HDMI08", H, "HDMI08", "", 2, {3}, {"4103027B21"}, {"41 03 02 7B 21"});
        // 02+22+03 = 27; F3 00 left out
        hexSwitch("HDMI09", H, "HDMI09", "", 2, {3}, {"F300022203000027"}, {"F3 00 02 22 03 00 00 27"});
        // FF+22+FF = 220, kept to 20
        hexSwitch("HDMI09 sum carries", H, "HDMI09", "", 255, {255}, {"F300FF22FF000020"}, {"F3 00 FF 22 FF 00 00 20"});
        // cir 0 and the character 1+47 = 30 ("0")
        hexSwitch("HDMI10 input 1 output 1", H, "HDMI10", "", 1, {1}, {"6369722030300D0A"},
            {"63 69 72 20 30 30 0D 0A"});
        // 2+55 = 39 ("9")
        hexSwitch("HDMI10 input 2 output 2", H, "HDMI10", "", 2, {2}, {"6369722030390D0A"},
            {"63 69 72 20 30 39 0D 0A"});
        // 3+94 = 61 ("a")
        hexSwitch("HDMI10 input 3 output 2", H, "HDMI10", "", 3, {2}, {"6369722030610D0A"},
            {"63 69 72 20 30 61 0D 0A"});
        // cir 1 and 3+94 = 61
        hexSwitch("HDMI10 input 3 output 4", H, "HDMI10", "", 3, {4}, {"6369722031610D0A"},
            {"63 69 72 20 31 61 0D 0A"});
        // 8+47 = 37 ("7"); 8+94 = 66 ("f")
        hexSwitch("HDMI10 input 8 outputs 3 and 4", H, "HDMI10", "", 8, {3, 4},
            {"6369722031370D0A", "6369722031660D0A"},
                  {"63 69 72 20 31 37 0D 0A", "63 69 72 20 31 66 0D 0A"});
        // 1+55 = 38 ("8"), then output 5 sends its eight zero bytes
        hexSwitch("HDMI10 outputs 4 and 5", H, "HDMI10", "", 1, {4, 5}, {"6369722031380D0A", "0000000000000000"},
                  {"63 69 72 20 31 38 0D 0A", "00 00 00 00 00 00 00 00"});
        // Output 5 gives eight zero bytes whatever the input, even input 9, which refuses outputs
        // 1 to 4.
        hexSwitch("HDMI10 output 5, input 9", H, "HDMI10", "", 9, {5}, {"0000000000000000"},
                  {"00 00 00 00 00 00 00 00"});
        // Input 9 is outside 1 to 8, so neither output 1 nor output 4 builds.
        hexSwitch("HDMI10 input 9", H, "HDMI10", "", 9, {1, 4}, {}, {}, {"input 9 is outside 1 to 8", "input 9"});
        // Input 0 is below the range and is refused in the same way.
        hexSwitch("HDMI10 input 0", H, "HDMI10", "", 0, {2}, {}, {}, {"input 0 is outside 1 to 8"});
        asciiSwitch("HDMI11", H, "HDMI11", "1", 2, {3}, {"1V02V03"});
        asciiSwitch("HDMI12", H, "HDMI12", "1", 2, {3}, {"PH1SW0203NT"});
        // HDMI13's command byte depends on both the input and the output, and each pair is checked
        // here.
        hexSwitch("HDMI13 input 2 output 3", H, "HDMI13", "", 2, {3}, {"0555190677"}, {"05 55 19 06 77"});
        hexSwitch("HDMI13 corners", H, "HDMI13", "", 1, {1, 4}, {"0555190977", "0555191877"},
                  {"05 55 19 09 77", "05 55 19 18 77"});
        hexSwitch("HDMI13 input 4", H, "HDMI13", "", 4, {1, 2, 3, 4},
                  {"0555190D77", "0555190877", "0555190377", "0555195177"},
                  {"05 55 19 0D 77", "05 55 19 08 77", "05 55 19 03 77", "05 55 19 51 77"});
        // Input 5, or output 5, is outside the pairs HDMI13 covers and gives five zero bytes
        // rather than a refusal.
        hexSwitch("HDMI13 input 5", H, "HDMI13", "", 5, {1}, {"0000000000"}, {"00 00 00 00 00"});
        hexSwitch("HDMI13 output 5", H, "HDMI13", "", 1, {5}, {"0000000000"}, {"00 00 00 00 00"});
        // A5+00+01+01+03+02+02 = AE
        hexSwitch("HDMI14", H, "HDMI14", "1", 2, {3}, {"A5000101030202AE"}, {"A5 00 01 01 03 02 02 AE"});
        // cir and 3+47 = 32, 2+47 = 31
        hexSwitch("HDMI15", H, "HDMI15", "", 2, {3}, {"6369722032310D0A"}, {"63 69 72 20 32 31 0D 0A"});
        // 208+47 = 255 = FF
        hexSwitch("HDMI15 input 208", H, "HDMI15", "", 208, {3}, {"6369722032FF0D0A"}, {"63 69 72 20 32 FF 0D 0A"});
        // 209+47 = 256 no longer fits one byte.
        hexSwitch("HDMI15 input 209", H, "HDMI15", "", 209, {3}, {}, {}, {"{in+47:x2} is 256"});
        // HDMI16 builds the same text as HDMI01 for this job, but as ASCII, so its frame is the
        // text's 16 characters.
        asciiSwitch("HDMI16", H, "HDMI16", "", 2, {3}, {"F200022203000023"});
        // HDMI17 writes input 10 and output 11 as hex 0A and 0B, where DVI08 wrote the input in
        // decimal.
        asciiSwitch("HDMI17", H, "HDMI17", "", 10, {11}, {"AA00030A0BFF"});
        asciiSwitch("HDMI18", H, "HDMI18", "1", 2, {3}, {"MT1SW0203NT"});
        // The address as typed, and as a number.
        asciiSwitch("typed address 01", H, "HDMI02", "01", 2, {3}, {"PV01SW0203NT"});
        hexSwitch("number address 01", H, "HDMI04", "01", 2, {3}, {"BB040102020355"}, {"BB 04 01 02 02 03 55"});
        // An ASCII protocol keeps a non-numeric address as typed, while the hex HDMI04 row below
        // turns it into 00.
        asciiSwitch("typed address no number", H, "HDMI02", "a", 2, {3}, {"PVaSW0203NT"});
        hexSwitch("number address no number", H, "HDMI04", "a", 2, {3}, {"BB040002020355"}, {"BB 04 00 02 02 03 55"});
        // Two-digit padding only widens: input 100 stays "100", while output 10 gives "10".
        asciiSwitch("d2 pads single digits only", H, "HDMI02", "1", 100, {10}, {"PV1SW10010NT"});
    }
    void switchUpToHdmi18() { checkSwitch(); }

    // HDMI4K to TK.
    void switchFromHdmi4k_data()
    {
        switchColumns();
        asciiSwitch("HDMI4K", H, "HDMI4K", "", 2, {3}, {"2X3."});
        // HDMI4K-T joins outputs with "&" and sends the command twice; zeros are skipped wherever
        // they stand.
        asciiSwitch("HDMI4K-T twice", H, "HDMI4K-T", "", 3, {1, 0, 4}, {"3X1&4.", "3X1&4."});
        asciiSwitch("HDMI4K-T zero last", H, "HDMI4K-T", "", 3, {1, 4, 0}, {"3X1&4.", "3X1&4."});
        asciiSwitch("HDMI4K-T empty list", H, "HDMI4K-T", "", 3, {}, {"3X.", "3X."});
        // check text 01WRM0201: 30^31^57^52^4D^30^32^30^31 = 4A
        QTest::newRow("HT") << H << "HT" << "1" << 2 << QList<int>{3} << QStringList{"0101WRM0020014A04"}
                            << hexFrames({"01 30 31 57 52 4D 30 30 32 30 30 31 34 41 04"}) << QStringList();
        // check text 12WRM000F: 31^32^57^52^4D^30^30^30^46 = 3D
        QTest::newRow("HT letters") << H << "HT" << "12" << 16 << QList<int>{1} << QStringList{"0112WRM00000F3D04"}
                                    << hexFrames({"01 31 32 57 52 4D 30 30 30 30 30 46 33 44 04"}) << QStringList();
        // HT rows are written directly in the column order set by switchColumns. Input 0 gives
        // input-1 = -1 and is refused.
        QTest::newRow("HT input 0") << H << "HT" << "1" << 0 << QList<int>{3} << QStringList()
                                    << QList<QByteArray>() << QStringList{"{in-1:x2} is -1"};
        // 7B+7B+01+02+01+03+7D+7D = 1F7, kept to F7
        hexSwitch("IM88", H, "IM88", "", 2, {3}, {"7B7B01020103F77D7D"}, {"7B 7B 01 02 01 03 F7 7D 7D"});
        // IM88 also writes input-1, so input 0 is refused.
        hexSwitch("IM88 input 0", H, "IM88", "", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        // JC-DVI writes the address, output 10, "(", then input 9, not padded.
        asciiSwitch("JC-DVI", H, "JC-DVI", "01", 9, {10}, {"0110(9!"});
        // JC-T lists the non-zero outputs after "O" and still sends "*I3O!" when none are left.
        asciiSwitch("JC-T", H, "JC-T", "", 3, {1, 0, 4}, {"*I3O1,4!"});
        asciiSwitch("JC-T empty list", H, "JC-T", "", 3, {}, {"*I3O!"});
        asciiSwitch("JC-T zeros only", H, "JC-T", "", 3, {0, 0}, {"*I3O!"});
        // JVZHEN has the frame shape of DVI03, with 02 in place of 01 in its fourth byte.
        hexSwitch("JVZHEN", H, "JVZHEN", "", 2, {3}, {"C8A50602020355AA"}, {"C8 A5 06 02 02 03 55 AA"});
        asciiSwitch("K&F", H, "K&F", "", 3, {1, 0, 4}, {"3V1,4."});
        // K&H sends the "&" list once, where HDMI4K-T sends it twice.
        asciiSwitch("K&H once", H, "K&H", "", 3, {1, 0, 4}, {"3X1&4."});
        // A5+00+01+01+03+02+02 = AE
        hexSwitch("KINGRODA", H, "KINGRODA", "", 2, {3}, {"A5000101030202AE"}, {"A5 00 01 01 03 02 02 AE"});
        asciiSwitch("KINGRODA01", H, "KINGRODA01", "", 2, {3}, {"2V3."});
        asciiSwitch("KINGRODA02", H, "KINGRODA02", "", 2, {3}, {"2*3!"});
        hexSwitch("LANMA", H, "LANMA", "1", 2, {3}, {"FF01050203AA"}, {"FF 01 05 02 03 AA"});
        // in + 4 x out - 5: 0, 9, e, c, then 4+64-5 = 3f
        asciiSwitch("MAITUO input 1", H, "MAITUO", "", 1, {1, 4}, {"000", "00c"});
        asciiSwitch("MAITUO input 2 output 3", H, "MAITUO", "", 2, {3}, {"009"});
        asciiSwitch("MAITUO input 3 output 4", H, "MAITUO", "", 3, {4}, {"00e"});
        // 4+64-5 = 63, which is hex 3f. It is written after "00" with no width limit, so the text
        // grows to four characters.
        asciiSwitch("MAITUO input 4 output 16", H, "MAITUO", "", 4, {16}, {"003f"});
        // MAITUO accepts inputs 1 to 4 only.
        asciiSwitch("MAITUO input 5", H, "MAITUO", "", 5, {1}, {}, {"input 5 is outside 1 to 4"});
        asciiSwitch("MAITUO input 0", H, "MAITUO", "", 0, {2}, {}, {"input 0 is outside 1 to 4"});
        asciiSwitch("MTZN", H, "MTZN", "3", 7, {12}, {"PV3SW0712NT"});
        // 02+21+03 = 26; F4 left out
        hexSwitch("ODT", H, "ODT", "", 2, {3}, {"F4022103000026"}, {"F4 02 21 03 00 00 26"});
        // BA+01+01+04+A6+02+01 = 169, kept to 69
        hexSwitch("PG_MUL", H, "PG_MUL", "1", 2, {3}, {"BA010104A6020169"}, {"BA 01 01 04 A6 02 01 69"});
        // Output 0 is skipped, so only output 3's frame is built.
        hexSwitch("PG_MUL output 0 skipped", H, "PG_MUL", "1", 2, {0, 3}, {"BA010104A6020169"},
                  {"BA 01 01 04 A6 02 01 69"});
        // PX pads the address to two digits ("03") but keeps "123" whole.
        asciiSwitch("PX", H, "PX", "3", 7, {12}, {"PX03SW0712NT"});
        asciiSwitch("PX address 123", H, "PX", "123", 7, {12}, {"PX123SW0712NT"});
        // An address that is not a number becomes 00.
        asciiSwitch("PX address no number", H, "PX", "x", 7, {12}, {"PX00SW0712NT"});
        // A negative address refuses the command.
        asciiSwitch("PX negative address", H, "PX", "-1", 7, {12}, {}, {"{id:d2} is -1, below zero"});
        // QX sends each output's command twice, in list order.
        asciiSwitch("QX twice each", H, "QX", "", 2, {1, 3}, {"2X1.", "2X1.", "2X3.", "2X3."});
        // 90+02+02+02+01 = 97; EB left out
        hexSwitch("SDVI0808", H, "SDVI0808", "", 2, {3}, {"EB900202020197"}, {"EB 90 02 02 02 01 97"});
        // 00^02^22^03^00^01 = 22
        hexSwitch("SISO", H, "SISO", "1", 2, {3}, {"F200022203000122"}, {"F2 00 02 22 03 00 01 22"});
        // SVS ends with "Y", where CZ-DVI ends with "V".
        asciiSwitch("SVS", H, "SVS", "", 2, {3}, {"2,3,Y"});
        // SX, like QX, repeats every output's command.
        asciiSwitch("SX twice each", H, "SX", "", 2, {1, 3}, {"2V1.", "2V1.", "2V3.", "2V3."});
        // A5+5B+02+03+01+00+01 = 107, kept to 07; 100-07 = F9
        asciiSwitch("TK input 1 output 1", H, "TK", "", 1, {1}, {"A55B02030100010000000000F9"});
        // 05+03+04 = 0C; 100-0C = F4
        asciiSwitch("TK input 3 output 4", H, "TK", "", 3, {4}, {"A55B02030300040000000000F4"});
        // 05+04+04 = 0D; 100-0D = F3
        asciiSwitch("TK input 4 output 4", H, "TK", "", 4, {4}, {"A55B02030400040000000000F3"});
        // An input or output outside 1 to 4 gives 26 zero characters instead of a refusal.
        asciiSwitch("TK input 5", H, "TK", "", 5, {1}, {"00000000000000000000000000"});
        asciiSwitch("TK output 5", H, "TK", "", 1, {5}, {"00000000000000000000000000"});
        asciiSwitch("TK input 0", H, "TK", "", 0, {1}, {"00000000000000000000000000"});
    }
    void switchFromHdmi4k() { checkSwitch(); }

    void sceneUpToHdmi18_data()
    {
        sceneColumns();
        // AD-T puts the address before SAVE or CALL and the scene after it.
        asciiScene("AD-T save", H, "AD-T", "2", 5, 0, {"2SAVE5"});
        asciiScene("AD-T recall", H, "AD-T", "2", 5, 1, {"2CALL5"});
        // HDMI AE-T leaves out the address, exactly as under DVI.
        asciiScene("AE-T save", H, "AE-T", "2", 5, 0, {"SF0500"});
        asciiScene("AE-T recall", H, "AE-T", "2", 5, 1, {"RF0500"});
        // A5+00+01+06+05+00+00 = B1 = 5+172
        hexScene("ANTAI2 save", H, "ANTAI2", 5, 0, {"A5000106050000B1"}, {"A5 00 01 06 05 00 00 B1"});
        hexScene("ANTAI2 recall", H, "ANTAI2", 5, 1, {"A5000105050000B0"}, {"A5 00 01 05 05 00 00 B0"});
        // 83+172 = 255 = FF
        hexScene("ANTAI2 save 83", H, "ANTAI2", 83, 0, {"A5000106530000FF"}, {"A5 00 01 06 53 00 00 FF"});
        refusedScene("ANTAI2 save 84", H, "ANTAI2", 84, 0, "{scene+172:x2} is 256");
        // 84+171 = 255 = FF
        hexScene("ANTAI2 recall 84", H, "ANTAI2", 84, 1, {"A5000105540000FF"}, {"A5 00 01 05 54 00 00 FF"});
        // 85+171 = 256, so recalling scene 85 is refused, where scene 84 still fitted.
        refusedScene("ANTAI2 recall 85", H, "ANTAI2", 85, 1, "{scene+171:x2} is 256");
        asciiScene("BY-T save", H, "BY-T", "", 5, 0, {"SF0500"});
        asciiScene("BY-T recall", H, "BY-T", "", 5, 1, {"RF0500"});
        // Cenview writes the address, then the two-digit scene, then 00NT.
        asciiScene("Cenview save", H, "Cenview", "1", 5, 0, {"1SF0500NT"});
        asciiScene("Cenview recall", H, "Cenview", "1", 5, 1, {"1RF0500NT"});
        asciiScene("CHUANGGAO save", H, "CHUANGGAO", "", 5, 0, {"SAVE5"});
        asciiScene("CHUANGGAO recall", H, "CHUANGGAO", "", 5, 1, {"CALL5"});
        asciiScene("CHUANGGAO02 save", H, "CHUANGGAO02", "", 5, 0, {"Save5."});
        asciiScene("CHUANGGAO02 recall", H, "CHUANGGAO02", "", 5, 1, {"Recall5."});
        asciiScene("CR save", H, "CR", "1", 5, 0, {"PH1SF0500NT"});
        asciiScene("CR recall", H, "CR", "1", 5, 1, {"PH1RF0500NT"});
        asciiScene("CREATEK save", H, "CREATEK", "", 5, 0, {"Save5."});
        asciiScene("CREATEK recall", H, "CREATEK", "", 5, 1, {"Recall5."});
        asciiScene("CREATEK01 save", H, "CREATEK01", "", 5, 0, {"SAVE5."});
        asciiScene("CREATEK01 recall", H, "CREATEK01", "", 5, 1, {"CALL5."});
        // CZ-DVI's scene text is the scene followed by ",S" or ",R".
        asciiScene("CZ-DVI save", H, "CZ-DVI", "", 5, 0, {"5,S"});
        asciiScene("CZ-DVI recall", H, "CZ-DVI", "", 5, 1, {"5,R"});
        // the characters SAVE5 and CALL5
        hexScene("DZR save", H, "DZR", 5, 0, {"5341564535"}, {"53 41 56 45 35"});
        hexScene("DZR recall", H, "DZR", 5, 1, {"43414C4C35"}, {"43 41 4C 4C 35"});
        hexScene("DZR save 9", H, "DZR", 9, 0, {"5341564539"}, {"53 41 56 45 39"});
        // Scene 10 no longer fits DZR's single digit, so DZR's scenes reach only 9.
        refusedScene("DZR save 10", H, "DZR", 10, 0, "{scene:3d2} is 10");
        refusedScene("DZR recall 10", H, "DZR", 10, 1, "{scene:3d2} is 10");
        asciiScene("DZR01 save", H, "DZR01", "2", 5, 0, {"2VSAVE5"});
        // DZR01 recalls with RETU, not CALL.
        asciiScene("DZR01 recall", H, "DZR01", "2", 5, 1, {"2VRETU5"});
        // GZWC's scene byte follows the same decimal-as-hex rule as under DVI.
        hexScene("GZWC save", H, "GZWC", 12, 0, {"FCFF5312FE"}, {"FC FF 53 12 FE"});
        hexScene("GZWC recall", H, "GZWC", 12, 1, {"FCFF4312FE"}, {"FC FF 43 12 FE"});
        refusedScene("GZWC save 100", H, "GZWC", 100, 0, "{scene:d2} is 100");
        // Under HDMI HDMI-X sends its scene text once, unlike its switch.
        asciiScene("HDMI-X save once", H, "HDMI-X", "2", 5, 0, {"2SAVE5"});
        asciiScene("HDMI-X recall once", H, "HDMI-X", "2", 5, 1, {"2CALL5"});
        // 05^28^00^04^00 = 29; 05^28 = 2D; F2 00 left out
        hexScene("HDMI01 save", H, "HDMI01", 5, 0, {"F200052800040029"}, {"F2 00 05 28 00 04 00 29"});
        // The recall frame has 00 where the save frame has 04, so only 05^28 remains in the XOR.
        hexScene("HDMI01 recall", H, "HDMI01", 5, 1, {"F20005280000002D"}, {"F2 00 05 28 00 00 00 2D"});
        // HDMI02 writes the scene in hex with at least two digits: 12 gives 0C.
        asciiScene("HDMI02 save", H, "HDMI02", "1", 12, 0, {"PV1SF0C00NT"});
        asciiScene("HDMI02 recall", H, "HDMI02", "1", 12, 1, {"PV1RF0C00NT"});
        asciiScene("HDMI03 save", H, "HDMI03", "1", 12, 0, {"PV1SF0C00NT"});
        // A recall adds a second, fixed text after the recall itself, whatever the scene.
        asciiScene("HDMI03 recall sends two", H, "HDMI03", "1", 12, 1, {"PV1RF0C00NT", "PV1VW0000NT"});
        asciiScene("HDMI05 save", H, "HDMI05", "1", 12, 0, {"PL1SF0C00NT"});
        asciiScene("HDMI05 recall", H, "HDMI05", "1", 12, 1, {"PL1RF0C00NT"});
        // HDMI06 writes the scene in unpadded hex: 12 gives C, 26 gives 1A and 300 gives 12C;
        // recall uses Load.
        asciiScene("HDMI06 save 12", H, "HDMI06", "", 12, 0, {"SaveC."});
        asciiScene("HDMI06 recall 12", H, "HDMI06", "", 12, 1, {"LoadC."});
        asciiScene("HDMI06 save 26", H, "HDMI06", "", 26, 0, {"Save1A."});
        asciiScene("HDMI06 recall 5", H, "HDMI06", "", 5, 1, {"Load5."});
        asciiScene("HDMI06 save 300", H, "HDMI06", "", 300, 0, {"Save12C."});
        asciiScene("HDMI12 save", H, "HDMI12", "1", 12, 0, {"PH1SF0C00NT"});
        asciiScene("HDMI12 recall", H, "HDMI12", "1", 12, 1, {"PH1RF0C00NT"});
        hexScene("HDMI14 save", H, "HDMI14", 5, 0, {"A5000106050000B1"}, {"A5 00 01 06 05 00 00 B1"});
        hexScene("HDMI14 recall", H, "HDMI14", 5, 1, {"A5000105050000B0"}, {"A5 00 01 05 05 00 00 B0"});
        // A5+01+06+54 = 100, kept to 00
        hexScene("HDMI14 save 84", H, "HDMI14", 84, 0, {"A500010654000000"}, {"A5 00 01 06 54 00 00 00"});
        // HDMI17's scene frames match DVI08's, and so does the scene-1 refusal below.
        hexScene("HDMI17 save", H, "HDMI17", 5, 0, {"AA00050400FF"}, {"AA 00 05 04 00 FF"});
        hexScene("HDMI17 recall", H, "HDMI17", 5, 1, {"AA00040400FF"}, {"AA 00 04 04 00 FF"});
        refusedScene("HDMI17 scene 0", H, "HDMI17", 0, 0, "{scene-1:x2} is -1");
        // Direction 2 recalls here too, again followed by the fixed second text.
        asciiScene("direction 2 recalls", H, "HDMI03", "1", 1, 2, {"PV1RF0100NT", "PV1VW0000NT"});
        // These HDMI names build no scene command.
        noScene(H, {"ANTAI", "BAK", "BTRAN-888", "HDMI04", "HDMI07", "HDMI08", "HDMI09", "HDMI10", "HDMI11", "HDMI13",
                    "HDMI15", "HDMI16", "HDMI18"});
    }
    void sceneUpToHdmi18() { checkScene(); }

    void sceneFromHdmi4k_data()
    {
        sceneColumns();
        asciiScene("HDMI4K save", H, "HDMI4K", "", 5, 0, {"Save5."});
        asciiScene("HDMI4K recall", H, "HDMI4K", "", 5, 1, {"Recall5."});
        // HDMI4K-T sends each scene text twice, as it does its switch.
        asciiScene("HDMI4K-T save twice", H, "HDMI4K-T", "", 5, 0, {"Save5.", "Save5."});
        asciiScene("HDMI4K-T recall twice", H, "HDMI4K-T", "", 5, 1, {"Recall5.", "Recall5."});
        // 7B+7B+02+01+04+7D+7D = 1F7, kept to F7; with 03: F8
        hexScene("IM88 save", H, "IM88", 5, 0, {"7B7B020104F77D7D"}, {"7B 7B 02 01 04 F7 7D 7D"});
        hexScene("IM88 recall", H, "IM88", 5, 1, {"7B7B030104F87D7D"}, {"7B 7B 03 01 04 F8 7D 7D"});
        // IM88 writes scene-1, so scene 0 is refused.
        refusedScene("IM88 scene 0", H, "IM88", 0, 0, "{scene-1:x2} is -1");
        // JC-T's texts are *PS for save and *PL for recall, each followed by the scene and "!".
        asciiScene("JC-T save", H, "JC-T", "", 5, 0, {"*PS5!"});
        asciiScene("JC-T recall", H, "JC-T", "", 5, 1, {"*PL5!"});
        asciiScene("K&F save", H, "K&F", "", 5, 0, {"SAVE5"});
        asciiScene("K&F recall", H, "K&F", "", 5, 1, {"CALL5"});
        // K&H sends its scene text once.
        asciiScene("K&H save once", H, "K&H", "", 5, 0, {"Save5."});
        asciiScene("K&H recall once", H, "K&H", "", 5, 1, {"Recall5."});
        hexScene("KINGRODA save", H, "KINGRODA", 5, 0, {"A5000106050000B1"}, {"A5 00 01 06 05 00 00 B1"});
        hexScene("KINGRODA recall", H, "KINGRODA", 5, 1, {"A5000105050000B0"}, {"A5 00 01 05 05 00 00 B0"});
        asciiScene("KINGRODA01 save", H, "KINGRODA01", "", 5, 0, {"SAVE5"});
        asciiScene("KINGRODA01 recall", H, "KINGRODA01", "", 5, 1, {"CALL5"});
        asciiScene("KINGRODA02 save", H, "KINGRODA02", "", 5, 0, {"SAVE5"});
        asciiScene("KINGRODA02 recall", H, "KINGRODA02", "", 5, 1, {"CALL5"});
        asciiScene("MTZN save", H, "MTZN", "3", 4, 0, {"PV3SF0400NT"});
        asciiScene("MTZN recall", H, "MTZN", "3", 4, 1, {"PV3RF0400NT"});
        // PX's scene text keeps the address as typed ("3"), while its switch pads it to "03".
        asciiScene("PX save", H, "PX", "3", 4, 0, {"PX3SF04NT"});
        asciiScene("PX recall", H, "PX", "3", 4, 1, {"PX3RF04NT"});
        asciiScene("PX address as typed", H, "PX", "03", 4, 0, {"PX03SF04NT"});
        // QX repeats its scene text, just as its switch repeats commands.
        asciiScene("QX save twice", H, "QX", "", 5, 0, {"Save5.", "Save5."});
        asciiScene("QX recall twice", H, "QX", "", 5, 1, {"Recall5.", "Recall5."});
        // 05^28^00^04^00 = 29; 05^28 = 2D
        hexScene("SISO save", H, "SISO", 5, 0, {"F200052800040029"}, {"F2 00 05 28 00 04 00 29"});
        hexScene("SISO recall", H, "SISO", 5, 1, {"F20005280000002D"}, {"F2 00 05 28 00 00 00 2D"});
        asciiScene("SVS save", H, "SVS", "", 5, 0, {"5,S"});
        asciiScene("SVS recall", H, "SVS", "", 5, 1, {"5,R"});
        // SX's scene text is sent once, unlike its doubled switch commands.
        asciiScene("SX save once", H, "SX", "", 5, 0, {"SAVE5"});
        asciiScene("SX recall once", H, "SX", "", 5, 1, {"CALL5"});
        // These names from the second half have no scene command.
        noScene(H, {"HT", "JC-DVI", "JVZHEN", "LANMA", "MAITUO", "ODT", "PG_MUL", "SDVI0808", "TK"});
    }
    void sceneFromHdmi4k() { checkScene(); }

    void tour_data()
    {
        tourColumns();
        // Two lists of names, one from each half of the table, that have no tour command.
        noTour(H, {"AE-T", "BY-T", "Cenview", "CHUANGGAO", "CHUANGGAO02", "CR", "CREATEK01", "DZR", "DZR01", "GZWC",
                   "HDMI-X", "HDMI16", "HDMI17", "HDMI18"});
        noTour(H, {"HT", "JC-T", "K&F", "K&H", "KINGRODA01", "KINGRODA02", "MTZN", "PX", "SVS"});
        const int hex = hexCode;
        const int ascii = asciiCode;
        // The AD-T tour lists every output from first to last in one command: 2, 3 and 4.
        tourStep("AD-T first input", H, "AD-T", "2", 1, 2, 4, {"2S1V2,3,4."}, ascii);
        tourStep("AD-T second input", H, "AD-T", "2", 2, 2, 4, {"2S2V2,3,4."}, ascii);
        // An empty range, 4 to 3, still sends the bare command with no outputs.
        tourStep("AD-T empty range", H, "AD-T", "2", 1, 4, 3, {"2S1V."}, ascii);
        // A range that starts at 0 is refused whole, so output 1 to 2 is not sent either.
        tourStep("AD-T range from 0", H, "AD-T", "2", 1, 0, 2, {}, ascii, {"tour output 0 is below 1"});
        tourStep("ANTAI", H, "ANTAI", "", 2, 3, 4, {"2*3%", "2*4%"}, ascii);
        tourStep("ANTAI2", H, "ANTAI2", "", 2, 3, 3, {"2*3!"}, ascii);
        tourStep("BAK", H, "BAK", "1", 2, 12, 12, {"112<02!"}, ascii);
        tourStep("BTRAN-888", H, "BTRAN-888", "", 2, 3, 3, {"<2,3,V>"}, ascii);
        // CREATEK's tour sends each output once.
        tourStep("CREATEK once", H, "CREATEK", "", 2, 3, 4, {"2V3.", "2V4."}, ascii);
        tourStep("CZ-DVI", H, "CZ-DVI", "", 2, 3, 3, {"2,3,V"}, ascii);
        tourStep("HDMI01", H, "HDMI01", "", 2, 3, 3, {"F200022203000023"}, hex);
        tourStep("HDMI02", H, "HDMI02", "1", 2, 3, 3, {"PV1SW0203NT"}, ascii);
        tourStep("HDMI03", H, "HDMI03", "1", 2, 3, 3, {"PV1SV0203NT"}, ascii);
        tourStep("HDMI04", H, "HDMI04", "1", 2, 3, 3, {"BB040102020355"}, hex);
        tourStep("HDMI05", H, "HDMI05", "1", 2, 3, 3, {"PL1SW0203NT"}, ascii);
        tourStep("HDMI06", H, "HDMI06", "", 2, 3, 3, {"2X3."}, ascii);
        tourStep("HDMI07", H, "HDMI07", "1", 2, 3, 3, {"96010104A5020144"}, hex);
        tourStep("HDMI08", H, "HDMI08", "", 2, 3, 3, {"4103027B21"}, hex);
        tourStep("HDMI09", H, "HDMI09", "", 2, 3, 3, {"F300022203000027"}, hex);
        // outputs 2 and 4: 3+94 = 61; output 3: 3+47 = 32; output 5: zeros
        tourStep("HDMI10", H, "HDMI10", "", 3, 2, 5,
                 {"6369722030610D0A", "6369722031320D0A", "6369722031610D0A", "0000000000000000"}, hex);
        // Input 9 refuses output 4, while output 5 still gives its zero bytes.
        tourStep("HDMI10 input 9", H, "HDMI10", "", 9, 4, 5, {"0000000000000000"}, hex, {"input 9 is outside"});
        tourStep("HDMI11", H, "HDMI11", "1", 2, 3, 3, {"1V02V03"}, ascii);
        tourStep("HDMI12", H, "HDMI12", "1", 2, 3, 3, {"PH1SW0203NT"}, ascii);
        tourStep("HDMI13", H, "HDMI13", "", 2, 3, 3, {"0555190677"}, hex);
        tourStep("HDMI13 input 5", H, "HDMI13", "", 5, 1, 1, {"0000000000"}, hex);
        // Output 0 is refused, and output 1 is still built.
        tourStep("HDMI13 output 0", H, "HDMI13", "", 1, 0, 1, {"0555190977"}, hex, {"tour output 0 is below 1"});
        tourStep("HDMI14", H, "HDMI14", "1", 2, 3, 3, {"A5000101030202AE"}, hex);
        tourStep("HDMI15", H, "HDMI15", "", 2, 3, 3, {"6369722032310D0A"}, hex);
        tourStep("HDMI4K", H, "HDMI4K", "", 2, 3, 3, {"2X3."}, ascii);
        // The HDMI4K-T tour sends its "&" list once, though its switch sends it twice.
        tourStep("HDMI4K-T first input", H, "HDMI4K-T", "", 1, 2, 4, {"1X2&3&4."}, ascii);
        tourStep("HDMI4K-T second input", H, "HDMI4K-T", "", 2, 2, 4, {"2X2&3&4."}, ascii);
        // First 3 after last 2 still sends "2X." with no outputs.
        tourStep("HDMI4K-T empty range", H, "HDMI4K-T", "", 2, 3, 2, {"2X."}, ascii);
        tourStep("IM88", H, "IM88", "", 2, 3, 3, {"7B7B01020103F77D7D"}, hex);
        tourStep("JC-DVI", H, "JC-DVI", "01", 9, 10, 10, {"0110(9!"}, ascii);
        tourStep("JVZHEN", H, "JVZHEN", "", 2, 3, 3, {"C8A50602020355AA"}, hex);
        tourStep("KINGRODA", H, "KINGRODA", "", 2, 3, 3, {"A5000101030202AE"}, hex);
        tourStep("LANMA", H, "LANMA", "1", 2, 3, 3, {"FF01050203AA"}, hex);
        // 2+4*3-5 = 9, and 2+4*4-5 = 13, written as hex d.
        tourStep("MAITUO", H, "MAITUO", "", 2, 3, 4, {"009", "00d"}, ascii);
        // Input 5 is refused for every output in the range.
        tourStep("MAITUO input 5", H, "MAITUO", "", 5, 1, 1, {}, ascii, {"input 5 is outside 1 to 4"});
        tourStep("ODT", H, "ODT", "", 2, 3, 3, {"F4022103000026"}, hex);
        tourStep("PG_MUL", H, "PG_MUL", "1", 2, 3, 3, {"BA010104A6020169"}, hex);
        // In a tour QX and SX send each output once, where their switches send it twice.
        tourStep("QX once each", H, "QX", "", 2, 1, 3, {"2X1.", "2X2.", "2X3."}, ascii);
        tourStep("SDVI0808", H, "SDVI0808", "", 2, 3, 3, {"EB900202020197"}, hex);
        tourStep("SISO", H, "SISO", "1", 2, 3, 3, {"F200022203000122"}, hex);
        tourStep("SX once each", H, "SX", "", 2, 1, 3, {"2V1.", "2V2.", "2V3."}, ascii);
        // FB-1-1 = F9, FB-1-2 = F8; handed over as hex
        tourStep("TK as hex", H, "TK", "", 1, 1, 2, {"A55B02030100010000000000F9", "A55B02030100020000000000F8"}, hex);
        // Output 5 gives the 26 zero characters, as in the switch table.
        tourStep("TK output 5", H, "TK", "", 1, 5, 5, {"00000000000000000000000000"}, hex);
    }
    void tour() { checkTour(); }

    // The tour hands TK's texts over as hex: the main window sends 13 bytes,
    // where linkage sends the 26 characters.
    void tkTourBytes()
    {
        // Input 3 over outputs 4 to 5: output 4 gives the worked frame, and output 5 gives 13 zero
        // bytes.
        const MatrixTourStep step = matrixTourStep(matrixTour("HDMI", "TK", ""), 3, 4, 5);
        QCOMPARE(step.encoding, hexCode);
        // Read as hex, each 26-character text becomes 13 bytes.
        QCOMPARE(HexCodec::hexListToBytes(step.texts),
                 hexFrames({"A5 5B 02 03 03 00 04 00 00 00 00 00 F4", "00 00 00 00 00 00 00 00 00 00 00 00 00"}));
        Communication link;
        matrixOutputList = {4};
        // The switch build for the same job returns a frame that holds the 26 characters
        // themselves.
        const QList<QByteArray> frames = link.buildMatrixCommand(matrixJob("HDMI", "TK", "", 3));
        QCOMPARE(frames, QList<QByteArray>{"A55B02030300040000000000F4"});
    }

    // HDMI16 sends HDMI01's text as its characters, so it builds nothing
    // where HDMI01 builds nothing: an output over FF, an input over FFFF.
    void hdmi16RefusesWhatHdmi01Refuses_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        // The expected text for one build, or empty when that build is refused.
        QTest::addColumn<QString>("text"); // empty when refused
        // 00^02^22^FF = DF
        QTest::newRow("output 255") << 2 << 255 << "F2000222FF0000DF";
        // 256 does not fit HDMI01's one output byte.
        QTest::newRow("output 256") << 2 << 256 << "";
        QTest::newRow("output 4095") << 2 << 4095 << "";
        QTest::newRow("output 4096") << 2 << 4096 << "";
        // FF^FF^22^03 = 21
        QTest::newRow("input 65535") << 65535 << 3 << "F2FFFF2203000021";
        // 65536 is above FFFF and does not fit the two input bytes.
        QTest::newRow("input 65536") << 65536 << 3 << "";
        QTest::newRow("input 1048576") << 1048576 << 3 << "";
    }
    void hdmi16RefusesWhatHdmi01Refuses()
    {
        QFETCH(int, input);
        QFETCH(int, output);
        QFETCH(QString, text);
        // An empty text means that no text, and so no frame, is expected.
        const QStringList texts = text.isEmpty() ? QStringList() : QStringList{text};
        Communication link;
        matrixOutputList = {output};
        // Both protocols build on one link. Each build replaces matrixTextList, so the comparison
        // sees only that protocol's result.
        for (const char *protocol : {"HDMI01", "HDMI16"}) {
            // A fresh log for each protocol keeps the refusal counts apart.
            RefusalLog log;
            const QList<QByteArray> frames = link.buildMatrixCommand(matrixJob(H, protocol, "", input));
            QCOMPARE(link.matrixTextList, texts);
            QCOMPARE(frames.size(), texts.size());
            // A refused build must log exactly one refusal, and an accepted build none.
            QCOMPARE(log.refusals.size(), text.isEmpty() ? 1 : 0);
        }
        if (!text.isEmpty())
            QCOMPARE(link.buildMatrixCommand(matrixJob(H, "HDMI16", "", input)), asciiFrames(texts));
    }

    // The HDMI address is the HDMI field, for linkage, scenes and tours.
    void readsTheHdmiAddress()
    {
        Communication link;
        matrixOutputList = {3};
        // Address 7 must appear in the switch text, the scene text and the tour text alike.
        QCOMPARE(link.buildMatrixCommand(matrixJob("HDMI", "HDMI02", "7", 2)), QList<QByteArray>{"PV7SW0203NT"});
        QCOMPARE(link.buildPlanCommand(matrixJob("HDMI", "AD-T", "7", 0), 1, 0), QList<QByteArray>{"7SAVE1"});
        QCOMPARE(matrixTourStep(matrixTour("HDMI", "HDMI04", "7"), 2, 3, 3).texts, QStringList{"BB040702020355"});
    }
};

QTEST_GUILESS_MAIN(TestHdmiProtocols)
#include "tst_matrixprotocol_hdmi.moc"
