// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

using namespace Qt::StringLiterals;

// The handwritten files in the styles of other programs double as the fuzzer's seed corpus.
static const QString samples = QStringLiteral(PULVARIS_SOURCE_DIR "/tests/fuzz/corpus/rtf/");

// qFatal ends the run when a sample is missing, since the rows built from it would otherwise
// compare against empty input.
static QByteArray sample(const QString &name)
{
    QFile file(samples + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(file.fileName()));
    return file.readAll();
}

// A default font that no file names, so that text without a face of its own shows as such.
static QFont testDefaultFont()
{
    return QFont(QStringLiteral("Fallback Sans"), 9);
}

// One string per block in document order; a document always has at least one block, so an empty
// one gives {""}.
static QStringList paragraphs(const QTextDocument &document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

// The format as the text shows it, with what it leaves open taken from the default font.
static QString describe(const QTextCharFormat &format, const QFont &defaultFont)
{
    // resolve fills in only what the format leaves unset, so a format without a family shows the
    // default font's family.
    const QFont font = format.font().resolve(defaultFont);
    QString d = font.families().value(0, font.family()) + ' ' + QString::number(font.pointSizeF());
    if (font.bold())
        d += " b";
    if (font.italic())
        d += " i";
    if (format.fontUnderline())
        d += " u";
    // A colour is listed only when a foreground brush is set, so automatic and missing colours
    // both show nothing.
    if (format.foreground().style() != Qt::NoBrush)
        d += ' ' + format.foreground().color().name();
    return d;
}

// Every stretch of text with its format, and each paragraph mark with the block's format.
static QStringList spans(const QTextDocument &document)
{
    QStringList out;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            out << it.fragment().text() + " {" + describe(it.fragment().charFormat(), defaultFont) +
                       '}';
        // The block's char format is the paragraph mark's format, listed with ¶ so that formats of
        // empty and final paragraphs are compared too.
        out << "¶ {" + describe(block.charFormat(), defaultFont) + '}';
    }
    return out;
}

static void makeDocument(QTextDocument &document, const QStringList &texts)
{
    // Set before inserting, so the writer's font table names "Fallback Sans", as
    // writesWhatWordProcessorsRead checks.
    document.setDefaultFont(testDefaultFont());
    QTextCursor cursor(&document);
    // The first text goes into the document's initial block; each later one starts a new block.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(texts[i]);
    }
}

static QTextCharFormat charFormat(const QString &family, double points, bool bold, bool italic,
                                  bool underline, const QColor &color = QColor())
{
    QTextCharFormat f;
    // An empty family or a size of zero or less stays unset and comes from the default font;
    // weight, italic and underline are set even when off.
    if (!family.isEmpty())
        f.setFontFamilies({family});
    if (points > 0)
        f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    // An invalid QColor, the default argument, leaves the foreground unset.
    if (color.isValid())
        f.setForeground(color);
    return f;
}

class TestRtf : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsText_data();
    void roundTripKeepsText();
    void roundTripKeepsFormatting();
    void writesWhatWordProcessorsRead_data();
    void writesWhatWordProcessorsRead();
    void readsOtherProgramsFiles_data();
    void readsOtherProgramsFiles();
    void unsupportedCodePageReadsAs1252();
    void readsCharacterFormatting_data();
    void readsCharacterFormatting();
    void manyFontFaces();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
    void nestingLimit();
    void readingReplacesContentOnly();
};

void TestRtf::roundTripKeepsText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Croatian") << QStringList{"čćđšž ČĆĐŠŽ", "Đurđevdan, šešir, žaba"};
    QTest::newRow("German") << QStringList{"Äpfel, Öl, Übermaß", "äöüß"};
    // Text that looks like RTF control words, groups and separators must come back as plain text.
    QTest::newRow("RTF specials") << QStringList{"{braces} \\back\\slash\\ and; semicolon",
                                                 "a\ttab", "two\u2028lines", "\\par \\u269?"};
    QTest::newRow("above 32767 and beyond the BMP")
        << QStringList{u"가나다 ﬁ \uffe5 😀 𝄞 \U0010fffd"_s};
    QTest::newRow("non-breaking and soft hyphen") << QStringList{u"a\u00a0b\u00adc"_s};
    // Leading, middle and trailing empty paragraphs must all survive, although a final \par in a
    // read file opens no new paragraph.
    QTest::newRow("empty paragraphs") << QStringList{"", "a", "", ""};
    // A QTextDocument always keeps one block, so the empty document reads back as one empty
    // paragraph.
    QTest::newRow("empty document") << QStringList{""};
}

void TestRtf::roundTripKeepsText()
{
    QFETCH(QStringList, texts);
    QTextDocument original;
    makeDocument(original, texts);
    const QByteArray rtf = rtf::writeRtf(original);
    QTextDocument read;
    QString error;
    QVERIFY2(rtf::readRtf(rtf, read, &error), qPrintable(error));
    // Compared per paragraph, so a lost or extra paragraph break fails as surely as a changed
    // character.
    QCOMPARE(paragraphs(read), texts);
}

void TestRtf::roundTripKeepsFormatting()
{
    QTextDocument original;
    original.setDefaultFont(testDefaultFont());
    QTextCursor cursor(&original);
    cursor.insertText("Kuća prva: ", charFormat("DejaVu Serif", 14, true, false, false));
    cursor.insertText("Puk", charFormat("", 0, false, true, true, QColor(200, 0, 0)));
    // A family with a semicolon, braces and non-ASCII letters must survive the font table; 10.5
    // points needs the half-point unit.
    cursor.insertText(" čćđšž", charFormat("Čudna; {Font}", 10.5, false, false, false));
    // insertBlock's char format becomes the paragraph mark's format, so a mark with its own size
    // round-trips too.
    cursor.insertBlock(QTextBlockFormat(), charFormat("", 20, false, false, false));
    cursor.insertText("ÄÖÜß", charFormat("DejaVu Sans Mono", 9, true, true, true, "#123456"));
    // This leaves a last, empty paragraph whose mark alone carries bold 20-point serif.
    cursor.insertBlock(QTextBlockFormat(), charFormat("DejaVu Serif", 20, true, false, false));

    QTextDocument read;
    read.setDefaultFont(testDefaultFont());
    QVERIFY(rtf::readRtf(rtf::writeRtf(original), read));
    // Every run and paragraph mark is compared as describe shows it, with both documents read
    // against the same default font.
    QCOMPARE(spans(read), spans(original));
}

// What other programs rely on: 7-bit output, the usual header, \uN with a fallback, and
// RTF's own characters escaped.
void TestRtf::writesWhatWordProcessorsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("č") << "č" << QByteArray("\\u269\\'3f");
    QTest::newRow("Ž") << "Ž" << QByteArray("\\u381\\'3f");
    QTest::newRow("ß") << "ß" << QByteArray("\\u223\\'3f");
    QTest::newRow("above 32767 goes negative") << "가" << QByteArray("\\u-21504\\'3f");
    // 😀 is U+1F600, written as the surrogates D83D and DE00: 55357 - 65536 = -10179 and 56832 -
    // 65536 = -8704.
    QTest::newRow("outside the BMP as surrogates")
        << "😀" << QByteArray("\\u-10179\\'3f\\u-8704\\'3f");
    QTest::newRow("braces and backslash") << "{a}\\" << QByteArray("\\{a\\}\\\\");
    QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
    QTest::newRow("line break") << "a\u2028b" << QByteArray("a\\line b");
}

void TestRtf::writesWhatWordProcessorsRead()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QTextDocument document;
    makeDocument(document, {text});
    const QByteArray rtf = rtf::writeRtf(document);
    QVERIFY2(rtf.contains(written), rtf.constData());
    // The header names code page 1252 and font 0 as default; the font table names the document's
    // default font, and an empty colour table is written even with no colours in use.
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    QVERIFY(rtf.contains("\\uc1"));
    QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Fallback Sans;}}"));
    QVERIFY(rtf.contains("{\\colortbl;}"));
    // Any byte outside 1 to 126 fails, whether char is signed or not, so non-ASCII bytes, NUL and
    // DEL are all excluded.
    QVERIFY(std::all_of(rtf.begin(), rtf.end(), [](char c) { return c > 0 && c < 0x7f; }));
}

void TestRtf::readsOtherProgramsFiles_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("texts");
    // Hand-written files in the styles of other programs, each with the paragraphs expected from
    // it.
    QTest::newRow("LibreOffice") << sample("libreoffice.rtf")
                                 << QStringList{"Kuća prva: Puk", "Dobitak – čđž, Mađari i crveno",
                                                ""};
    QTest::newRow("Word") << sample("word.rtf")
                          << QStringList{"Kuća druga", "“Novac”— šansa\tpoveznica"};
    QTest::newRow("WordPad") << sample("wordpad.rtf") << QStringList{"čćđšž ČĆĐŠŽ", "Kuća treća"};
    QTest::newRow("TextEdit") << sample("textedit.rtf")
                              << QStringList{"Grüße aus München äö", "Zweite čć Zeile", "",
                                             "Rot und fett"};
    QTest::newRow("AbiWord") << sample("abiword.rtf") << QStringList{"Kuća treća", "Slika: plavo"};

    // \'hh bytes are decoded through the code page that \ansicpg names.
    QTest::newRow("\\ansicpg1250 bytes")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0 "
                      "Ku\\'e6a \\'e8i\\'9a\\'e6enje \\'8e\\'f0\\par}")
        << QStringList{"Kuća čišćenje Žđ"};
    // Raw bytes above 127 in the text are decoded through the same code page.
    QTest::newRow("8-bit text in the code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 Ku\xe6"
                                                               "a}")
                                                 << QStringList{"Kuća"};
    // The font's \fcharset overrides the file's code page: the same \'e8 reads as è under font 0
    // and as č under font 1.
    QTest::newRow("\\fcharset238 font in a 1252 file")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                      "{\\f1\\fswiss\\fcharset238 Arial CE;}}\\f0 \\'e8 \\f1 \\'e8\\par}")
        << QStringList{"è č"};
    // Each font's charset picks its own code page, a double-byte one turning \'82\'a0 into one
    // character; on font 7, \cpg takes precedence over \fcharset0.
    QTest::newRow("other font charsets")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset161 G;}{\\f2\\fcharset162 T;}"
                      "{\\f3\\fcharset186 B;}{\\f4\\fcharset204 C;}{\\f5\\fcharset222 Th;}"
                      "{\\f6\\fcharset128 J;}{\\f7\\fcharset0\\cpg1250 P;}}"
                      "\\f1\\'e1\\f2\\'fe\\f3\\'e8\\f4\\'c0\\f5\\'a1\\f6\\'82\\'a0\\f7\\'9a}")
        << QStringList{"αşčАกあš"};
    QTest::newRow("\\u with \\'hh fallback, \\uc1")
        << QByteArray("{\\rtf1\\ansi\\uc1 \\u269\\'e8\\u273\\'f0 \\u-10179\\'3f\\u-8704\\'3f!}")
        << QStringList{"čđ 😀!"};
    QTest::newRow("\\uc0") << QByteArray("{\\rtf1\\ansi\\uc0 \\u269\\u382 x\\'e8}")
                           << QStringList{"čžxè"};
    QTest::newRow("\\uc2 skips a double-byte fallback")
        << QByteArray("{\\rtf1\\ansi\\uc2\\u26085\\'93\\'fa ok}") << QStringList{"日 ok"};
    // With the default of one fallback unit, the control word \emdash is that unit and is skipped,
    // leaving x.
    QTest::newRow("fallback skipping counts a control word")
        << QByteArray("{\\rtf1\\u8212\\emdash x}") << QStringList{"—x"};
    QTest::newRow("fallback skipping stops at a group")
        << QByteArray("{\\rtf1\\uc3\\u269{a}b}") << QStringList{"čab"};
    QTest::newRow("\\uc is kept per group")
        << QByteArray("{\\rtf1{\\uc2 \\u269 ab}\\u382 cd}") << QStringList{"čžd"};
    QTest::newRow("\\upr reads its \\ud part")
        << QByteArray("{\\rtf1{\\upr{Kuca}{\\*\\ud{Ku\\u263?a}}}\\par}") << QStringList{"Kuća"};
    // Picture data is skipped; \bin5 takes exactly five raw bytes, "}}{{\", as data, so braces
    // among them are not counted and the next brace closes the picture group.
    QTest::newRow("picture groups")
        << QByteArray("{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 89504e470d0a}}"
                      "{\\nonshppict{\\pict\\wmetafile8 0100}}b{\\pict\\bin5 }}{{\\}c\\par}")
        << QStringList{"abc"};
    // \bin outside a picture likewise takes its three bytes, "{\}", as data.
    QTest::newRow("\\bin outside a picture")
        << QByteArray("{\\rtf1 a\\bin3 {\\}b}") << QStringList{"ab"};
    // A field's instruction is dropped and its result kept as text.
    QTest::newRow("fields give their result")
        << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"https://example.org\"}"
                      "{\\fldrslt here}}, page {\\field{\\fldinst PAGE}{\\fldrslt 3}}\\par}")
        << QStringList{"see here, page 3"};
    // Header, footer, footnote and annotation groups leave no text.
    QTest::newRow("headers, footers, footnotes, annotations")
        << QByteArray("{\\rtf1{\\header top}{\\footerl bottom}body{\\footnote note}"
                      "{\\*\\annotation remark}\\par}")
        << QStringList{"body"};
    // \* destinations are skipped whole; unknown control words, however long, are dropped together
    // with their delimiting space.
    QTest::newRow("unknown destinations and words")
        << QByteArray("{\\rtf1{\\*\\foo bar}\\zzz12 baz \\qwertyuiopasdfghjklzxcvbnmqwertyuiop x}")
        << QStringList{"baz x"};
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 a\\tab b\\line c\\~d\\-e\\_f\\emdash\\endash\\bullet"
                      "\\lquote\\rquote\\ldblquote\\rdblquote\\par}")
        << QStringList{u"a\tb\u2028c\u00a0d\u00ade\u2011f—–•‘’“”"_s};
    QTest::newRow("escaped characters")
        << QByteArray("{\\rtf1 \\{x\\} \\\\ y;\\par}") << QStringList{"{x} \\ y;"};
    // Raw CR and LF are ignored, but a backslash before a line end acts as \par.
    QTest::newRow("line ends are not text, \\ before one is \\par")
        << QByteArray("{\\rtf1 a\r\nb\\\nc\\\r\nd}") << QStringList{"ab", "c", "d"};
    // Hidden text is dropped together with its paragraph mark, so a and b join.
    QTest::newRow("hidden text and paragraph marks")
        << QByteArray("{\\rtf1 a{\\v hidden\\par}b\\par}") << QStringList{"ab"};
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 a\\par\\par b}")
                                << QStringList{"a", "", "b"};
    // A final \par ends the last paragraph without opening an empty one after it.
    QTest::newRow("final \\par ends the last paragraph")
        << QByteArray("{\\rtf1 a\\par}") << QStringList{"a"};
    QTest::newRow("{\\par} as AbiWord writes it")
        << QByteArray("{\\rtf1{a}{\\par}{b}{\\par}}") << QStringList{"a", "b"};
    QTest::newRow("empty") << QByteArray("{\\rtf1}") << QStringList{""};
    // \page and \sect end paragraphs without adding empty ones, \cell becomes a tab and \row ends
    // the row's paragraph.
    QTest::newRow("sections, pages and table rows")
        << QByteArray("{\\rtf1 a\\page b\\par\\sect\\trowd\\cellx1000\\cellx2000 c\\cell d\\cell"
                      "\\row e\\par}")
        << QStringList{"a", "b", "c\td\t", "e"};
    // Per the expected result, U+FFFC, U+FDD0 (-560 + 65536 = 64976), NUL, LF and the byte \'0a
    // are dropped, while U+2029 (8233) starts a new paragraph.
    QTest::newRow("characters a document reserves")
        << QByteArray("{\\rtf1 a\\u65532?b\\u8233?c\\u-560?d\\u0?\\u10?e\\'0af}")
        << QStringList{"ab", "cdef"};
    // A surrogate without its partner becomes U+FFFD.
    QTest::newRow("lone surrogates")
        << QByteArray("{\\rtf1 \\u-10179?x\\u-8704?}") << QStringList{u"\ufffdx\ufffd"_s};
    // 128512 is U+1F600, above 65535, read as one whole code point.
    QTest::newRow("whole code points in \\u")
        << QByteArray("{\\rtf1 \\u128512?}") << QStringList{"😀"};
    QTest::newRow("parameters beyond range")
        << QByteArray("{\\rtf1\\fs99999999999999 a\\u99999999999?\\f-99999999999 b"
                      "\\cf2147483648 c\\'zz\\'4}")
        << QStringList{u"a\ufffdbczz"_s};
    // Only the outermost brace may be missing; unclosed inner groups are refused as cut off, as
    // refusesWhatCannotBeRead checks.
    QTest::newRow("missing final brace") << QByteArray("{\\rtf1 a\\par b") << QStringList{"a", "b"};
    // Everything after the outer group closes is ignored, stray braces and whole groups included.
    QTest::newRow("text after the end")
        << QByteArray("{\\rtf1 a}garbage}}{\\b x}") << QStringList{"a"};
    // A UTF-8 byte order mark and line ends may come before the opening brace.
    QTest::newRow("byte order mark and blank line before")
        << QByteArray("\xef\xbb\xbf\r\n{\\rtf1 a}") << QStringList{"a"};
    QTest::newRow("\\rtf without a version") << QByteArray("{\\rtf a}") << QStringList{"a"};
}

void TestRtf::readsOtherProgramsFiles()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, texts);
    QTextDocument document;
    QString error;
    QVERIFY2(rtf::readRtf(rtf, document, &error), qPrintable(error));
    QCOMPARE(paragraphs(document), texts);
    // A successful read leaves the error string empty.
    QVERIFY(error.isEmpty());
}

// EBCDIC and the like are no code pages of RTF writers: warned about once, read as 1252.
void TestRtf::unsupportedCodePageReadsAs1252()
{
    QTextDocument document;
    // ignoreMessage also requires the warning to appear, so the test fails if it is not given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("code page 37 is not supported"));
    // \cpg500 on font 1 is unsupported too, so both \'e8 and \'e9 are read as 1252.
    QVERIFY(rtf::readRtf("{\\rtf1\\ansi\\ansicpg37 \\'e8{\\fonttbl{\\f1\\cpg500 X;}}\\f1\\'e9}",
                         document));
    QCOMPARE(document.toPlainText(), "èé");
}

void TestRtf::readsCharacterFormatting_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("spans");
    QTest::newRow("bold, italic, underline on and off")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 a\\b b\\b0 c\\i d\\i0\\ul e\\ul0 f"
                      "\\uldb g\\ulnone h\\b1\\ulw i\\b0\\ul0\\ab\\ulc2 j}")
        << QStringList{"a {Arial 12}",     "b {Arial 12 b}", "c {Arial 12}",   "d {Arial 12 i}",
                       "e {Arial 12 u}",   "f {Arial 12}",   "g {Arial 12 u}", "h {Arial 12}",
                       "i {Arial 12 b u}", "j {Arial 12}",   "¶ {Arial 12}"};
    // \fs32 is 16 points; the group adds italic and its end restores the outer state; \plain
    // returns to font 1, which \deff1 names, at 12 points, and the paragraph mark takes that
    // state.
    QTest::newRow("groups restore, \\plain resets to the default font")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                      "\\f0\\fs32\\b x{\\i y}z\\plain w}")
        << QStringList{"x {Arial 16 b}", "y {Arial 16 b i}", "z {Arial 16 b}", "w {Courier New 12}",
                       "¶ {Courier New 12}"};
    // \cf0 is automatic and \cf9 names no entry; both leave the foreground unset, so d and e merge
    // into one fragment.
    QTest::newRow("colour table, automatic and missing entries")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
                      "a\\cf1 b\\cf2 c\\cf0 d\\cf9 e}")
        << QStringList{"a {Fallback Sans 12}", "b {Fallback Sans 12 #ff0000}",
                       "c {Fallback Sans 12 #008000}", "de {Fallback Sans 12}",
                       "¶ {Fallback Sans 12}"};
    // \fs counts half points, so 21 gives 10.5; the \fs40 just before \par gives the paragraph
    // mark 20 points with no text in that size.
    QTest::newRow("half points, and the paragraph mark's own size")
        << QByteArray("{\\rtf1\\fs21 a\\fs40\\par}")
        << QStringList{"a {Fallback Sans 10.5}", "¶ {Fallback Sans 20}"};
    // The face name's bytes are decoded through its own \fcharset238; entries may lack braces of
    // their own, and the \falt alternative is no part of the name.
    QTest::newRow("face names in their charset, ungrouped table, \\falt skipped")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fcharset238 \\'8ale\\'e8 Sans{\\*\\falt Other};"
                      "\\f1\\fnil Menlo-Regular;}\\f1 a\\f0 b}")
        << QStringList{"a {Menlo-Regular 12}", "b {Šleč Sans 12}", "¶ {Šleč Sans 12}"};
    // The charset may come before the font number, a {\b} group inside an entry is skipped, and an
    // entry without a semicolon still counts.
    QTest::newRow("font entries written loosely")
        << QByteArray("{\\rtf1{\\fonttbl{\\fcharset238\\f0{\\b}\\'8a A;}{\\f1 B}}\\f0 \\'8a\\f1 x}")
        << QStringList{"Š {Š A 12}", "x {B 12}", "¶ {B 12}"};
    // For text after them, a later font table renames font 0 and a later empty colour table
    // removes colour 1.
    QTest::newRow("tables given again after text")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red255\\green0\\blue0;}\\cf1 x"
                      "{\\fonttbl{\\f0 B;}}{\\colortbl;}\\cf1 y}")
        << QStringList{"x {A 12 #ff0000}", "y {B 12}", "¶ {B 12}"};
    // Found by fuzzing: the outer group turns into a font table that renames font 0.
    QTest::newRow("fuzz: font renamed after its text")
        << QByteArray("{\\rtf{\\fonttbl{\\f n}}\x8a\\fonttbl\\f;")
        << QStringList{"Š {n 12}", "¶ {Fallback Sans 12}"};
    // Formatting set inside the result group carries over to the text.
    QTest::newRow("a field result keeps its format")
        << QByteArray("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}{\\field{\\*\\fldinst "
                      "HYPERLINK x}{\\fldrslt{\\ul\\cf1 link}}}}")
        << QStringList{"link {Fallback Sans 12 u #0000ff}", "¶ {Fallback Sans 12}"};
}

void TestRtf::readsCharacterFormatting()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, spans);
    QTextDocument document;
    document.setDefaultFont(testDefaultFont());
    QVERIFY(rtf::readRtf(rtf, document));
    // Qualified with :: because the local QStringList named spans hides the function.
    QCOMPARE(::spans(document), spans);
}

// Each face the text uses makes QTextDocument slower to find a format, so a file that uses
// thousands would take minutes: faces beyond the first 64 keep the default font.
void TestRtf::manyFontFaces()
{
    // 70 faces, f0 to f69, named "Face 0" to "Face 69", then f70 repeats the name "Face 0".
    QByteArray input = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < 70; ++i)
        input += "{\\f" + QByteArray::number(i) + " Face " + QByteArray::number(i) + ";}";
    input += "{\\f70 Face 0;}}";
    // One paragraph per font, each contributing a text entry and a ¶ entry, which puts paragraph
    // i's text at index 2 * i.
    for (int i = 0; i <= 70; ++i)
        input += "\\f" + QByteArray::number(i) + " x\\par";
    input += '}';
    QTextDocument document;
    document.setDefaultFont(testDefaultFont());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more than 64 font faces"));
    QVERIFY(rtf::readRtf(input, document));
    const QStringList got = spans(document);
    QCOMPARE(got.at(0), "x {Face 0 12}");
    // f63 is the 64th face and keeps its name; f64, the 65th, falls back to the default font.
    QCOMPARE(got.at(2 * 63), "x {Face 63 12}");
    QCOMPARE(got.at(2 * 64), "x {Fallback Sans 12}");
    QCOMPARE(got.at(2 * 70), "x {Face 0 12}"); // another number for a face in use
}

void TestRtf::refusesWhatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("because");
    // Refusal goes by the start of the input: the HTML row is refused although it contains a
    // complete RTF group.
    QTest::newRow("plain text") << QByteArray("Kuća prva\nPuk\n") << "not an RTF file";
    QTest::newRow("HTML") << QByteArray("<!DOCTYPE html>\n<html><body><p>{\\rtf1 a}</p></body>"
                                        "</html>\n")
                          << "not an RTF file";
    QTest::newRow("empty") << QByteArray() << "not an RTF file";
    // Input cut off before "\rtf" is complete counts as not RTF; cut off after the header, it
    // counts as cut off.
    QTest::newRow("cut off in the header") << QByteArray("{\\rt") << "not an RTF file";
    QTest::newRow("cut off in the font table")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}") << "cut off";
    QTest::newRow("cut off in a formatted group")
        << QByteArray("{\\rtf1 a{\\b b{\\i c") << "cut off";
    // \bin100 asks for more bytes than remain, so the closing braces are taken as data and the
    // input ends inside the picture.
    QTest::newRow("cut off in binary picture data")
        << QByteArray("{\\rtf1 a{\\pict\\bin100 }}}}") << "cut off";
    // 300 braces inside the outer group make 301 levels.
    QTest::newRow("nested too deep")
        << QByteArray("{\\rtf1 " + QByteArray(300, '{') + "a" + QByteArray(300, '}') + "}")
        << "deeper than 256";
}

// A refusal leaves the document as it was, formats and all.
void TestRtf::refusesWhatCannotBeRead()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, because);
    QTextDocument document;
    makeDocument(document, {"Kuća prva", "Puk"});
    // This adds a formatted run, so the HTML comparison catches a lost format as well as lost
    // text.
    QTextCursor(&document).insertText("ostaje ", charFormat("DejaVu Serif", 13, true, true, true));
    const QString before = document.toHtml();
    QString error;
    // Each refusal logs a warning starting "RTF refused: ", which ignoreMessage also requires.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^RTF refused: "));
    QVERIFY(!rtf::readRtf(input, document, &error));
    QVERIFY2(error.contains(because), qPrintable(error));
    QCOMPARE(document.toHtml(), before);
    // makeDocument left the document modified, and a refusal must leave that flag set, unlike a
    // successful read.
    QVERIFY(document.isModified());
}

void TestRtf::nestingLimit()
{
    const auto nested = [](int depth) {
        // The outer group is one level, so depth - 1 more opening braces make depth levels in all,
        // each one closed.
        return "{\\rtf1 " + QByteArray(depth - 1, '{') + "a" + QByteArray(depth, '}');
    };
    QTextDocument document;
    // Exactly the limit is still read.
    QVERIFY(rtf::readRtf(nested(rtf::MaxGroupDepth), document));
    QCOMPARE(document.toPlainText(), "a");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("deeper than"));
    // One level beyond the limit is refused with the depth warning.
    QVERIFY(!rtf::readRtf(nested(rtf::MaxGroupDepth + 1), document));
}

// The viewer sets its default font once; reading a file keeps it, starts a fresh undo history
// and leaves the document unmodified.
void TestRtf::readingReplacesContentOnly()
{
    QTextDocument document;
    makeDocument(document, {"old text", "more"});
    // makeDocument's insertions leave undo steps and the modified flag, so the checks below show
    // that a read clears both.
    QVERIFY(document.isUndoAvailable());
    QVERIFY(document.isModified());
    QVERIFY(rtf::readRtf("{\\rtf1 new}", document));
    QCOMPARE(paragraphs(document), QStringList{"new"});
    // The default font survives the read, although the file names none of its own.
    QCOMPARE(document.defaultFont(), testDefaultFont());
    QVERIFY(!document.isUndoAvailable());
    QVERIFY(!document.isModified());
    // The undo history is cleared but not switched off, so later edits can still be undone.
    QVERIFY(document.isUndoRedoEnabled());
}

QTEST_MAIN(TestRtf)
#include "test_rtf.moc"
