/*
 * Table-driven checks of the DVI and SDI protocols. Each _data slot adds rows through
 * CatalogueVectors helpers, and its paired slot runs checkSwitch, checkScene or checkTour on every
 * row. A switch row gives type, name, address, input, output list, expected texts, the expected
 * bytes for hex protocols, and text expected in refusal messages. A scene row gives a scene number
 * and a direction instead of outputs. A tour row gives an input, a first and last output, and the
 * encoding the texts are handed over in. An empty expected list means the row builds nothing.
 */
#include "cataloguevectors.h"

using namespace CatalogueVectors;

// Every DVI and SDI protocol: its switch commands, scene commands and tour
// step, with bytes and checksums worked out by hand.
class TestDviSdiProtocols : public QObject
{
    Q_OBJECT

private slots:
    void dviSwitch_data()
    {
        // Sets the columns that asciiSwitch and hexSwitch fill; it must run before any row is
        // added.
        switchColumns();
        const char *D = "DVI";
        // AE-T sends one command for the whole list. It holds the address, the input and the first
        // and last entries as two digits each, so 0, 5, 7 gives 00 and 07, and a single output 4
        // gives 0404.
        asciiSwitch("AE-T range of 0, 5, 7", D, "AE-T", "1", 3, {0, 5, 7}, {"PV01SW030007"});
        asciiSwitch("AE-T one output", D, "AE-T", "1", 3, {4}, {"PV01SW030404"});
        // The address field is a minimum width in an ASCII command.
        asciiSwitch("AE-T address 300", D, "AE-T", "300", 3, {1, 2}, {"PV12CSW030102"});
        // An address that is not a number becomes 00.
        asciiSwitch("AE-T address no number", D, "AE-T", "x", 3, {1, 2}, {"PV00SW030102"});
        // With no first or last output there is nothing to send, so the empty list is refused.
        asciiSwitch("AE-T empty output list", D, "AE-T", "1", 3, {}, {}, {"output list is empty"});
        // One command per output, with output 0 skipped; a list of only zeros therefore builds
        // nothing.
        asciiSwitch("ANTAI", D, "ANTAI", "", 2, {3, 0, 5}, {"2*3!", "2*5!"});
        asciiSwitch("ANTAI zeros only", D, "ANTAI", "", 2, {0, 0}, {});
        // The negative output is refused on its own, and output 4 still builds.
        asciiSwitch("ANTAI negative output", D, "ANTAI", "", 2, {-2, 4}, {"2*4!"}, {"below zero"});
        // The bytes after A1 are output-1 and then input-1: output 3 gives 02, input 2 gives 01.
        hexSwitch("BTRAN-111", D, "BTRAN-111", "1", 2, {3}, {"F6010104A1020100"}, {"F6 01 01 04 A1 02 01 00"});
        // Address 10 becomes 0A, output 12 less one is 0B, and input 11 less one is 0A, all
        // written in upper case.
        hexSwitch("BTRAN-111 letters", D, "BTRAN-111", "10", 11, {12}, {"F60A0104A10B0A00"},
            {"F6 0A 01 04 A1 0B 0A 00"});
        hexSwitch("BTRAN-111 input 0", D, "BTRAN-111", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        asciiSwitch("BTRAN-888", D, "BTRAN-888", "", 2, {3, 4}, {"<2,3,V>", "<2,4,V>"});
        // BY-T lists the non-zero outputs, separated by commas, in one command.
        asciiSwitch("BY-T", D, "BY-T", "", 3, {1, 0, 4}, {"3V1,4."});
        asciiSwitch("BY-T zero last", D, "BY-T", "", 3, {1, 4, 0}, {"3V1,4."});
        // With no outputs, or only zeros, it still sends the bare "3V.".
        asciiSwitch("BY-T empty list", D, "BY-T", "", 3, {}, {"3V."});
        asciiSwitch("BY-T zeros only", D, "BY-T", "", 3, {0, 0}, {"3V."});
        // CREATEK sends each output's command twice, in list order.
        asciiSwitch("CREATEK", D, "CREATEK", "", 3, {1, 2}, {"3V1.", "3V1.", "3V2.", "3V2."});
        asciiSwitch("CZ-DVI", D, "CZ-DVI", "", 2, {3}, {"2,3,V"});
        // DVI01 puts the address text in front exactly as typed. An empty address adds nothing,
        // and "ab" is kept as it is.
        asciiSwitch("DVI01", D, "DVI01", "01", 2, {3}, {"0103<02!"});
        asciiSwitch("DVI01 empty address", D, "DVI01", "", 2, {3}, {"03<02!"});
        asciiSwitch("DVI01 address as typed", D, "DVI01", "ab", 2, {3}, {"ab03<02!"});
        asciiSwitch("DVI02", D, "DVI02", "3", 2, {13}, {"PV3SW0213NT"});
        // Input and output each fill one byte, so 255 and 16 give FF and 10. Input 256 no longer
        // fits and is refused.
        hexSwitch("DVI03", D, "DVI03", "", 2, {3}, {"C8A50601020355AA"}, {"C8 A5 06 01 02 03 55 AA"});
        hexSwitch("DVI03 top values", D, "DVI03", "", 255, {16}, {"C8A50601FF1055AA"}, {"C8 A5 06 01 FF 10 55 AA"});
        hexSwitch("DVI03 input 256", D, "DVI03", "", 256, {1}, {}, {}, {"{in:x2} is 256"});
        asciiSwitch("DVI04", D, "DVI04", "5", 2, {3}, {"5V02V03"});
        asciiSwitch("DVI05", D, "DVI05", "5", 12, {3}, {"PD5SW1203NT"});
        // A5+00+01+01+03+02+02 = AE
        hexSwitch("DVI06", D, "DVI06", "1", 2, {3}, {"A5000101030202AE"}, {"A5 00 01 01 03 02 02 AE"});
        // A5+00+C8+01+20+10+02 = 1A0, kept to A0
        hexSwitch("DVI06 sum carries", D, "DVI06", "200", 16, {32}, {"A500C801201002A0"}, {"A5 00 C8 01 20 10 02 A0"});
        // Address 300 does not fit DVI06's address byte.
        hexSwitch("DVI06 address 300", D, "DVI06", "300", 2, {3}, {}, {}, {"{id:x2} is 300"});
        // DVI07 repeats each output's command, like CREATEK.
        asciiSwitch("DVI07", D, "DVI07", "", 3, {1}, {"3X1.", "3X1."});
        asciiSwitch("DVI07 two outputs", D, "DVI07", "", 3, {1, 2}, {"3X1.", "3X1.", "3X2.", "3X2."});
        // Here DVI08 is built as ASCII, and the input goes in as unpadded decimal: input 1 gives
        // "1", and input 10 gives "10", which makes the text one character longer.
        asciiSwitch("DVI08", D, "DVI08", "", 1, {2}, {"AA000312FF"});
        asciiSwitch("DVI08 input 10", D, "DVI08", "", 10, {2}, {"AA0003102FF"});
        asciiSwitch("DVI09", D, "DVI09", "", 2, {3}, {"<swit,3,2>"});
        asciiSwitch("DVI10", D, "DVI10", "3", 2, {3}, {"PD3SW0203NT"});
        asciiSwitch("DVI11", D, "DVI11", "3", 2, {3}, {"PH3SW0203NT"});
        // GZWC writes address, input and output as decimal digits that are read as hex bytes:
        // input 12 and output 34 become bytes 12 and 34.
        hexSwitch("GZWC", D, "GZWC", "01", 2, {3}, {"FC015602033BFE"}, {"FC 01 56 02 03 3B FE"});
        hexSwitch("GZWC decimal as hex", D, "GZWC", "01", 12, {34}, {"FC015612343BFE"}, {"FC 01 56 12 34 3B FE"});
        // The one-digit address "1" leaves an odd number of hex digits, so the text cannot be
        // turned into bytes and is refused.
        hexSwitch("GZWC odd address", D, "GZWC", "1", 2, {3}, {}, {}, {"not whole hexadecimal pairs"});
        // Input 100 needs three digits, more than the two the field takes.
        hexSwitch("GZWC input 100", D, "GZWC", "01", 100, {3}, {}, {}, {"{in:d2} is 100"});
        // HDMI-X sends its single list command twice, and does so even for an empty list.
        asciiSwitch("HDMI-X", D, "HDMI-X", "2", 3, {5, 6}, {"2M3V5,6.", "2M3V5,6."});
        asciiSwitch("HDMI-X empty list", D, "HDMI-X", "2", 3, {}, {"2M3V.", "2M3V."});
        asciiSwitch("JC-DVI", D, "JC-DVI", "01", 2, {3}, {"013(2!"});
        asciiSwitch("KINGRODA01", D, "KINGRODA01", "", 3, {1, 2}, {"3V1.", "3V2."});
        hexSwitch("LANMA", D, "LANMA", "1", 2, {3}, {"FF01050203AA"}, {"FF 01 05 02 03 AA"});
        // An address that is not a number gives the byte 00, where the ASCII AE-T above gave the
        // characters 00.
        hexSwitch("LANMA address no number", D, "LANMA", "abc", 2, {3}, {"FF00050203AA"}, {"FF 00 05 02 03 AA"});
        // Only output 300 is refused. Outputs 3 and 4 before and after it still build in order.
        hexSwitch("LANMA output 300 left out", D, "LANMA", "1", 2, {3, 300, 4}, {"FF01050203AA", "FF01050204AA"},
            {"FF 01 05 02 03 AA", "FF 01 05 02 04 AA"}, {"{out:x2} is 300"});
        // BA+01+01+04+A5+02+01 = 168, kept to 68
        hexSwitch("PG_MUL", D, "PG_MUL", "1", 2, {3}, {"BA010104A5020168"}, {"BA 01 01 04 A5 02 01 68"});
        // address 16 = 10, out-1 = 19 = 13, in-1 = 9: BA+10+01+04+A5+13+09 = 190, kept to 90
        hexSwitch("PG_MUL larger values", D, "PG_MUL", "16", 10, {20}, {"BA100104A5130990"},
            {"BA 10 01 04 A5 13 09 90"});
        // Input 0 would make input-1 equal -1, which has no byte form.
        hexSwitch("PG_MUL input 0", D, "PG_MUL", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        // 90+02+02+02+01 = 97; the leading EB is not summed
        hexSwitch("SDVI0808", D, "SDVI0808", "9", 2, {3}, {"EB900202020197"}, {"EB 90 02 02 02 01 97"});
        // out-1 = FE, in-1 = C7: 90+02+02+FE+C7 = 259, kept to 59
        hexSwitch("SDVI0808 sum carries", D, "SDVI0808", "", 200, {255}, {"EB900202FEC759"}, {"EB 90 02 02 FE C7 59"});
        // The same input-1 rule refuses input 0 for SDVI0808.
        hexSwitch("SDVI0808 input 0", D, "SDVI0808", "", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        // 00^02^22^03^00^01 = 22; the leading F2 is not included
        hexSwitch("SISO", D, "SISO", "1", 2, {3}, {"F200022203000122"}, {"F2 00 02 22 03 00 01 22"});
        // 01^2C = 2D, ^22 = 0F, ^03 = 0C, ^00 = 0C, ^01 = 0D
        hexSwitch("SISO input 300", D, "SISO", "1", 300, {3}, {"F2012C220300010D"}, {"F2 01 2C 22 03 00 01 0D"});
        // 70000 is above FFFF, so it does not fit the four-digit input field.
        hexSwitch("SISO input 70000", D, "SISO", "1", 70000, {3}, {}, {}, {"{in:x4} is 70000"});
        asciiSwitch("YJ", D, "YJ", "", 2, {3}, {"2*3%"});
    }
    void dviSwitch() { checkSwitch(); }

    void sdiSwitch_data()
    {
        switchColumns();
        const char *S = "SDI";
        // SDI CZ-DVI ignores the address: "5" and "" build the same frame.
        hexSwitch("CZ-DVI", S, "CZ-DVI", "5", 2, {3}, {"C8AA0003020355AA"}, {"C8 AA 00 03 02 03 55 AA"});
        // Output 0 is skipped, and output 16 becomes byte 10.
        hexSwitch("CZ-DVI two outputs", S, "CZ-DVI", "", 2, {3, 0, 16}, {"C8AA0003020355AA", "C8AA0003021055AA"},
            {"C8 AA 00 03 02 03 55 AA", "C8 AA 00 03 02 10 55 AA"});
        // CZ-VGA builds exactly the bytes of SDI CZ-DVI.
        hexSwitch("CZ-VGA", S, "CZ-VGA", "", 2, {3}, {"C8AA0003020355AA"}, {"C8 AA 00 03 02 03 55 AA"});
        hexSwitch("CZ-VGA input 256", S, "CZ-VGA", "", 256, {3}, {}, {}, {"{in:x2} is 256"});
    }
    void sdiSwitch() { checkSwitch(); }

    void dviScene_data()
    {
        // Sets the scene columns: name, type, model, address, scene number, direction, texts, and
        // bytes where needed.
        sceneColumns();
        const char *D = "DVI";
        // AE-T scene texts leave out the address: address 1 and scene 5 give SF0500.
        asciiScene("AE-T save", D, "AE-T", "1", 5, 0, {"SF0500"});
        asciiScene("AE-T recall", D, "AE-T", "1", 12, 1, {"RF1200"});
        // A5+00+01+06+05+00+00 = B1 = 5+172
        hexScene("ANTAI save", D, "ANTAI", 5, 0, {"A5000106050000B1"}, {"A5 00 01 06 05 00 00 B1"});
        hexScene("ANTAI recall", D, "ANTAI", 5, 1, {"A5000105050000B0"}, {"A5 00 01 05 05 00 00 B0"});
        // 83 = 53, 83+172 = 255 = FF
        hexScene("ANTAI save 83", D, "ANTAI", 83, 0, {"A5000106530000FF"}, {"A5 00 01 06 53 00 00 FF"});
        // 84+172 = 256 does not fit one byte, so saving scene 84 is refused while recalling it
        // still builds.
        refusedScene("ANTAI save 84", D, "ANTAI", 84, 0, "{scene+172:x2} is 256");
        // 84 = 54, 84+171 = 255 = FF
        hexScene("ANTAI recall 84", D, "ANTAI", 84, 1, {"A5000105540000FF"}, {"A5 00 01 05 54 00 00 FF"});
        asciiScene("BY-T save", D, "BY-T", "", 5, 0, {"SF0500"});
        asciiScene("BY-T recall", D, "BY-T", "", 5, 1, {"RF0500"});
        asciiScene("CREATEK save", D, "CREATEK", "", 3, 0, {"Save3."});
        asciiScene("CREATEK recall", D, "CREATEK", "", 3, 1, {"Recall3."});
        // DVI02 writes the scene in hex, at least two digits: 12 gives 0C and 300 gives 12C.
        asciiScene("DVI02 save", D, "DVI02", "3", 12, 0, {"PV3SF0C00NT"});
        asciiScene("DVI02 recall", D, "DVI02", "3", 12, 1, {"PV3RF0C00NT"});
        asciiScene("DVI02 scene 300", D, "DVI02", "3", 300, 0, {"PV3SF12C00NT"});
        // The scene goes in as scene-1 (5 gives 04), so scene 0 is refused.
        hexScene("DVI08 save", D, "DVI08", 5, 0, {"AA00050400FF"}, {"AA 00 05 04 00 FF"});
        hexScene("DVI08 recall", D, "DVI08", 5, 1, {"AA00040400FF"}, {"AA 00 04 04 00 FF"});
        refusedScene("DVI08 scene 0", D, "DVI08", 0, 0, "{scene-1:x2} is -1");
        // DVI09 also writes scene-1: scene 3 gives 2 and scene 1 gives 0.
        asciiScene("DVI09 save", D, "DVI09", "", 3, 0, {"<save,2>"});
        asciiScene("DVI09 recall", D, "DVI09", "", 1, 1, {"<call,0>"});
        refusedScene("DVI09 scene 0", D, "DVI09", 0, 1, "{scene-1} is -1");
        asciiScene("DVI10 save", D, "DVI10", "3", 12, 0, {"PD3SF1200NT"});
        asciiScene("DVI10 recall", D, "DVI10", "3", 12, 1, {"PD3RF1200NT"});
        asciiScene("DVI11 save", D, "DVI11", "3", 12, 0, {"PH3SF1200NT"});
        asciiScene("DVI11 recall", D, "DVI11", "3", 12, 1, {"PH3RF1200NT"});
        // GZWC's scene is two decimal digits read as a hex byte, so scene 100 is refused.
        hexScene("GZWC save", D, "GZWC", 12, 0, {"FCFF5312FE"}, {"FC FF 53 12 FE"});
        hexScene("GZWC recall", D, "GZWC", 12, 1, {"FCFF4312FE"}, {"FC FF 43 12 FE"});
        refusedScene("GZWC scene 100", D, "GZWC", 100, 0, "{scene:d2} is 100");
        asciiScene("HDMI-X save", D, "HDMI-X", "2", 4, 0, {"2SAVE4"});
        asciiScene("HDMI-X recall", D, "HDMI-X", "2", 4, 1, {"2CALL4"});
        asciiScene("YJ save", D, "YJ", "", 4, 0, {"SAVE4"});
        asciiScene("YJ recall", D, "YJ", "", 4, 1, {"CALL4"});
        // Any direction other than 0 yields the recall text for YJ.
        asciiScene("direction 2 recalls", D, "YJ", "", 4, 2, {"CALL4"});
        // These DVI names build no scene command, whatever the scene or direction.
        noScene(D, {"BTRAN-111", "BTRAN-888", "CZ-DVI", "DVI01", "DVI03", "DVI04", "DVI05", "DVI06", "DVI07",
                    "JC-DVI", "KINGRODA01", "LANMA", "PG_MUL", "SDVI0808", "SISO"});
    }
    void dviScene() { checkScene(); }

    void sdiSceneHasNone()
    {
        Communication link;
        for (const char *name : {"CZ-DVI", "CZ-VGA"}) {
            for (int mode : {0, 1}) {
                // For every name and both modes, buildPlanCommand must return nothing and leave no
                // texts.
                QVERIFY(link.buildPlanCommand(matrixJob("SDI", name, "1", 0), 1, mode).isEmpty());
                QVERIFY(link.matrixTextList.isEmpty());
            }
        }
    }

    void tour_data()
    {
        tourColumns();
        // Expected encodings, compared with the step's encoding field.
        const int hex = hexCode;
        const int ascii = asciiCode;
        // These DVI names have no tour command.
        noTour("DVI", {"AE-T", "BY-T", "DVI09", "DVI10", "DVI11", "GZWC", "HDMI-X", "KINGRODA01"});
        const char *D = "DVI";
        // A tour step sends one command per output from first to last, here outputs 1 and 2 with
        // input 2.
        tourStep("ANTAI", D, "ANTAI", "", 2, 1, 2, {"2*1!", "2*2!"}, ascii);
        // First output 3 after last output 2 is an empty range, so nothing is sent.
        tourStep("ANTAI last before first", D, "ANTAI", "", 2, 3, 2, {}, ascii);
        // Outputs are numbered from 1.
        tourStep("ANTAI output 0 left out", D, "ANTAI", "", 2, 0, 1, {"2*1!"}, ascii, {"tour output 0 is below 1"});
        // From -1 to 0 every output is below 1, so each is refused and nothing is built.
        tourStep("ANTAI negative outputs left out", D, "ANTAI", "", 2, -1, 0, {}, ascii,
             {"tour output -1 is below 1", "tour output 0 is below 1"});
        tourStep("BTRAN-111", D, "BTRAN-111", "1", 2, 3, 3, {"F6010104A1020100"}, hex);
        // The tour keeps BTRAN-111's hex letters in lower case ("0a", "0b"), where the switch row
        // above expects upper case.
        tourStep("BTRAN-111 lower-case values", D, "BTRAN-111", "10", 11, 12, 12, {"F60a0104A10b0a00"}, hex);
        tourStep("BTRAN-888", D, "BTRAN-888", "", 1, 1, 1, {"<1,1,V>"}, ascii);
        // CREATEK's tour repeats each command, just as its switch does.
        tourStep("CREATEK twice", D, "CREATEK", "", 3, 1, 2, {"3V1.", "3V1.", "3V2.", "3V2."}, ascii);
        tourStep("CZ-DVI", D, "CZ-DVI", "", 2, 3, 3, {"2,3,V"}, ascii);
        tourStep("DVI01", D, "DVI01", "01", 2, 3, 3, {"0103<02!"}, ascii);
        tourStep("DVI02", D, "DVI02", "3", 2, 3, 3, {"PV3SW0203NT"}, ascii);
        tourStep("DVI03", D, "DVI03", "", 2, 3, 3, {"C8A50601020355AA"}, hex);
        tourStep("DVI04", D, "DVI04", "5", 2, 3, 3, {"5V02V03"}, ascii);
        tourStep("DVI05", D, "DVI05", "5", 2, 3, 3, {"PD5SW0203NT"}, ascii);
        // A5+00+01+01+03+02+02 = AE, and with output 4 one more: AF
        tourStep("DVI06", D, "DVI06", "1", 2, 3, 4, {"A5000101030202AE", "A5000101040202AF"}, hex);
        // DVI07's tour sends each command once, where its switch sends it twice.
        tourStep("DVI07 once", D, "DVI07", "", 3, 1, 1, {"3X1."}, ascii);
        // In a tour DVI08's text is handed over as hex, so output 9 gives the even-length
        // "AA000319FF".
        tourStep("DVI08 as hex", D, "DVI08", "", 1, 2, 2, {"AA000312FF"}, hex);
        // Output 10 adds a digit and leaves an odd count of hex digits, so only output 9 builds.
        tourStep("DVI08 output 10 left out", D, "DVI08", "", 1, 9, 10, {"AA000319FF"}, hex,
            {"not whole hexadecimal pairs"});
        tourStep("JC-DVI", D, "JC-DVI", "01", 2, 3, 3, {"013(2!"}, ascii);
        tourStep("LANMA", D, "LANMA", "1", 2, 3, 3, {"FF01050203AA"}, hex);
        tourStep("PG_MUL", D, "PG_MUL", "1", 2, 3, 3, {"BA010104A5020168"}, hex);
        tourStep("SDVI0808", D, "SDVI0808", "", 2, 3, 3, {"EB900202020197"}, hex);
        tourStep("SISO", D, "SISO", "1", 2, 3, 3, {"F200022203000122"}, hex);
        tourStep("YJ", D, "YJ", "", 2, 3, 3, {"2*3%"}, ascii);
        const char *S = "SDI";
        // Outputs 3 and 4 give two frames that differ only in the output byte.
        tourStep("SDI CZ-DVI", S, "CZ-DVI", "5", 2, 3, 4, {"C8AA0003020355AA", "C8AA0003020455AA"}, hex);
        tourStep("SDI CZ-VGA", S, "CZ-VGA", "", 2, 3, 3, {"C8AA0003020355AA"}, hex);
    }
    void tour() { checkTour(); }

    // The same name under two types names two unrelated protocols.
    void czDviDiffersByType()
    {
        // The same output list and input are built under both types, so only the type differs.
        Communication link;
        matrixOutputList = {3};
        // Under DVI CZ-DVI gives the ASCII text, while under SDI it gives the hex frame checked in
        // sdiSwitch.
        QCOMPARE(link.buildMatrixCommand(matrixJob("DVI", "CZ-DVI", "", 2)), QList<QByteArray>{"2,3,V"});
        QCOMPARE(link.buildMatrixCommand(matrixJob("SDI", "CZ-DVI", "", 2)), hexFrames({"C8 AA 00 03 02 03 55 AA"}));
    }
};

QTEST_GUILESS_MAIN(TestDviSdiProtocols)
#include "tst_matrixprotocol_dvisdi.moc"
