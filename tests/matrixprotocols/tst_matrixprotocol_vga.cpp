/*
 * Checks the built-in VGA protocols: switch commands, scene save and recall, and tour steps. Rows
 * are added through CatalogueVectors helpers after the matching column set, and each test function
 * hands off to the matching shared check. A hex row gives both the text and the frame bytes, and
 * the comments add up its checksums by hand. A refused row gives no text and the refusal fragments
 * it expects.
 */
#include "cataloguevectors.h"

using namespace CatalogueVectors;

// Every VGA protocol: its switch commands, scene commands and tour step,
// with bytes and checksums worked out by hand.
class TestVgaProtocols : public QObject
{
    Q_OBJECT
private slots:
    void firstHalfSwitch_data()
    {
        // QtTest needs the columns before any row is added.
        switchColumns();
        const char *V = "VGA";
        // Outputs 3, 0, 12 give two commands: 0 is skipped, 2 and 3 are padded to 02 and 03, and
        // address 1 leads.
        asciiSwitch("AE-VGA", V, "AE-VGA", "1", 2, {3, 0, 12}, {"1V02V03", "1V02V12"});
        // An empty address is left out, not written as 0.
        asciiSwitch("AE-VGA empty address", V, "AE-VGA", "", 2, {3}, {"V02V03"});
        asciiSwitch("AE-VGA empty list", V, "AE-VGA", "1", 2, {}, {});
        // This protocol sends one command for all outputs, and still one when the list is empty.
        asciiSwitch("AE-VGA-T", V, "AE-VGA-T", "1", 2, {3, 4}, {"1VM02TOALL"});
        asciiSwitch("AE-VGA-T empty list", V, "AE-VGA-T", "1", 12, {}, {"1VM12TOALL"});
        // Address 9 is not written, and each nonzero output gets a command.
        asciiSwitch("ANTAI", V, "ANTAI", "9", 2, {3, 0, 5}, {"2*3%", "2*5%"});
        // A repeated output is sent twice, not merged.
        asciiSwitch("ANTAI repeated output", V, "ANTAI", "", 2, {3, 3}, {"2*3%", "2*3%"});
        asciiSwitch("ANTAI2", V, "ANTAI2", "", 2, {3}, {"2G3!"});
        asciiSwitch("ANTAI3", V, "ANTAI3", "", 2, {3}, {"2*3!"});
        // F6+01+01+06+AF+02+01+02+01 = 1B3, kept to B3
        hexSwitch("btran-888", V, "btran-888", "1", 2, {3}, {"F6010106AF02010201B3"},
                  {"F6 01 01 06 AF 02 01 02 01 B3"});
        // address 10, out-1 1F, in-1 10: F6+10+01+06+AF+1F+10+1F+10 = 21A, kept to 1A
        hexSwitch("btran-888 letters", V, "btran-888", "16", 17, {32}, {"F6100106AF1F101F101A"},
                  {"F6 10 01 06 AF 1F 10 1F 10 1A"});
        // in-1 of 0 is -1, which is refused, and the refusal quotes the item.
        hexSwitch("btran-888 input 0", V, "btran-888", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        asciiSwitch("CHUANGGAO", V, "CHUANGGAO", "", 2, {3}, {"2B3."});
        hexSwitch("CK-VGA", V, "CK-VGA", "1", 2, {3}, {"FF01040203AA"}, {"FF 01 04 02 03 AA"});
        // An address that does not start with a number reads as 0, so x1 gives byte 00.
        hexSwitch("CK-VGA address no number", V, "CK-VGA", "x1", 2, {3}, {"FF00040203AA"}, {"FF 00 04 02 03 AA"});
        // 256 needs more than the two digits of x2.
        hexSwitch("CK-VGA address 256", V, "CK-VGA", "256", 2, {3}, {}, {}, {"{id:x2} is 256"});
        asciiSwitch("CREATEK once each", V, "CREATEK", "", 3, {1, 2}, {"3V1.", "3V2."});
        asciiSwitch("CREATEK01", V, "CREATEK01", "", 3, {1, 2}, {"3V1.", "3V2."});
        asciiSwitch("CZ-VGA", V, "CZ-VGA", "", 2, {3}, {"2,3,V"});
        asciiSwitch("Flowvia", V, "Flowvia", "1", 2, {3}, {"PV1SW0203NT"});
        // Input 12 and output 7 are padded to two digits each.
        asciiSwitch("Flowvia two digits", V, "Flowvia", "1", 12, {7}, {"PV1SW1207NT"});
        asciiSwitch("Flowvia empty address", V, "Flowvia", "", 2, {3}, {"PVSW0203NT"});
        hexSwitch("GZWC", V, "GZWC", "01", 2, {3}, {"FC015602033BFE"}, {"FC 01 56 02 03 3B FE"});
        // Values are written as decimal digits inside hex bytes: input 12 and output 34 become
        // bytes 12 and 34.
        hexSwitch("GZWC decimal as hex", V, "GZWC", "01", 12, {34}, {"FC015612343BFE"}, {"FC 01 56 12 34 3B FE"});
        // The address goes in as typed, so "1" leaves an odd number of digits.
        hexSwitch("GZWC odd address", V, "GZWC", "1", 2, {3}, {}, {}, {"not whole hexadecimal pairs"});
        // Input 100 does not fit d2.
        hexSwitch("GZWC input 100", V, "GZWC", "01", 100, {3}, {}, {}, {"{in:d2} is 100"});
        hexSwitch("LANMA", V, "LANMA", "1", 2, {3}, {"FF01030203AA"}, {"FF 01 03 02 03 AA"});
        hexSwitch("MK", V, "MK", "1", 2, {3}, {"BB040102020355"}, {"BB 04 01 02 02 03 55"});
        // 02+21+03 = 26
        hexSwitch("ODT", V, "ODT", "7", 2, {3}, {"F4022103000026"}, {"F4 02 21 03 00 00 26"});
        // C8+21+64 = 14D, kept to 4D
        hexSwitch("ODT sum carries", V, "ODT", "", 200, {100}, {"F4C8216400004D"}, {"F4 C8 21 64 00 00 4D"});
        asciiSwitch("PC-VGA", V, "PC-VGA", "", 2, {3}, {"^SWI02003$"});
        // Input 12 is padded to 012, and output 1000 takes four digits, because an ASCII width
        // only pads.
        asciiSwitch("PC-VGA wide values", V, "PC-VGA", "", 12, {1000}, {"^SWI0121000$"});
        hexSwitch("PEARMAIN", V, "PEARMAIN", "1", 2, {3}, {"F601000300021F"}, {"F6 01 00 03 00 02 1F"});
        // 99 is 63 in hex and fits.
        hexSwitch("PEARMAIN input 99", V, "PEARMAIN", "1", 99, {3}, {"F601000300631F"}, {"F6 01 00 03 00 63 1F"});
        // Input 100 is refused once for each of the two outputs.
        hexSwitch("PEARMAIN input 100", V, "PEARMAIN", "1", 100, {3, 4}, {}, {}, {"input 100", "input 100"});
        // BA+01+01+04+A0+02+01 = 163, kept to 63
        hexSwitch("PG_MUL", V, "PG_MUL", "1", 2, {3}, {"BA010104A0020163"}, {"BA 01 01 04 A0 02 01 63"});
        // in-1 of 0 is -1, which is refused.
        hexSwitch("PG_MUL input 0", V, "PG_MUL", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        asciiSwitch("Samplex", V, "Samplex", "1", 2, {3}, {"PV1SW0203NT"});
        // 00^02^22^03^00^01 = 22
        hexSwitch("SISO", V, "SISO", "1", 2, {3}, {"F200022203000122"}, {"F2 00 02 22 03 00 01 22"});
        // 01^2C^22^03^00^01 = 0D
        hexSwitch("SISO input 300", V, "SISO", "1", 300, {3}, {"F2012C220300010D"}, {"F2 01 2C 22 03 00 01 0D"});
        // 00^02^22^03^01^01 = 23
        hexSwitch("SISO-02", V, "SISO-02", "1", 2, {3}, {"F200022203010123"}, {"F2 00 02 22 03 01 01 23"});
        // 01+02+02+02+01 = 08; the leading EB is not summed
        hexSwitch("Triolion", V, "Triolion", "1", 2, {3}, {"EB010202020108"}, {"EB 01 02 02 02 01 08"});
        // C8+02+02+FE+C7 = 291, kept to 91
        hexSwitch("Triolion sum carries", V, "Triolion", "200", 200, {255}, {"EBC80202FEC791"},
                  {"EB C8 02 02 FE C7 91"});
        hexSwitch("Triolion input 0", V, "Triolion", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
    }
    void firstHalfSwitch() { checkSwitch(); }

    void secondHalfSwitch_data()
    {
        switchColumns();
        const char *V = "VGA";
        // 96+01+01+06+A3+02+01+02+01 = 147, kept to 47
        hexSwitch("VGA01", V, "VGA01", "1", 2, {3}, {"96010106A30201020147"}, {"96 01 01 06 A3 02 01 02 01 47"});
        // Output 0 is skipped, leaving the same single frame as with output 3 alone.
        hexSwitch("VGA01 output 0 skipped", V, "VGA01", "1", 2, {0, 3}, {"96010106A30201020147"},
                  {"96 01 01 06 A3 02 01 02 01 47"});
        hexSwitch("VGA01 input 0", V, "VGA01", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        hexSwitch("VGA02", V, "VGA02", "1", 2, {3}, {"96010104A0020100"}, {"96 01 01 04 A0 02 01 00"});
        // 257-1 is 256, which does not fit x2.
        hexSwitch("VGA02 output 257", V, "VGA02", "1", 2, {257}, {}, {}, {"{out-1:x2} is 256"});
        asciiSwitch("VGA03", V, "VGA03", "1", 2, {3}, {"!1:G2*3~"});
        // An empty address is left out after the "!".
        asciiSwitch("VGA03 empty address", V, "VGA03", "", 2, {3}, {"!:G2*3~"});
        asciiSwitch("VGA04", V, "VGA04", "", 2, {3}, {".2V3."});
        asciiSwitch("VGA05", V, "VGA05", "", 2, {3}, {"*2R3#"});
        hexSwitch("VGA06", V, "VGA06", "1", 2, {3}, {"BB040102020355"}, {"BB 04 01 02 02 03 55"});
        asciiSwitch("VGA07", V, "VGA07", "1", 2, {3}, {"1I2O3<!"});
        asciiSwitch("VGA08", V, "VGA08", "5", 4, {2}, {"<4,2,V>"});
        asciiSwitch("VGA09", V, "VGA09", "3", 7, {12}, {"3V07V12"});
        // Input 100 takes three digits, and output 10 keeps two.
        asciiSwitch("VGA09 three digits", V, "VGA09", "3", 100, {10}, {"3V100V10"});
        hexSwitch("VGA10", V, "VGA10", "", 2, {3}, {"C8A50603020355AA"}, {"C8 A5 06 03 02 03 55 AA"});
        asciiSwitch("VGA11", V, "VGA11", "", 2, {3}, {"2V3"});
        asciiSwitch("VGA12", V, "VGA12", "3", 7, {12}, {"3V07M12"});
        // 96+01+01+04+A0+02+01 = 13F, kept to 3F
        hexSwitch("VGA13", V, "VGA13", "1", 2, {3}, {"96010104A002013F"}, {"96 01 01 04 A0 02 01 3F"});
        hexSwitch("VGA14", V, "VGA14", "1", 2, {3}, {"FF01050203AA"}, {"FF 01 05 02 03 AA"});
        // 256 needs more than the two digits of x2.
        hexSwitch("VGA14 address 256", V, "VGA14", "256", 2, {3}, {}, {}, {"{id:x2} is 256"});
        // Outputs are spliced with commas, and a 0 is skipped wherever it stands.
        asciiSwitch("VGA15-T", V, "VGA15-T", "", 3, {1, 0, 4}, {"*I3O1,4!"});
        asciiSwitch("VGA15-T zero last", V, "VGA15-T", "", 3, {1, 4, 0}, {"*I3O1,4!"});
        asciiSwitch("VGA15-T empty list", V, "VGA15-T", "", 3, {}, {"*I3O!"});
        // With no nonzero outputs, one command is still built with an empty list.
        asciiSwitch("VGA15-T zeros only", V, "VGA15-T", "", 3, {0, 0}, {"*I3O!"});
        hexSwitch("VGA3", V, "VGA3", "1", 2, {3}, {"7EFF0203000D"}, {"7E FF 02 03 00 0D"});
        // Input 9 stays one digit here. The similar row below pads it to 09.
        asciiSwitch("VMW-JCVGA", V, "VMW-JCVGA", "01", 9, {10}, {"0110(9!"});
        // A5+00+01+01+03+02+02 = AE
        hexSwitch("WDK-VGA", V, "WDK-VGA", "1", 2, {3}, {"A5000101030202AE"}, {"A5 00 01 01 03 02 02 AE"});
        asciiSwitch("XM-VGA", V, "XM-VGA", "01", 9, {10}, {"0110(09!"});
        hexSwitch("YJ_VGA", V, "YJ_VGA", "1", 2, {3}, {"C8AA0003020355AA"}, {"C8 AA 00 03 02 03 55 AA"});
    }
    void secondHalfSwitch() { checkSwitch(); }

    void scene_data()
    {
        sceneColumns();
        const char *V = "VGA";
        asciiScene("AE-VGA save", V, "AE-VGA", "1", 5, 0, {"1VSAVE5"});
        asciiScene("AE-VGA recall", V, "AE-VGA", "1", 5, 1, {"1VRETU5"});
        asciiScene("AE-VGA-T save", V, "AE-VGA-T", "2", 12, 0, {"2VSAVE12"});
        asciiScene("AE-VGA-T recall", V, "AE-VGA-T", "2", 12, 1, {"2VRETU12"});
        asciiScene("ANTAI3 save", V, "ANTAI3", "1", 5, 0, {"SAVE5"});
        asciiScene("ANTAI3 recall", V, "ANTAI3", "1", 5, 1, {"CALL5"});
        // Scene 5 is byte 05, and save and recall differ in the third byte, 11 against 15.
        hexScene("btran-888 save", V, "btran-888", "1", 5, 0, {"F6011103000500"}, {"F6 01 11 03 00 05 00"});
        hexScene("btran-888 recall", V, "btran-888", "1", 5, 1, {"F6011503000500"}, {"F6 01 15 03 00 05 00"});
        // Scene 10 is 0A.
        hexScene("btran-888 scene 10", V, "btran-888", "1", 10, 0, {"F6011103000A00"}, {"F6 01 11 03 00 0A 00"});
        // 256 does not fit x2, so the scene is refused.
        refusedScene("btran-888 scene 256", V, "btran-888", 256, 1, "{scene:x2} is 256");
        asciiScene("CHUANGGAO recall", V, "CHUANGGAO", "1", 5, 1, {"<5,R>"});
        // This protocol has a recall command but no save command.
        refusedScene("CHUANGGAO save", V, "CHUANGGAO", 5, 0, "no save command");
        asciiScene("CREATEK save", V, "CREATEK", "", 5, 0, {"Save5."});
        asciiScene("CREATEK recall", V, "CREATEK", "", 5, 1, {"Recall5."});
        asciiScene("CREATEK01 save", V, "CREATEK01", "", 5, 0, {"Save5"});
        asciiScene("CREATEK01 recall", V, "CREATEK01", "", 5, 1, {"Recall5"});
        // Scene 10 is written as hex 0A here.
        asciiScene("Flowvia save", V, "Flowvia", "1", 10, 0, {"PA1SF0A00NT"});
        asciiScene("Flowvia recall", V, "Flowvia", "1", 10, 1, {"PA1RF0A00NT"});
        // Scene 10 is written as the decimal digits 10 inside its byte.
        hexScene("GZWC save", V, "GZWC", "", 10, 0, {"FCFF5310FE"}, {"FC FF 53 10 FE"});
        hexScene("GZWC recall", V, "GZWC", "", 10, 1, {"FCFF4310FE"}, {"FC FF 43 10 FE"});
        // Scene 100 does not fit d2.
        refusedScene("GZWC scene 100", V, "GZWC", 100, 0, "{scene:d2} is 100");
        // Same shape as the row above, but scene 10 is written in decimal.
        asciiScene("Samplex save", V, "Samplex", "1", 10, 0, {"PA1SF1000NT"});
        asciiScene("Samplex recall", V, "Samplex", "1", 10, 1, {"PA1RF1000NT"});
        // 96+01+11+03+00+05 = B0, and with 15 in place of 11: B4
        hexScene("VGA01 save", V, "VGA01", "1", 5, 0, {"960111030005B0"}, {"96 01 11 03 00 05 B0"});
        hexScene("VGA01 recall", V, "VGA01", "1", 5, 1, {"960115030005B4"}, {"96 01 15 03 00 05 B4"});
        hexScene("VGA02 save", V, "VGA02", "1", 5, 0, {"960111030005B0"}, {"96 01 11 03 00 05 B0"});
        hexScene("VGA02 recall", V, "VGA02", "1", 5, 1, {"960115030005B4"}, {"96 01 15 03 00 05 B4"});
        hexScene("VGA06 save", V, "VGA06", "1", 5, 0, {"06000605"}, {"06 00 06 05"});
        hexScene("VGA06 recall", V, "VGA06", "1", 5, 1, {"03000405"}, {"03 00 04 05"});
        asciiScene("VMW-JCVGA save", V, "VMW-JCVGA", "1", 5, 0, {"1PS5!"});
        asciiScene("VMW-JCVGA recall", V, "VMW-JCVGA", "1", 5, 1, {"1PL5!"});
        hexScene("XM-VGA save", V, "XM-VGA", "1", 5, 0, {"2A0501000021"}, {"2A 05 01 00 00 21"});
        hexScene("XM-VGA recall", V, "XM-VGA", "1", 5, 1, {"2A0502000021"}, {"2A 05 02 00 00 21"});
        hexScene("YJ_VGA save", V, "YJ_VGA", "1", 5, 0, {"C8A50101050055AA"}, {"C8 A5 01 01 05 00 55 AA"});
        hexScene("YJ_VGA recall", V, "YJ_VGA", "1", 5, 1, {"C8A50201050055AA"}, {"C8 A5 02 01 05 00 55 AA"});
        noScene(V, {"ANTAI", "ANTAI2", "CK-VGA", "CZ-VGA", "LANMA", "MK", "ODT", "PC-VGA", "PEARMAIN",
                            "PG_MUL", "SISO", "SISO-02", "Triolion", "VGA03", "VGA04", "VGA05", "VGA07", "VGA08",
                            "VGA09", "VGA10", "VGA11", "VGA12", "VGA13", "VGA14", "VGA15-T", "VGA3", "WDK-VGA"});
    }
    void scene() { checkScene(); }

    void tour_data()
    {
        tourColumns();
        const char *V = "VGA";
        noTour(V, {"AE-VGA-T", "CREATEK01", "GZWC", "VGA15-T"});
        // The two numbers after the input are the first and last output. Each output in that range
        // gets a command, here 3 and 4.
        tourStep("AE-VGA", V, "AE-VGA", "1", 2, 3, 4, {"1V02V03", "1V02V04"}, asciiCode);
        tourStep("ANTAI2", V, "ANTAI2", "", 2, 3, 3, {"2G3!"}, asciiCode);
        tourStep("btran-888", V, "btran-888", "1", 2, 3, 3, {"F6010106AF02010201B3"}, hexCode);
        // Output 0 has no route; output 1: F6+01+01+06+AF+00+01+00+01 = 1AF, kept to AF
        tourStep("btran-888 output 0", V, "btran-888", "1", 2, 0, 1, {"F6010106AF00010001AF"}, hexCode,
                 {"tour output 0"});
        tourStep("CHUANGGAO", V, "CHUANGGAO", "", 2, 3, 3, {"2B3."}, asciiCode);
        // Outputs 1 and 2 each give one command.
        tourStep("CREATEK once", V, "CREATEK", "", 3, 1, 2, {"3V1.", "3V2."}, asciiCode);
        tourStep("Flowvia", V, "Flowvia", "1", 2, 3, 3, {"PV1SW0203NT"}, asciiCode);
        tourStep("ODT", V, "ODT", "", 2, 3, 3, {"F4022103000026"}, hexCode);
        tourStep("PC-VGA", V, "PC-VGA", "", 2, 3, 3, {"^SWI02003$"}, asciiCode);
        // Input 100 refuses the whole step, so no command is built.
        tourStep("PEARMAIN input 100", V, "PEARMAIN", "1", 100, 3, 3, {}, hexCode, {"input 100"});
        // A range of only output 0 gives no command and one refusal.
        tourStep("PG_MUL output 0", V, "PG_MUL", "1", 2, 0, 0, {}, hexCode, {"tour output 0"});
        tourStep("Triolion", V, "Triolion", "1", 2, 3, 3, {"EB010202020108"}, hexCode);
        tourStep("VGA01", V, "VGA01", "1", 2, 3, 3, {"96010106A30201020147"}, hexCode);
        // Outputs 3 and 4 give two frames.
        tourStep("VGA3", V, "VGA3", "", 2, 3, 4, {"7EFF0203000D", "7EFF0204000D"}, hexCode);
        tourStep("XM-VGA", V, "XM-VGA", "01", 9, 10, 10, {"0110(09!"}, asciiCode);
        tourStep("YJ_VGA", V, "YJ_VGA", "", 2, 3, 3, {"C8AA0003020355AA"}, hexCode);
    }
    void tour() { checkTour(); }

    // The VGA name in lower case is its own protocol; the DVI spelling finds nothing under VGA.
    void btranSpellings()
    {
        Communication link;
        matrixOutputList = {3};
        // The lower-case name is found under VGA.
        QCOMPARE(link.buildMatrixCommand(matrixJob("VGA", "btran-888", "1", 2)),
                 hexFrames({"F6 01 01 06 AF 02 01 02 01 B3"}));
        // The upper-case spelling builds nothing and leaves matrixTextList empty.
        QVERIFY(link.buildMatrixCommand(matrixJob("VGA", "BTRAN-888", "1", 2)).isEmpty());
        QVERIFY(link.matrixTextList.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVgaProtocols)
#include "tst_matrixprotocol_vga.moc"
