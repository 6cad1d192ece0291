/*
 * Checks the VIDEO matrix protocols against frames worked out by hand. Each `_data` function adds
 * rows through the catalogue helpers, and its paired test runs one shared check over every row:
 * `checkSwitch`, `checkScene` or `checkTour`. A switch row gives the protocol, address, input and
 * output list, the texts the link lists and, for hex protocols, the bytes on the wire. A final
 * list, where present, holds the message expected when a value does not fit its field and nothing
 * is built. The later tests drive `Communication` directly, setting the shared globals `portOpen`,
 * `networkMode` and `matrixOutputList` before building or sending, and resetting the port flags
 * afterwards.
 */
#include "cataloguevectors.h"
#include "protocolnames.h"
#include "receivers.h"

#include <QSignalSpy>

using namespace CatalogueVectors;

// Every VIDEO protocol: its switch commands, scene commands and tour step,
// with bytes and checksums worked out by hand.
class TestVideoProtocols : public QObject
{
    Q_OBJECT
private slots:
    // The worked examples use input 3, output 12 and address 1 unless a row says otherwise.
    void firstHalfSwitch_data()
    {
        // Declares the columns the switch rows fill, so it has to run before the first `hexSwitch`
        // or `asciiSwitch` row is added.
        switchColumns();
        const char *V = "VIDEO";
        // 03+21+0C = 30; the leading F4 is not summed
        hexSwitch("ACV", V, "ACV", "1", 3, {12}, {"F403210C000030"}, {"F4 03 21 0C 00 00 30"});
        // 03+00+81+0C+00+01 = 91
        hexSwitch("AE", V, "AE", "1", 3, {12}, {"A50300810C000191"}, {"A5 03 00 81 0C 00 01 91"});
        // 0001 sent low byte first; 01+00+81+03+00+01 = 86
        hexSwitch("AE input 1", V, "AE", "1", 1, {3}, {"A501008103000186"}, {"A5 01 00 81 03 00 01 86"});
        // 300 is 012C, sent 2C 01; 2C+01+81+03+00+01 = B2
        hexSwitch("AE input 300 low byte first", V, "AE", "1", 300, {3}, {"A52C0181030001B2"},
                  {"A5 2C 01 81 03 00 01 B2"});
        // An address that is not a number gives the address byte 00, so the checksum is
        // 03+00+81+0C+00+00 = 90, one below the row with address 1.
        hexSwitch("AE address no number", V, "AE", "a", 3, {12}, {"A50300810C000090"}, {"A5 03 00 81 0C 00 00 90"});
        // 65536 needs more than the four hex digits of `{in:x4le}`, so no frame is built and only
        // the overflow message is expected.
        hexSwitch("AE input 65536", V, "AE", "1", 65536, {3}, {}, {}, {"{in:x4le} is 65536"});
        // Output 0 in the list produces no command, so three outputs give two texts, one for 12
        // and one for 4.
        asciiSwitch("ANTAI", V, "ANTAI", "1", 3, {12, 0, 4}, {"3*12%", "3*4%"});
        asciiSwitch("ANTAI2", V, "ANTAI2", "1", 3, {12}, {"3R12!"});
        // 96+01+01+06+A4+0B+02+0B+02 = 15C, kept to 5C
        hexSwitch("AV01", V, "AV01", "1", 3, {12}, {"96010106A40B020B025C"}, {"96 01 01 06 A4 0B 02 0B 02 5C"});
        // Input 0 makes in-1 equal -1, which two hex digits cannot hold, so the row expects no
        // frame and the message.
        hexSwitch("AV01 input 0", V, "AV01", "1", 0, {12}, {}, {}, {"{in-1:x2} is -1"});
        hexSwitch("AV02", V, "AV02", "1", 3, {12}, {"FF0103030CAA"}, {"FF 01 03 03 0C AA"});
        // An empty address becomes the byte 00 in the second place, where address 1 put 01.
        hexSwitch("AV02 address no number", V, "AV02", "", 3, {12}, {"FF0003030CAA"}, {"FF 00 03 03 0C AA"});
        // 03+00+81+0C = 90, then the byte FF
        hexSwitch("AV03", V, "AV03", "1", 3, {12}, {"F80300810C000090FF"}, {"F8 03 00 81 0C 00 00 90 FF"});
        // byte 02, the characters 00F030C, byte 03
        hexSwitch("AV04", V, "AV04", "1", 3, {12}, {"0200F030C03"}, {"02 30 30 46 30 33 30 43 03"});
        // Input, the letter V and the output are written as decimal text.
        asciiSwitch("AV05", V, "AV05", "1", 3, {12}, {"*3V12#"});
        // in-1 0002 sent 02 00; BB+01+0B+02 = C9
        hexSwitch("AV06", V, "AV06", "1", 3, {12}, {"BB010B02000000C9"}, {"BB 01 0B 02 00 00 00 C9"});
        // Input 1 gives in-1 = 0000, so the checksum is BB+01+0B = C7.
        hexSwitch("AV06 input 1", V, "AV06", "1", 1, {12}, {"BB010B00000000C7"}, {"BB 01 0B 00 00 00 00 C7"});
        // in-1 300 is 012C, sent 2C 01; BB+01+0B+2C+01 = F4
        hexSwitch("AV06 input 301 low byte first", V, "AV06", "1", 301, {12}, {"BB010B2C010000F4"},
                  {"BB 01 0B 2C 01 00 00 F4"});
        // The address 1 is followed by output 12, then the character <, then input 3.
        asciiSwitch("AV07", V, "AV07", "1", 3, {12}, {"112<3!"});
        // The address goes into the text exactly as typed, letters and leading zero included.
        asciiSwitch("AV07 address as typed", V, "AV07", "01a", 3, {12}, {"01a12<3!"});
        asciiSwitch("AV08", V, "AV08", "1", 3, {12}, {"!1:L3*12~"});
        // An empty address leaves nothing between ! and :.
        asciiSwitch("AV08 empty address", V, "AV08", "", 3, {12}, {"!:L3*12~"});
        // BB+02+01+0B = C9, BB+02+02+02 = C1
        hexSwitch("AV09", V, "AV09", "1", 3, {12}, {"BB02010B000000C9", "BB020202000000C1"},
                  {"BB 02 01 0B 00 00 00 C9", "BB 02 02 02 00 00 00 C1"});
        // output 4: BB+02+01+03 = C1; each output's pair before the next
        hexSwitch("AV09 two outputs", V, "AV09", "1", 3, {12, 0, 4},
                  {"BB02010B000000C9", "BB020202000000C1", "BB020103000000C1", "BB020202000000C1"},
                  {"BB 02 01 0B 00 00 00 C9", "BB 02 02 02 00 00 00 C1", "BB 02 01 03 00 00 00 C1",
                   "BB 02 02 02 00 00 00 C1"});
        // an output that does not fit drops its pair: output 257 is out-1 100
        hexSwitch("AV09 output 257", V, "AV09", "1", 3, {257, 12}, {"BB02010B000000C9", "BB020202000000C1"},
                  {"BB 02 01 0B 00 00 00 C9", "BB 02 02 02 00 00 00 C1"}, {"{out-1:x2} is 256"});
        // 03+21+0C = 30, XOR 4D = 7D, then the byte 00
        hexSwitch("AV10", V, "AV10", "1", 3, {12}, {"F403210C00007D00"}, {"F4 03 21 0C 00 00 7D 00"});
        // C8+21+64 = 14D, kept to 4D, XOR 4D = 00
        hexSwitch("AV10 sum carries", V, "AV10", "1", 200, {100}, {"F4C8216400000000"},
                  {"F4 C8 21 64 00 00 00 00"});
        // 00+03+22+0C = 31
        hexSwitch("BAXALL", V, "BAXALL", "1", 3, {12}, {"F30003220C000031"}, {"F3 00 03 22 0C 00 00 31"});
        // F6+01+01+06+AF+0B+02+0B+02 = 1C7, kept to C7
        hexSwitch("BTRAN-888", V, "BTRAN-888", "1", 3, {12}, {"F6010106AF0B020B02C7"},
                  {"F6 01 01 06 AF 0B 02 0B 02 C7"});
        // Input 3, the letter V and output 12, ended by a full stop.
        asciiSwitch("CREATEK", V, "CREATEK", "1", 3, {12}, {"3V12."});
        asciiSwitch("CZ-AV", V, "CZ-AV", "1", 3, {12}, {"3,12,V"});
        // Input and output each take two decimal digits, input first, so 7 and 12 give 0712.
        asciiSwitch("flowvia", V, "flowvia", "1", 7, {12}, {"PA1SW0712NT"});
        asciiSwitch("flowvia other way", V, "flowvia", "1", 12, {7}, {"PA1SW1207NT"});
        // byte 01, the characters AS01V0B02T06, byte 04
        hexSwitch("GALAXY", V, "GALAXY", "1", 3, {12}, {"01AS01V0B02T0604"},
                    {"01 41 53 30 31 56 30 42 30 32 54 30 36 04"});
        // output 11 is out-1 10, written 0A here and 0a in a tour
        hexSwitch("GALAXY output 11", V, "GALAXY", "1", 1, {11}, {"01AS01V0A00T0604"},
                    {"01 41 53 30 31 56 30 41 30 30 54 30 36 04"});
        // The output comes first and the input after Ma, both as given, with no 1 subtracted.
        asciiSwitch("Infinova", V, "Infinova", "1", 3, {12}, {"12Ma3#a"});
        // An empty output list builds nothing, so both expected lists are empty.
        asciiSwitch("empty output list", V, "ACV", "1", 3, {}, {});
        // Outputs that are all 0 build nothing either, even for AV09, which otherwise sends a pair
        // per output.
        asciiSwitch("zeros only", V, "AV09", "1", 3, {0, 0}, {});
    }
    void firstHalfSwitch() { checkSwitch(); }

    // These use address 1, input 2 and output 3 unless a row says otherwise.
    void secondHalfSwitch_data()
    {
        switchColumns();
        const char *V = "VIDEO";
        // Output 0 between 3 and 5 is skipped; each frame is FF, address, 05, input, output, AA,
        // with no checksum.
        hexSwitch("LANMA", V, "LANMA", "1", 2, {3, 0, 5}, {"FF01050203AA", "FF01050205AA"},
                  {"FF 01 05 02 03 AA", "FF 01 05 02 05 AA"});
        // Address 256 does not fit the two hex digits of `{id:x2}`, so the row expects only the
        // message.
        hexSwitch("LANMA address 256", V, "LANMA", "256", 2, {3}, {}, {}, {"{id:x2} is 256"});
        // 02+21+03 = 26
        hexSwitch("ODT", V, "ODT", "7", 2, {3}, {"F4022103000026"}, {"F4 02 21 03 00 00 26"});
        // The frame is BB, address 01, in-1 01, out-1 02, with no checksum.
        hexSwitch("pangu", V, "pangu", "1", 2, {3}, {"BB010102"}, {"BB 01 01 02"});
        // An output of 0 is skipped without any message, unlike an input of 0, which is reported.
        hexSwitch("pangu output 0 skipped", V, "pangu", "1", 2, {0}, {}, {});
        hexSwitch("pangu input 0", V, "pangu", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        // Address 1 shows up twice in the text, as 01 and as 001.
        asciiSwitch("PEARMAIN", V, "PEARMAIN", "1", 2, {3}, {"N010010030002031000000B"});
        asciiSwitch("PEARMAIN address 9", V, "PEARMAIN", "9", 2, {3}, {"N090090030002031000000B"});
        asciiSwitch("PEARMAIN address 10 as typed", V, "PEARMAIN", "10", 2, {3}, {"N100100030002031000000B"});
        asciiSwitch("PEARMAIN address 12", V, "PEARMAIN", "12", 2, {3}, {"N120120030002031000000B"});
        // Typed as 012, the address keeps its leading zero in the first field; typed as 12, it
        // does not.
        asciiSwitch("PEARMAIN address 012", V, "PEARMAIN", "012", 2, {3}, {"N0120120030002031000000B"});
        asciiSwitch("PEARMAIN address no number", V, "PEARMAIN", "x", 2, {3}, {"N000000030002031000000B"});
        // A negative address cannot be written by `{id:d2}`, so nothing is built.
        asciiSwitch("PEARMAIN address below zero", V, "PEARMAIN", "-3", 2, {3}, {}, {"{id:d2} is -3"});
        hexSwitch("PEARMAIN2", V, "PEARMAIN2", "1", 2, {3}, {"F601010300021F"}, {"F6 01 01 03 00 02 1F"});
        // Address 12 is 0C and output 17 is 11; input 300 is 012C, sent 01 2C, high byte first,
        // unlike AE and AV06.
        hexSwitch("PEARMAIN2 input 300", V, "PEARMAIN2", "12", 300, {17}, {"F60C0111012C1F"},
                  {"F6 0C 01 11 01 2C 1F"});
        asciiSwitch("PELCO", V, "PELCO", "1", 2, {3}, {"2Ma1#a"});
        // Both numbers count from 0 here, so input 1 and output 1 become 0Ma0; Infinova writes
        // them as given.
        asciiSwitch("PELCO from 0", V, "PELCO", "1", 1, {1}, {"0Ma0#a"});
        // BA+01+01+04+A1+02+01 = 164, kept to 64
        hexSwitch("PG_MUL", V, "PG_MUL", "1", 2, {3}, {"BA010104A1020164"}, {"BA 01 01 04 A1 02 01 64"});
        // Input 0 gives in-1 = -1, so nothing is built and the message is expected.
        hexSwitch("PG_MUL input 0", V, "PG_MUL", "1", 0, {3}, {}, {}, {"{in-1:x2} is -1"});
        asciiSwitch("samplex", V, "samplex", "1", 2, {3}, {"PA1SW0203NT"});
        // Two decimal digits each, so input 12 reads 1203.
        asciiSwitch("samplex input 12", V, "samplex", "1", 12, {3}, {"PA1SW1203NT"});
        // 88+00+02+03+01 = 8E, masked 0E
        hexSwitch("shenshiyin", V, "shenshiyin", "1", 2, {3}, {"F688000203010E"}, {"F6 88 00 02 03 01 0E"});
        // 88+00+7F+03+01 = 10B, masked 0B
        hexSwitch("shenshiyin input 127", V, "shenshiyin", "", 127, {3}, {"F688007F03010B"},
                  {"F6 88 00 7F 03 01 0B"});
        // 88+80+00+03+01 = 10C, masked 0C
        hexSwitch("shenshiyin input 128", V, "shenshiyin", "", 128, {3}, {"F688800003010C"},
                  {"F6 88 80 00 03 01 0C"});
        // 88+80+48+03+01 = 154, masked 54
        hexSwitch("shenshiyin input 200", V, "shenshiyin", "", 200, {3}, {"F6888048030154"},
                  {"F6 88 80 48 03 01 54"});
        // 88+80+FF+03+01 = 20B, masked 0B
        hexSwitch("shenshiyin input 383", V, "shenshiyin", "", 383, {3}, {"F68880FF03010B"},
                  {"F6 88 80 FF 03 01 0B"});
        // Inputs up to 127 go as 00 and the input; from 128 on they go as 80 and input-128, so 383
        // is the last that fits and 384 leaves 256.
        hexSwitch("shenshiyin input 384", V, "shenshiyin", "", 384, {3}, {}, {}, {"{in-128:x2} is 256"});
        // 00^02^22^03^00^01 = 22
        hexSwitch("SISO", V, "SISO", "1", 2, {3}, {"F200022203000122"}, {"F2 00 02 22 03 00 01 22"});
        // No checksum; output and input take two bytes each (00 03, then 00 02), followed by
        // address 01.
        hexSwitch("TIANDY", V, "TIANDY", "1", 2, {3}, {"FAFA0C81C00003000201FDFD"},
                  {"FA FA 0C 81 C0 00 03 00 02 01 FD FD"});
        // FC+01+00+01+02+01 = 101, masked 01
        hexSwitch("VINET", V, "VINET", "1", 2, {3}, {"FC010001020101"}, {"FC 01 00 01 02 01 01"});
        // in-1 C7, out-1 FE: FC+01+00+C7+FE+01 = 2C3, masked 43
        hexSwitch("VINET sum masked", V, "VINET", "", 200, {255}, {"FC0100C7FE0143"}, {"FC 01 00 C7 FE 01 43"});
        // Address 1, output 3, then [, then input 2.
        asciiSwitch("VMW-JCAV", V, "VMW-JCAV", "1", 2, {3}, {"13[2!"});
        // Output and input are padded to two digits, so 3 and 2 become 03 and 02.
        asciiSwitch("XM-AV", V, "XM-AV", "1", 2, {3}, {"103[02!"});
        asciiSwitch("XM-AV two digits", V, "XM-AV", "1", 10, {12}, {"112[10!"});
    }
    void secondHalfSwitch() { checkSwitch(); }

    void scene_data()
    {
        // Declares the scene columns; each row then gives the address, the scene number and 0 for
        // save or 1 for recall.
        sceneColumns();
        const char *V = "VIDEO";
        // 96+01+11+03+00+05 = B0, and with 15 in place of 11: B4
        hexScene("AV01 save", V, "AV01", "1", 5, 0, {"960111030005B0"}, {"96 01 11 03 00 05 B0"});
        hexScene("AV01 recall", V, "AV01", "1", 5, 1, {"960115030005B4"}, {"96 01 15 03 00 05 B4"});
        // Scene 256 overflows `{scene:x2}`, so this protocol refuses it with that message.
        refusedScene("AV01 scene 256", V, "AV01", 256, 0, "{scene:x2} is 256");
        asciiScene("flowvia save", V, "flowvia", "1", 5, 0, {"PA1SF0500NT"});
        // Save writes SF and recall writes RF; the scene number is hex, so 12 shows as 0C.
        asciiScene("flowvia recall", V, "flowvia", "1", 12, 1, {"PA1RF0C00NT"});
        asciiScene("samplex save", V, "samplex", "1", 5, 0, {"PA1SF0500NT"});
        asciiScene("samplex recall", V, "samplex", "1", 5, 1, {"PA1RF0500NT"});
        asciiScene("samplex scene 12", V, "samplex", "1", 12, 0, {"PA1SF0C00NT"});
        // PS saves and PL recalls; the scene number is in decimal.
        asciiScene("VMW-JCAV save", V, "VMW-JCAV", "1", 5, 0, {"1PS5!"});
        asciiScene("VMW-JCAV recall", V, "VMW-JCAV", "1", 5, 1, {"1PL5!"});
        // The byte after the scene is 01 for save and 02 for recall.
        hexScene("XM-AV save", V, "XM-AV", "1", 5, 0, {"2A0501000021"}, {"2A 05 01 00 00 21"});
        hexScene("XM-AV recall", V, "XM-AV", "1", 5, 1, {"2A0502000021"}, {"2A 05 02 00 00 21"});
        // The listed protocols have no scene command at all.
        noScene(V, {"ACV", "AE", "ANTAI", "ANTAI2", "AV02", "AV03", "AV04", "AV05", "AV06", "AV07", "AV08",
                            "AV09", "AV10", "BAXALL", "BTRAN-888", "CREATEK", "CZ-AV", "GALAXY", "Infinova", "LANMA",
                            "ODT", "pangu", "PEARMAIN", "PEARMAIN2", "PELCO", "PG_MUL", "shenshiyin", "SISO",
                            "TIANDY", "VINET"});
    }
    void scene() { checkScene(); }

    void tour_data()
    {
        // Declares the tour columns; each row gives the input, then the first and last output of
        // the step.
        tourColumns();
        const char *V = "VIDEO";
        // These two protocols build no tour command.
        noTour(V, {"AV10", "SISO"});
        // A tour step with one output lists the same text as the switch row for that protocol.
        tourStep("ACV", V, "ACV", "1", 3, 12, 12, {"F403210C000030"}, hexCode);
        tourStep("AE", V, "AE", "1", 3, 12, 12, {"A50300810C000191"}, hexCode);
        // the letters of the values in lower case
        tourStep("AV04", V, "AV04", "1", 3, 12, 12, {"0200F030c03"}, mixedCode);
        // Below 10 the digits have no letters, so upper and lower case give the same text.
        tourStep("AV04 below 10", V, "AV04", "1", 3, 9, 9, {"0200F030903"}, mixedCode);
        // Outputs 12 to 13 give two pairs, each output's pair before the next; out-1 for 13 is 0C,
        // so the checksum is CA.
        tourStep("AV09 pairs", V, "AV09", "1", 3, 12, 13,
                 {"BB02010B000000C9", "BB020202000000C1", "BB02010C000000CA", "BB020202000000C1"}, hexCode);
        // The tour text writes the letter digits in lower case (0b), where the switch text has 0B;
        // the checksum C7 is unchanged.
        tourStep("BTRAN-888 lower-case values", V, "BTRAN-888", "1", 3, 12, 12, {"F6010106AF0b020b02C7"}, hexCode);
        tourStep("GALAXY lower-case values", V, "GALAXY", "1", 3, 12, 12, {"01AS01V0b02T0604"}, mixedCode);
        // output 11 is out-1 10: 0a in the tour
        tourStep("GALAXY output 11", V, "GALAXY", "1", 1, 11, 11, {"01AS01V0a00T0604"}, mixedCode);
        // Outputs 1 to 2 give one text each, in output order.
        tourStep("Infinova", V, "Infinova", "1", 3, 1, 2, {"1Ma3#a", "2Ma3#a"}, asciiCode);
        tourStep("PEARMAIN address 10", V, "PEARMAIN", "10", 2, 3, 3, {"N100100030002031000000B"}, asciiCode);
        tourStep("shenshiyin input 128", V, "shenshiyin", "", 128, 3, 3, {"F688800003010C"}, hexCode);
        // Output 0 in the range is skipped and reported; output 1 gives out-1 00 and the sum
        // FC+01+00+01+00+01 = FF, masked to 7F.
        tourStep("VINET output 0", V, "VINET", "", 2, 0, 1, {"FC01000100017F"}, hexCode, {"tour output 0"});
        // The same text as the switch row with input 10 and output 12.
        tourStep("XM-AV", V, "XM-AV", "1", 10, 12, 12, {"112[10!"}, asciiCode);
    }
    void tour() { checkTour(); }

    // Every VIDEO tour step goes to the video matrix, and every VIDEO name
    // but the two without a tour has one.
    void everyTourGoesToTheVideoMatrix()
    {
        // Only these names are expected to lack a tour command; every other VIDEO name must have
        // one.
        const QStringList withoutTour = {"AV10", "SISO"};
        for (const QString &name : builtInProtocolNames("VIDEO")) {
            // One step with input 2 and output 3, built from each protocol's tour at address 1.
            const MatrixTourStep step = matrixTourStep(matrixTour("VIDEO", name, "1"), 2, 3, 3);
            QCOMPARE(step.hasTourCommand, !withoutTour.contains(name));
            if (step.hasTourCommand) {
                QCOMPARE(step.link, 1);
                // AV09 sends a pair of frames for each output, so its one-output step holds two
                // texts.
                QCOMPARE(step.texts.size(), name == QLatin1String("AV09") ? 2 : 1);
            }
        }
    }

    // A tour step of a mixed protocol reaches the wire as the bytes at its
    // ends around the characters between them.
    void mixedTourFrames()
    {
        const MatrixTourStep step = matrixTourStep(matrixTour("VIDEO", "GALAXY", "1"), 3, 12, 12);
        // In a mixed text, 01 and 04 at the ends become single bytes, while the lower-case b
        // between them goes out as the character 62.
        QCOMPARE(Communication::mixedListToBytes(step.texts),
                 hexFrames({"01 41 53 30 31 56 30 62 30 32 54 30 36 04"}));
    }

    // What the send loop writes for mixed VIDEO commands, and logs beside them.
    void mixedFramesLeaveTheLink()
    {
        PtyReceiver pty;
        QVERIFY(pty.isValid());
        Communication link;
        QVERIFY(link.openSerialPort(PORTCONFIGDATA{}, pty.path()));
        // The port flags are set by hand to match the opened serial port, and cleared again at the
        // end.
        portOpen = true;
        networkMode = false;
        QSignalSpy reports(&link, &Communication::sendComData);

        // Two outputs, so two frames go out one after the other.
        matrixOutputList = {12, 1};
        link.sendCommandList(link.buildMatrixCommand(matrixJob("VIDEO", "AV04", "1", 3)), 0, true);

        // 02, the characters 00F030C, 03; then 02, 00F0301, 03
        const QByteArray expected = QByteArray::fromHex("02 30 30 46 30 33 30 43 03 02 30 30 46 30 33 30 31 03");
        // Waits for all 18 bytes of both frames before comparing them.
        QVERIFY(pty.waitForBytes(expected.size()));
        QCOMPARE(pty.all(), expected);
        // One report for each frame, carrying the frame's listed text rather than its raw bytes.
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.at(0).at(0).toString(), QString("0200F030C03"));
        QCOMPARE(reports.at(1).at(0).toString(), QString("0200F030103"));
        link.closeSerialPort();
        // Cleared so that later tests start with the port closed.
        portOpen = false;
    }

    // The VIDEO name in capitals is its own protocol; the VGA spelling finds nothing under VIDEO.
    void btranSpellings()
    {
        Communication link;
        matrixOutputList = {12};
        QCOMPARE(link.buildMatrixCommand(matrixJob("VIDEO", "BTRAN-888", "1", 3)),
                 hexFrames({"F6 01 01 06 AF 0B 02 0B 02 C7"}));
        // Names are looked up case-sensitively: the lower-case spelling builds nothing and leaves
        // no listed text behind.
        QVERIFY(link.buildMatrixCommand(matrixJob("VIDEO", "btran-888", "1", 3)).isEmpty());
        QVERIFY(link.matrixTextList.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVideoProtocols)
#include "tst_matrixprotocol_video.moc"
