/*
 * Tests `plainTextOfPage`, which turns a page of markup into the text a caption box takes, and
 * `entityNamed`, which maps an entity name to its code point. The first table covers tags, block
 * breaks, white space, entities and cut-off markup, all under a bound of 10000 that none of them
 * reaches. The second table lowers the bound to show where the text stops without splitting a
 * character. The third table checks each Latin-1 entity name against its code point.
 */
#include "markupentities.h"
#include "markuptext.h"

#include <QtTest>

// The plain text of a copied page, as the caption text box takes a paste
// that carries markup only.
class TestMarkupText : public QObject
{
    Q_OBJECT

private slots:
    void pageGoesInAsItsWords_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("inline tags dropped") << "<b>News</b> at <i><u>nine</u></i>" << "News at nine";
        QTest::newRow("paragraphs") << "<p>a</p><p>b</p>" << "a\nb";
        // Block edges that meet with no text between them give one line break, however deeply they
        // are nested.
        QTest::newRow("nested blocks make one break")
            << "<div><div><div>a</div></div></div><div><p>b</p></div>" << "a\nb";
        QTest::newRow("text between blocks") << "a<div>b</div>c" << "a\nb\nc";
        // Every spelling of the break tag, including the end tag `</br>`, counts as one line
        // break.
        QTest::newRow("line breaks, and </br> as one") << "a<br>b<br/>c<BR />d</br>e" << "a\nb\nc\nd\ne";
        QTest::newRow("two line breaks, an empty line") << "a<br><br>b" << "a\n\nb";
        // A line break right before the end of a block adds no second break.
        QTest::newRow("a line break that ends a block") << "<p>a<br></p><p>b</p>" << "a\nb";
        // Block breaks only fall between pieces of text, so blocks at either end add nothing.
        QTest::newRow("no break from blocks before the first word or after the last")
            << "<div></div><p>a</p><div><p></p></div>" << "a";
        // A break tag before the first word is kept as `\n`; one after the last word is dropped.
        QTest::newRow("a line break before the first word stays, after the last not") << "<br>a<br>" << "\na";
        QTest::newRow("white space collapsed") << "  <p>  a \n\t b  </p>\n\n  <p> c</p> " << "a b\nc";
        QTest::newRow("a space across inline tags") << "a <b> b</b><i> c</i>d" << "a b cd";
        // Inside `pre`, spaces and tabs stay as they are, and the newlines at its edges merge with
        // the block breaks around it.
        QTest::newRow("white space kept in pre")
            << "x<pre>\n  a  b\n\tc\n</pre>d" << "x\n  a  b\n\tc\nd";
        // `\r\n` and a lone `\r` each become one `\n`.
        QTest::newRow("line ends of all kinds in pre") << "<pre>a\r\nb\rc\n\nd</pre>" << "a\nb\nc\n\nd";
        // `&AMP;` is known alongside `&amp;`, and non-Latin-1 names such as `&Omega;` and
        // `&thetasym;` resolve too.
        QTest::newRow("named entities")
            << "&lt;b&gt; &amp; &quot;q&quot; &apos;s&apos; caf&eacute; &euro;5&hellip; &AMP;&Omega;&thetasym;"
               "&iexcl;&times;&divide;&yuml;"
            << "<b> & \"q\" 's' café €5… &Ω\u03d1¡×÷ÿ";
        // Each `&nbsp;` stays one space and runs of them are not collapsed, while ordinary spaces
        // still are.
        QTest::newRow("no-break spaces are not collapsed") << "a&nbsp;&nbsp;b &nbsp; c" << "a  b   c";
        // Leading zeros and both `x` and `X` are accepted; 128 and 0x9F give € and Ÿ, and 0x1F600
        // becomes a surrogate pair.
        QTest::newRow("numbered characters")
            << "&#65;&#x42;&#X43;&#0067;&#128;&#x9f;&#x1F600;" << QString("ABCC€Ÿ") + QString::fromUcs4(U"\U0001F600");
        // Zero, surrogate code points, values above 10FFFF and overflowing numbers all become
        // U+FFFD; a reference with no digits stays as text.
        QTest::newRow("numbered characters no character can be")
            << "&#0;|&#xD800;|&#xdfff;|&#x110000;|&#99999999999999999999999;|&#;|&#x;|&#xg;"
            << "\ufffd|\ufffd|\ufffd|\ufffd|\ufffd|&#;|&#x;|&#xg;";
        QTest::newRow("numbered white space collapses") << "a&#32;&#32;&#10;&#9;b" << "a b";
        // Names that are unknown, lack the closing semicolon or are too long are kept verbatim,
        // `&` included.
        QTest::newRow("unknown or unterminated names stay text")
            << "&bogus; &amp and &lt &; &&; R&D &averyveryverylongname;"
            << "&bogus; &amp and &lt &; &&; R&D &averyveryverylongname;";
        // Images, objects and embeds leave nothing, not even their alt text.
        QTest::newRow("images and objects leave nothing")
            << "x<img src=\"a.png\" alt=\"picture\">y<object data=\"a\"><param name=\"p\"></object><embed src=\"b\">z"
            << "xyz";
        // U+FFFC is dropped whether it is written literally or as a numbered character.
        QTest::newRow("object placeholders dropped") << QString("a\ufffcb&#xFFFC;c&#65532;d") << "abcd";
        // Title, style and script contents vanish; the script ends only at its own end tag, in any
        // case and with a space before `>`, even when a quoted `</p>` appears inside it;
        // `<!---->`, `<!-->` and `<!--->` each close at once.
        QTest::newRow("scripts, style sheets, the title and comments")
            << "<head><title>T</title><style>p { color: red }</style></head>a<!-- c <p> -->b"
               "<script>if (a<b) x = \"</p>\";</SCRIPT >c<!---->d<!-->e<!--->f"
            << "abcdef";
        QTest::newRow("declarations and processing instructions")
            << "<!DOCTYPE html><?xml version=\"1.0\"?>a<![CDATA[x]]>b" << "ab";
        QTest::newRow("the markers of a copied fragment")
            << "<html><body><!--StartFragment--><b>x</b><!--EndFragment--></body></html>" << "x";
        // A tag that is never closed is dropped from its `<` to the end.
        QTest::newRow("a tag cut off at the end") << "text<b" << "text";
        QTest::newRow("an attribute cut off at the end") << "text<a href=\"x>y" << "text";
        QTest::newRow("a comment cut off at the end") << "a<!-- b" << "a";
        // `</scripts>` does not end the script, so everything after `<script>` is dropped.
        QTest::newRow("a script cut off at the end") << "a<script>b</scripts>" << "a";
        // A `<` not followed by a tag name stays text, and so does what comes after it.
        QTest::newRow("a < that starts no tag") << "a < b <3 c<>d 1<=2 <" << "a < b <3 c<>d 1<=2 <";
        // End tags that start with a space, a digit or nothing at all are removed without leaving
        // text.
        QTest::newRow("end tags that name nothing") << "a</ b>c</>d</3>e" << "acde";
        // A `>` inside quoted attribute values does not close the tag.
        QTest::newRow("> inside quoted attribute values")
            << "<a title=\"1 > 0\" href = 'x>y' data=z>link</a>" << "link";
        QTest::newRow("upper-case tags") << "<P>a</P><DIV>b<Br>c</DIV>" << "a\nb\nc";
        QTest::newRow("a line break after a block, an empty line") << "<p>a</p><br>b" << "a\n\nb";
        QTest::newRow("headings and lists") << "<h1>Title</h1><ul><li>one</li><li>two</li></ul>" << "Title\none\ntwo";
        // Table rows become lines, and the cells within a row are joined by one space.
        QTest::newRow("table rows as lines, cells apart")
            << "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th><td>d</td></tr></table>" << "a b\nc d";
        QTest::newRow("Chinese") << "<p>今晚&nbsp;<b>新闻</b></p><p>字幕</p>" << "今晚 新闻\n字幕";
        QTest::newRow("surrogate pairs as they stand") << QString::fromUcs4(U"<i>\U0001F600</i>x") << QString::fromUcs4(U"\U0001F600x");
    }
    void pageGoesInAsItsWords()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(plainTextOfPage(html, 10000), text);
    }

    // The text stops at the bound, wherever it falls, and never keeps part
    // of a character: half of a surrogate pair, or a letter without the
    // combining accent that follows it.
    void textIsCutAtTheBound_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("bound");
        QTest::addColumn<QString>("text");
        // The bound counts UTF-16 units, breaks included, so 5 holds abc, the break and d.
        QTest::newRow("in a word after a break") << "<p>abc</p><p>def</p>" << 5 << "abc\nd";
        QTest::newRow("on the break") << "<p>abc</p><p>def</p>" << 4 << "abc\n";
        // Bound 5 holds a and four of the twenty breaks.
        QTest::newRow("in line breaks") << "a" + QString("<br>").repeated(20) + "b" << 5 << "a\n\n\n\n";
        // The pair would take units 3 and 4, so at bound 3 it is left out whole.
        QTest::newRow("before a pair it would split") << "ab&#x1F600;" << 3 << "ab";
        QTest::newRow("just after a pair") << "ab&#x1F600;c" << 4 << QString::fromUcs4(U"ab\U0001F600");
        QTest::newRow("no room") << "<p>abc</p>" << 0 << "";
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        // a plus 4999 pairs is 9999 units; one more pair would need 10001.
        QTest::newRow("before a literal pair it would split") << "<p>a" + emoji.repeated(6000) + "</p>" << 10000
                                                              << "a" + emoji.repeated(4999);
        QTest::newRow("just after a literal pair") << "ab" + emoji + "c" << 4 << "ab" + emoji;
        // After Indic letters the toolkit's finder takes each half of a pair
        // for a character.
        const QString malayalam = QStringLiteral("\u0d32\u0d32");
        // a and the two letters take 3 units, so 4998 pairs bring the total to 9999.
        QTest::newRow("before a pair it would split, after Malayalam letters")
            << "<p>a" + malayalam + emoji.repeated(6000) + "</p>" << 10000 << "a" + malayalam + emoji.repeated(4998);
        QTest::newRow("before a pair it would split, after a Devanagari letter")
            << QStringLiteral("\u0915") + emoji.repeated(6000) << 10000 << QStringLiteral("\u0915") + emoji.repeated(4999);
        // Bound 3 would fall between e and its accent, so e goes as well.
        QTest::newRow("between a letter and its accent") << QString("abe\u0301") << 3 << "ab";
        // Bound 4 would keep e without its two accents, so the text stops after ab.
        QTest::newRow("between a letter and its numbered accent") << "abe&#x301;&#x302;c" << 4 << "ab";
        // Bound 5 holds e with both accents, while the c after them is cut.
        QTest::newRow("after a letter and its accents") << "abe&#x301;&#x302;c" << 5 << QString("abe\u0301\u0302");
        QString many;
        for (int i = 0; i < 1000000; ++i)
            many += QStringLiteral("<b>x</b>&amp;");
        // Each repeat gives x&, two units, so bound 10000 keeps the first 5000 out of a million.
        QTest::newRow("a long page") << many << 10000 << QString("x&").repeated(5000);
    }
    void textIsCutAtTheBound()
    {
        QFETCH(QString, html);
        QFETCH(int, bound);
        QFETCH(QString, text);
        QCOMPARE(plainTextOfPage(html, bound), text);
    }

    // Each Latin-1 entity names its own character. They are kept as names in
    // the order of their code points, so one name put in, left out or moved
    // would shift every one after it.
    void latin1EntitiesNameTheirCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("character");
        // Each name beside the code point it must map to.
        const struct
        {
            const char *name;
            uint character;
        } latin1[] = {
            {"nbsp", 0xa0}, {"iexcl", 0xa1}, {"cent", 0xa2}, {"pound", 0xa3}, {"curren", 0xa4}, {"yen", 0xa5},
            {"brvbar", 0xa6}, {"sect", 0xa7}, {"uml", 0xa8}, {"copy", 0xa9}, {"ordf", 0xaa}, {"laquo", 0xab},
            {"not", 0xac}, {"shy", 0xad}, {"reg", 0xae}, {"macr", 0xaf}, {"deg", 0xb0}, {"plusmn", 0xb1},
            {"sup2", 0xb2}, {"sup3", 0xb3}, {"acute", 0xb4}, {"micro", 0xb5}, {"para", 0xb6}, {"middot", 0xb7},
            {"cedil", 0xb8}, {"sup1", 0xb9}, {"ordm", 0xba}, {"raquo", 0xbb}, {"frac14", 0xbc}, {"frac12", 0xbd},
            {"frac34", 0xbe}, {"iquest", 0xbf}, {"Agrave", 0xc0}, {"Aacute", 0xc1}, {"Acirc", 0xc2}, {"Atilde", 0xc3},
            {"Auml", 0xc4}, {"Aring", 0xc5}, {"AElig", 0xc6}, {"Ccedil", 0xc7}, {"Egrave", 0xc8}, {"Eacute", 0xc9},
            {"Ecirc", 0xca}, {"Euml", 0xcb}, {"Igrave", 0xcc}, {"Iacute", 0xcd}, {"Icirc", 0xce}, {"Iuml", 0xcf},
            {"ETH", 0xd0}, {"Ntilde", 0xd1}, {"Ograve", 0xd2}, {"Oacute", 0xd3}, {"Ocirc", 0xd4}, {"Otilde", 0xd5},
            {"Ouml", 0xd6}, {"times", 0xd7}, {"Oslash", 0xd8}, {"Ugrave", 0xd9}, {"Uacute", 0xda}, {"Ucirc", 0xdb},
            {"Uuml", 0xdc}, {"Yacute", 0xdd}, {"THORN", 0xde}, {"szlig", 0xdf}, {"agrave", 0xe0}, {"aacute", 0xe1},
            {"acirc", 0xe2}, {"atilde", 0xe3}, {"auml", 0xe4}, {"aring", 0xe5}, {"aelig", 0xe6}, {"ccedil", 0xe7},
            {"egrave", 0xe8}, {"eacute", 0xe9}, {"ecirc", 0xea}, {"euml", 0xeb}, {"igrave", 0xec}, {"iacute", 0xed},
            {"icirc", 0xee}, {"iuml", 0xef}, {"eth", 0xf0}, {"ntilde", 0xf1}, {"ograve", 0xf2}, {"oacute", 0xf3},
            {"ocirc", 0xf4}, {"otilde", 0xf5}, {"ouml", 0xf6}, {"divide", 0xf7}, {"oslash", 0xf8}, {"ugrave", 0xf9},
            {"uacute", 0xfa}, {"ucirc", 0xfb}, {"uuml", 0xfc}, {"yacute", 0xfd}, {"thorn", 0xfe}, {"yuml", 0xff},
        };
        for (const auto &entity : latin1)
            QTest::newRow(entity.name) << QString::fromLatin1(entity.name) << entity.character;
    }
    void latin1EntitiesNameTheirCharacters()
    {
        QFETCH(QString, name);
        QFETCH(uint, character);
        // `entityNamed` takes the name as a Latin-1 C string; its result is compared as an
        // unsigned code point.
        QCOMPARE(uint(entityNamed(name.toLatin1().constData())), character);
    }
};

QTEST_GUILESS_MAIN(TestMarkupText)
#include "tst_markuptext.moc"
