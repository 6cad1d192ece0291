/*
 * Checks the command notation renderer against one fixed set of values. renderCommand turns a
 * single notation into a text for a given MatrixEncoding, or refuses it and gives a reason.
 * renderCommands splits a request at semicolons outside quotes, and latin1Xor and isHexPairText
 * are each checked on their own. Each data row gives the notation, the encoding, the expected text
 * and a fragment of the expected refusal. A refused row must come back with an empty text, so a
 * caller never gets part of a command.
 */
#include "commandrenderer.h"

#include <QtTest>

// The notation the catalogue writes its commands in, with the commands it
// refuses to build rather than send bytes a matrix would misread.
class TestCommandNotation : public QObject
{
    Q_OBJECT
private slots:
    // The encoding column is cast with MatrixEncoding(encoding) in render(), so the constants hex
    // 0, ascii 1 and mixed 2 hold only while the enum keeps those numbers.
    void render_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");    // empty when refused
        QTest::addColumn<QString>("refusal"); // a word of the reason, empty when built
        const int hex = 0;
        const int ascii = 1;
        const int mixed = 2;
        // Values used by every row: in 7, out 10, first 3, last 171, scene 12, id 300 (typed "0300").
        QTest::newRow("literals side by side") << "\"PV\" \"SW\"" << ascii << "PVSW" << "";
        // With no form, a value is written in plain decimal: 7, 10 and 12 give 71012. Blanks
        // between items are not part of the text.
        QTest::newRow("plain decimal") << "{in} {out} {scene}" << ascii << "71012" << "";
        // d2 pads with zeros to two digits and d3 to three: 7 gives 07 and 007, while 10 stays 10.
        QTest::newRow("d2 d3") << "{in:d2} {in:d3} {out:d2}" << ascii << "0700710" << "";
        QTest::newRow("s2 pads with a blank") << "{in:s2} \"|\" {out:s2}" << ascii << " 7|10" << "";
        // The x forms write upper-case hex padded with zeros: 10 gives 0A and 00A, and 171 gives
        // 00AB.
        QTest::newRow("x2 x3 x4 upper case") << "{out:x2} {out:x3} {last:x4}" << ascii << "0A00A00AB" << "";
        QTest::newRow("lx2 lower case") << "{last:lx2}" << ascii << "ab" << "";
        // Arithmetic is applied before the form: out-1 is 9, giving 09; scene+171 is 183, giving
        // B7; in+1-3 is 5. Together they make 09B75.
        QTest::newRow("arithmetic first") << "{out-1:x2} {scene+171:x2} {in+1-3}" << ascii << "09B75" << "";
        // 300 is 12C, three digits although x2 asks for two, because in ASCII a width only pads.
        // {id} writes the number 300 rather than idText "0300", since idIsText is not set.
        QTest::newRow("width is a minimum in ASCII") << "{id:x2} {id}" << ascii << "12C300" << "";
        // In hex the width must give whole bytes: 300 as x4 is 012C, two bytes.
        QTest::newRow("x4 of 300") << "{id:x4}" << hex << "012C" << "";
        // first 3 padded with d2 is 03, while last 171 already has more than two digits and is
        // written whole.
        QTest::newRow("first and last") << "{first:d2} {last:d2}" << ascii << "03171" << "";
        // 01+02+FF = 102, kept to 02
        QTest::newRow("sum") << "\"0102FF\" {sum}" << hex << "0102FF02" << "";
        // 01^02^FF = FC
        QTest::newRow("xor") << "\"0102FF\" {xor}" << hex << "0102FFFC" << "";
        // 01+80 = 81, masked with 7F 01; 01^02^FF = FC, masked 7C
        QTest::newRow("sum&7F") << "\"0180\" {sum&7F}" << hex << "018001" << "";
        QTest::newRow("xor&7F") << "\"0102FF\" {xor&7F}" << hex << "0102FF7C" << "";
        // the bar leaves out EB: 90+02 = 92
        QTest::newRow("bar starts the span") << "\"EB\" | \"9002\" {sum}" << hex << "EB900292" << "";
        // a checksum after a checksum covers the first one too: 01+02 = 03, then 01+02+03 = 06
        QTest::newRow("checksum of a checksum") << "\"0102\" {sum} {sum}" << hex << "01020306" << "";
        // Bare x and lx add no padding: 7, A, ab and 12C.
        QTest::newRow("x and lx have no padding") << "{in:x} {out:x} {last:lx} {id:x}" << ascii << "7Aab12C" << "";
        // in-7 is 0, and the x form still writes one digit for it.
        QTest::newRow("x of 0") << "\"Save\" {in-7:x}" << ascii << "Save0" << "";
        // a digit after a 3 is the code of its character
        QTest::newRow("3d2") << "\"53\" {in:3d2}" << hex << "5337" << "";
        // in+2 is 9, so 3d2 gives 39, one whole hex byte.
        QTest::newRow("3d2 of 9") << "{in+2:3d2}" << hex << "39" << "";
        // 10 needs two decimal digits, which 3d2 cannot hold. The refusal quotes the item and its
        // value.
        QTest::newRow("3d2 over 9") << "{out:3d2}" << hex << "" << "{out:3d2} is 10, more than its form holds";
        // A5+5B+02+03+07 = 10C, kept to 0C; 100-0C = F4
        QTest::newRow("-sum") << "\"A55B0203\" {in:x2} {-sum}" << hex << "A55B020307F4" << "";
        // the bytes add up to 0: 00 gives 00
        QTest::newRow("-sum of nothing") << "{-sum}" << hex << "00" << "";
        // 7B+7B+0A+7D+7D = 1FA, kept to FA; the trailing 7D7D is covered
        QTest::newRow("sum over all") << "\"7B7B\" {out:x2} {sum:all} \"7D7D\"" << hex << "7B7B0AFA7D7D" << "";
        // the bar still starts the span: 0A+7D = 87
        QTest::newRow("sum over all after a bar") << "\"EB\" | {out:x2} {sum:all} \"7D\"" << hex << "EB0A877D" << "";
        // {sum:all} needs the whole command in hex pairs, and the single digit 7 from {in} breaks
        // that.
        QTest::newRow("sum over all, odd digits") << "{sum:all} {in}" << hex << "" << "not whole hexadecimal pairs";
        // No checksum may follow a {sum:all}. A plain {sum} after a {sum}, as in the row above, is
        // accepted.
        QTest::newRow("checksum after a whole one") << "\"01\" {sum:all} {sum}" << hex << "" << "follows a checksum";
        // After "sum:", only the span "all" is accepted.
        QTest::newRow("unknown span") << "\"01\" {sum:left}" << hex << "" << "no such span";
        // 300 plus the largest signed 64-bit value overflows, and the renderer refuses it instead
        // of wrapping around.
        QTest::newRow("offset overflows") << "{id+9223372036854775807}" << ascii << "" << "leaves the range";
        // Going below the signed 64-bit minimum is refused as leaving the range, not as "below
        // zero".
        QTest::newRow("offset underflows") << "{in-9223372036854775807-9}" << ascii << "" << "leaves the range";
        // An offset too long to read as a 64-bit number makes the whole notation unreadable.
        QTest::newRow("offset beyond 64 bits") << "{in+99999999999999999999}" << ascii << "" << "unreadable";
        // 300 is 012C, written low byte first
        QTest::newRow("x4le low byte first") << "{id:x4le}" << hex << "2C01" << "";
        // 10 is 000A, written 0A00 with the low byte first. The ASCII encoding writes the same
        // digits.
        QTest::newRow("x4le of 10") << "{out:x4le}" << ascii << "0A00" << "";
        // 300+65236 = 65536, one past FFFF, which x4le cannot hold.
        QTest::newRow("x4le over FFFF") << "{id+65236:x4le}" << ascii << "" << "is 65536, more than its form holds";
        // 01+02+FF = 102, kept to 02; 02^4D = 4F
        QTest::newRow("sum^4D") << "\"0102FF\" {sum^4D}" << hex << "0102FF4F" << "";
        // In the mixed encoding, a hex byte starts and ends the text and the middle is ASCII: 02,
        // then SW7, then 03.
        QTest::newRow("mixed head and tail") << "\"02\" \"SW\" {in} \"03\"" << mixed << "02SW703" << "";

        // in-8 is -1. A value below zero is refused whatever its form.
        QTest::newRow("below zero") << "{in-8}" << ascii << "" << "is -1, below zero";
        // Unlike in ASCII, a hex width is a limit: 300 needs three digits, and x2 gives only two.
        QTest::newRow("x2 over FF in hex") << "\"FF\" {id:x2}" << hex << "" << "{id:x2} is 300, too large";
        // out+90 is 100, which does not fit d2 in hex.
        QTest::newRow("d2 over 99 in hex") << "\"FF\" {out+90:d2}" << hex << "" << "{out+90:d2} is 100, too large";
        // FF followed by the single digit 7 leaves an odd number of hex digits.
        QTest::newRow("odd digits in hex") << "\"FF\" {in}" << hex << "" << "not whole hexadecimal pairs";
        // s2 pads with a blank, and a blank is not a hex digit.
        QTest::newRow("blank padding in hex") << "{in:s2}" << hex << "" << "not whole hexadecimal pairs";
        // Whole pairs all told, but the checksum's digits straddle two bytes.
        QTest::newRow("sum over all off a byte")
            << "{in} {in} {in} {sum:all} {in} {scene:x3} {in:x}" << hex << "" << "is not a byte";
        // The single digit 7 comes before the bar, so the span starts at digit 1. The sum's two
        // digits then fall at digits 3 and 4, across two bytes.
        QTest::newRow("sum off a byte") << "{in} | \"77\" {sum} {in}" << hex << "" << "is not a byte";
        // The head is "0" and then the sum, so the sum starts at digit 1, half-way into the head
        // byte.
        QTest::newRow("mixed sum in the head byte") << "\"0\" | {sum} \"SW\" \"03\"" << mixed << "" << "is not a byte";
        // The hex tail is the sum's digits and then "3", so the checksum does not sit on a whole
        // byte.
        QTest::newRow("mixed sum in the tail byte") << "\"02S\" | \"41\" {sum} \"3\"" << mixed << "" << "is not a byte";
        // Here the span after the bar is the byte 41, so the sum is 41 and lands on whole bytes:
        // 02 41 41 03.
        QTest::newRow("mixed sum between") << "\"02\" | \"41\" {sum} \"03\"" << mixed << "02414103" << "";
        // A checksum counts hex bytes, so a sum over the ASCII-only "PV" is refused.
        QTest::newRow("checksum over no hex") << "\"PV\" {sum}" << ascii << "" << "{sum} over \"PV\"";
        QTest::newRow("mixed without a tail") << "\"02\" \"SW\"" << mixed << "" << "no hexadecimal byte";
        QTest::newRow("mixed too short") << "\"02\"" << mixed << "" << "no hexadecimal byte";
        // "port" is none of the value names the notation knows, such as in, out or scene.
        QTest::newRow("unknown value") << "{port}" << ascii << "" << "names no value";
        QTest::newRow("unknown form") << "{in:x5}" << ascii << "" << "no such form";
        QTest::newRow("unclosed literal") << "\"PV" << ascii << "" << "unclosed";
        // Text outside quotes and braces is refused, so literals must be quoted.
        QTest::newRow("stray text") << "PV" << ascii << "" << "unreadable notation";
    }
    // Fills the one value set that every row assumes, renders the notation, then compares the
    // text. A built row must report ok(). For a refused row, the reason must contain the expected
    // fragment, and it is printed when a check fails.
    void render()
    {
        QFETCH(QString, notation);
        QFETCH(int, encoding);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        CommandValues values;
        values.in = 7;
        values.out = 10;
        values.first = 3;
        values.last = 171;
        values.scene = 12;
        values.id = 300;
        values.idText = QStringLiteral("0300");
        // renderCommand takes a const char*, so the Latin-1 bytes are kept in a QByteArray that
        // lives past the call.
        const QByteArray source = notation.toLatin1();
        const RenderedCommand command = renderCommand(source.constData(), values, MatrixEncoding(encoding));
        // The text is compared even for a refused row, where it must be empty.
        QCOMPARE(command.text, text);
        if (refusal.isEmpty())
            QVERIFY2(command.ok(), qPrintable(command.refusal));
        else
            QVERIFY2(command.refusal.contains(refusal), qPrintable(command.refusal));
    }

    // {id} is written as a number until idIsText is set, then as idText, and as nothing when
    // idText is empty. Text values refuse hex forms and arithmetic. {outputs} writes a
    // comma-separated list, or a list joined by the one character after the colon.
    void textValues()
    {
        CommandValues values;
        values.id = 5;
        values.idText = QStringLiteral("05a");
        values.outputs = {1, 4};
        QCOMPARE(renderCommand("{id} \"V\" {outputs}", values, MatrixEncoding::Ascii).text, QString("5V1,4"));
        values.idIsText = true;
        QCOMPARE(renderCommand("{id} \"V\" {outputs}", values, MatrixEncoding::Ascii).text, QString("05aV1,4"));
        values.idText.clear();
        // With idIsText set and idText empty, {id} writes nothing, leaving just V.
        QCOMPARE(renderCommand("{id} \"V\"", values, MatrixEncoding::Ascii).text, QString("V"));
        QVERIFY(!renderCommand("{id:x2}", values, MatrixEncoding::Ascii).ok());
        QVERIFY(!renderCommand("{outputs-1}", values, MatrixEncoding::Ascii).ok());
        QCOMPARE(renderCommand("{outputs:&} \".\"", values, MatrixEncoding::Ascii).text, QString("1&4."));
        // The joiner after the colon must be a single character.
        QVERIFY(!renderCommand("{outputs:&&}", values, MatrixEncoding::Ascii).ok());
        values.outputs.clear();
        // An empty output list writes nothing, even with a joiner.
        QCOMPARE(renderCommand("\"V\" {outputs:&}", values, MatrixEncoding::Ascii).text, QString("V"));
    }

    // Several commands of one request, split at the ";" outside quotes.
    void severalCommands_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("refusal");
        // A ";" outside quotes ends a command, and each command is rendered on its own: RF0C, then
        // VW00.
        QTest::newRow("two commands") << "\"RF\" {scene:x2} ; \"VW00\"" << QStringList{"RF0C", "VW00"} << "";
        QTest::newRow("semicolon in a literal") << "\"A;B\"" << QStringList{"A;B"} << "";
        // If any command is refused, no texts come back at all, even for the commands that would
        // build.
        QTest::newRow("one refused, none given") << "\"RF\" {scene:x2} ; {in-8}" << QStringList() << "below zero";
        // An empty command between two semicolons still gives an empty text in its place.
        QTest::newRow("empty command between") << "\"A\" ; ; \"B\"" << QStringList{"A", "", "B"} << "";
    }
    // contains("") is true for any string, so rows with no expected refusal rest on the ok() check
    // that follows.
    void severalCommands()
    {
        QFETCH(QString, notation);
        QFETCH(QStringList, texts);
        QFETCH(QString, refusal);
        CommandValues values;
        values.in = 7;
        values.scene = 12;
        const QByteArray source = notation.toLatin1();
        const RenderedCommands commands = renderCommands(source.constData(), values, MatrixEncoding::Ascii);
        QCOMPARE(commands.texts, texts);
        QVERIFY2(commands.refusal.contains(refusal), qPrintable(commands.refusal));
        QCOMPARE(commands.ok(), refusal.isEmpty());
    }

    void nullNotationGivesNoCommand()
    {
        // A null notation counts as no commands rather than a refusal.
        const RenderedCommands commands = renderCommands(nullptr, CommandValues(), MatrixEncoding::Ascii);
        QVERIFY(commands.ok());
        QVERIFY(commands.texts.isEmpty());
    }

    // latin1Xor combines the Latin-1 codes of all characters with XOR: an empty text gives 0, and
    // one character gives its own code.
    void latin1Xor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("xorValue");
        QTest::newRow("empty") << "" << 0;
        // 30^31 = 01, ^57 = 56, ^52 = 04, ^4D = 49, ^30 = 79, ^32 = 4B, ^30 = 7B, ^31 = 4A
        QTest::newRow("01WRM0201") << "01WRM0201" << 0x4A;
        QTest::newRow("one character") << "A" << 0x41;
    }
    void latin1Xor()
    {
        QFETCH(QString, text);
        QFETCH(int, xorValue);
        // The leading :: picks the free function latin1Xor, not this test slot of the same name.
        QCOMPARE(::latin1Xor(text), xorValue);
    }

    // isHexPairText accepts an empty text, digits in either case, and blanks only between pairs.
    void hexPairs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pairs");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("pairs") << "A5ff00" << true;
        QTest::newRow("blanks between pairs") << " A5 FF " << true;
        QTest::newRow("odd") << "A5F" << false;
        QTest::newRow("blank inside a pair") << "A 5" << false;
        QTest::newRow("not a digit") << "A5G0" << false;
        // A character beyond Latin-1 is refused even next to a valid digit.
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("A\u4E2D") << false;
    }
    void hexPairs()
    {
        QFETCH(QString, text);
        QFETCH(bool, pairs);
        QCOMPARE(isHexPairText(text), pairs);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The .moc include is needed because
// a Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCommandNotation)
#include "tst_matrixprotocol_notation.moc"
