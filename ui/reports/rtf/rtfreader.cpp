// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf.h"
#include "rtfcommon.h"

#include <QColor>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

namespace rtf
{

// Parses RTF bytes into a QTextDocument in two phases. Reader::read walks the input once, keeping
// a stack of Group states that carry character formatting and the current destination, and
// collects paragraphs of runs; Reader::fill then writes those paragraphs into the document.
// Control words are found by binary search in a sorted table and acted on in word(); 8-bit text
// and \'hh escapes gather in a pending buffer and are decoded with the code page of the current
// font, or else the document's. Font and colour tables fill m_fonts and m_colors as their entries
// end, and shown() resolves each run's props against them when its text arrives. readRtf runs both
// phases and touches the document only when read() succeeds.
Q_LOGGING_CATEGORY(lcRtf, "pulvaris.rtf")

namespace
{

// Where the text of a group goes.
enum class Dest : std::uint8_t {
    Text,       // the document
    FontTable,  // font names
    ColorTable, // nothing but the ';' that end entries
    Skip,       // an ignored destination: only braces and \bin matter
    Upr,        // \upr: its ANSI child is skipped, its \ud child read
    UprChild,   // a child of \upr before its first control word
};

// Character formatting as the groups carry it. Runs keep it resolved against the tables (see
// Reader::shown), so that stretches that look alike are one run and one format.
struct Props {
    int font = -1;  // font number, -1 for \deff; resolved: index of the face, -1 for none
    int color = -1; // colour table index, -1 for automatic; resolved: 0xRRGGBB or -1
    // Half-points as \fs gives them, so 24 is 12 pt; word() clamps \fs to 2..3276 and format()
    // halves the value.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Set by \v. accepting() drops text while it is on, and shown() clears it because format() has
    // no use for it.
    bool hidden = false;
    // Compares all seven fields; run merging, the shown() cache and the m_formats key all rely on
    // it.
    bool operator==(const Props &) const = default;
};

// Hashes the same seven fields operator== compares, so equal Props always hash alike, as
// QHash<Props, ...> requires.
size_t qHash(const Props &p, size_t seed = 0)
{
    return qHashMulti(seed, p.font, p.color, p.halfPoints, p.bold, p.italic, p.underline, p.hidden);
}

// Faces in use beyond this many keep the document's default font. QTextDocument finds equal
// formats through a hash that counts a format's faces but does not look at their names, so
// every distinct face makes each further insertion slower; files use a handful.
constexpr int MaxFamilies = 64;

struct Group {
    Props props;
    Dest dest = Dest::Text;
    Dest uprOuter = Dest::Text; // where the \ud text of an \upr group goes
    int uc = 1;                 // characters to skip after \uN
    bool starred = false;       // after \*: the next control word opens an ignorable destination
};

// A stretch of text with one resolved format. appendToSink starts a new run only when the shown
// props differ from those of the last run.
struct Run {
    Props props;
    QString text;
};

struct Paragraph {
    std::vector<Run> runs;
    Props mark; // the paragraph mark's format
};

struct Font {
    QString name;
    int codePage = 0; // 0: the document's
};

struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool set = false; // an entry with no component is "automatic"
};

enum class Word : std::uint8_t {
    Ansi,
    AnsiCpg,
    Bold,
    Break, // ends a paragraph that has text: \sect, \page, \row
    Cf,
    Char,
    ColorTable,
    Cpg,
    Deff,
    Font,
    FontCharset,
    FontSize,
    FontTable,
    Italic,
    Line,
    Mac,
    Par,
    Pc,
    Pca,
    Plain,
    Red,
    Green,
    Blue,
    Skip,
    Tab,
    U,
    Uc,
    Ud,
    Underline,
    UnderlineNone,
    Upr,
    Hidden,
};

// ch is the character that Word::Char inserts; other entries leave it 0.
struct WordEntry {
    std::string_view name;
    Word word;
    char16_t ch = 0;
};

// Sorted by name. Destinations that carry no text of the document are skipped whole.
constexpr WordEntry words[] = {
    {"annotation", Word::Skip},
    {"ansi", Word::Ansi},
    {"ansicpg", Word::AnsiCpg},
    {"atnauthor", Word::Skip},
    {"atndate", Word::Skip},
    {"atnicn", Word::Skip},
    {"atnid", Word::Skip},
    {"atnparent", Word::Skip},
    {"atnref", Word::Skip},
    {"atntime", Word::Skip},
    {"atrfend", Word::Skip},
    {"atrfstart", Word::Skip},
    {"author", Word::Skip},
    {"b", Word::Bold},
    {"bkmkend", Word::Skip},
    {"bkmkstart", Word::Skip},
    {"blue", Word::Blue},
    {"bullet", Word::Char, 0x2022},
    {"buptim", Word::Skip},
    {"category", Word::Skip},
    {"cell", Word::Tab},
    {"cf", Word::Cf},
    {"colorschememapping", Word::Skip},
    {"colortbl", Word::ColorTable},
    {"comment", Word::Skip},
    {"company", Word::Skip},
    {"cpg", Word::Cpg},
    {"creatim", Word::Skip},
    {"datafield", Word::Skip},
    {"datastore", Word::Skip},
    {"deff", Word::Deff},
    {"doccomm", Word::Skip},
    {"docvar", Word::Skip},
    {"emdash", Word::Char, 0x2014},
    {"emspace", Word::Char, 0x2003},
    {"endash", Word::Char, 0x2013},
    {"enspace", Word::Char, 0x2002},
    {"f", Word::Font},
    {"falt", Word::Skip},
    {"fcharset", Word::FontCharset},
    {"ffdeftext", Word::Skip},
    {"ffentrymcr", Word::Skip},
    {"ffexitmcr", Word::Skip},
    {"ffformat", Word::Skip},
    {"ffhelptext", Word::Skip},
    {"ffl", Word::Skip},
    {"ffname", Word::Skip},
    {"ffstattext", Word::Skip},
    {"file", Word::Skip},
    {"filetbl", Word::Skip},
    {"fldinst", Word::Skip},
    {"fname", Word::Skip},
    {"fontemb", Word::Skip},
    {"fontfile", Word::Skip},
    {"fonttbl", Word::FontTable},
    {"footer", Word::Skip},
    {"footerf", Word::Skip},
    {"footerl", Word::Skip},
    {"footerr", Word::Skip},
    {"footnote", Word::Skip},
    {"formfield", Word::Skip},
    {"fs", Word::FontSize},
    {"ftncn", Word::Skip},
    {"ftnsep", Word::Skip},
    {"ftnsepc", Word::Skip},
    {"generator", Word::Skip},
    {"green", Word::Green},
    {"header", Word::Skip},
    {"headerf", Word::Skip},
    {"headerl", Word::Skip},
    {"headerr", Word::Skip},
    {"hlinkbase", Word::Skip},
    {"i", Word::Italic},
    {"info", Word::Skip},
    {"keywords", Word::Skip},
    {"latentstyles", Word::Skip},
    {"ldblquote", Word::Char, 0x201c},
    {"line", Word::Line},
    {"listoverridetable", Word::Skip},
    {"listtable", Word::Skip},
    {"lquote", Word::Char, 0x2018},
    {"ltrmark", Word::Char, 0x200e},
    {"mac", Word::Mac},
    {"manager", Word::Skip},
    {"nestcell", Word::Tab},
    {"nestrow", Word::Break},
    {"nonshppict", Word::Skip},
    {"objclass", Word::Skip},
    {"objdata", Word::Skip},
    {"objname", Word::Skip},
    {"operator", Word::Skip},
    {"page", Word::Break},
    {"panose", Word::Skip},
    {"par", Word::Par},
    {"pc", Word::Pc},
    {"pca", Word::Pca},
    {"pgdsctbl", Word::Skip},
    {"pict", Word::Skip},
    {"plain", Word::Plain},
    {"pn", Word::Skip},
    {"pnseclvl", Word::Skip},
    {"pntxta", Word::Skip},
    {"pntxtb", Word::Skip},
    {"printim", Word::Skip},
    {"private", Word::Skip},
    {"qmspace", Word::Char, 0x2005},
    {"rdblquote", Word::Char, 0x201d},
    {"red", Word::Red},
    {"revtbl", Word::Skip},
    {"revtim", Word::Skip},
    {"row", Word::Break},
    {"rquote", Word::Char, 0x2019},
    {"rsidtbl", Word::Skip},
    {"rtlmark", Word::Char, 0x200f},
    {"rxe", Word::Skip},
    {"sect", Word::Break},
    {"shp", Word::Skip},
    {"shpinst", Word::Skip},
    {"shppict", Word::Skip},
    {"stylesheet", Word::Skip},
    {"subject", Word::Skip},
    {"tab", Word::Tab},
    {"tc", Word::Skip},
    {"template", Word::Skip},
    {"themedata", Word::Skip},
    {"title", Word::Skip},
    {"txe", Word::Skip},
    {"u", Word::U},
    {"uc", Word::Uc},
    {"ud", Word::Ud},
    {"ul", Word::Underline},
    {"uld", Word::Underline},
    {"uldash", Word::Underline},
    {"uldashd", Word::Underline},
    {"uldashdd", Word::Underline},
    {"uldb", Word::Underline},
    {"ulhwave", Word::Underline},
    {"ulldash", Word::Underline},
    {"ulnone", Word::UnderlineNone},
    {"ulth", Word::Underline},
    {"ulthd", Word::Underline},
    {"ulthdash", Word::Underline},
    {"ulthdashd", Word::Underline},
    {"ulthdashdd", Word::Underline},
    {"ulthldash", Word::Underline},
    {"ululdbwave", Word::Underline},
    {"ulw", Word::Underline},
    {"ulwave", Word::Underline},
    {"upr", Word::Upr},
    {"userprops", Word::Skip},
    {"v", Word::Hidden},
    {"xe", Word::Skip},
    {"xmlnstbl", Word::Skip},
    {"zwbo", Word::Char, 0x200b},
    {"zwj", Word::Char, 0x200d},
    {"zwnbo", Word::Char, 0x2060},
    {"zwnj", Word::Char, 0x200c},
};

// findWord's lower_bound depends on this order, so an entry added out of place fails the build
// rather than becoming unfindable.
static_assert(std::is_sorted(std::begin(words), std::end(words),
                             [](const WordEntry &a, const WordEntry &b) {
                                 return a.name < b.name;
                             }));

const WordEntry *findWord(std::string_view name)
{
    const auto it =
        std::lower_bound(std::begin(words), std::end(words), name,
                         [](const WordEntry &entry, std::string_view n) { return entry.name < n; });
    return it != std::end(words) && it->name == name ? it : nullptr;
}

// \fcharset to Windows code page; ANSI (0), default (1) and symbol (2) follow \ansicpg.
int codePageOfCharset(int charset)
{
    // Pairs of \fcharset value and code page. A charset not listed gives 0, which callers read as
    // "use the document's code page".
    static constexpr std::pair<int, int> table[] = {
        {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850},
    };
    for (const auto &[set, page] : table) {
        if (set == charset)
            return page;
    }
    return 0;
}

// The converter for a code page that RTF writers use; anything else, such as stateful or
// EBCDIC encodings, is not taken.
QByteArray converterName(int codePage)
{
    // Code pages whose converter names do not follow the numeric patterns below.
    static constexpr std::pair<int, const char *> named[] = {
        {932, "windows-31j"},
        {10000, "macintosh"},
        {10006, "x-mac-greek"},
        {10007, "x-mac-cyrillic"},
        {10029, "x-mac-centraleurroman"},
        {10081, "x-mac-turkish"},
        {28605, "ISO-8859-15"},
        {65001, "UTF-8"},
    };
    for (const auto &[page, name] : named) {
        if (page == codePage)
            return name;
    }
    // These become "IBM" plus the number: 850 gives "IBM850".
    static constexpr int dos[] = {437, 737, 775, 850, 852, 855, 857, 860,
                                  861, 862, 863, 864, 865, 866, 869};
    if (std::find(std::begin(dos), std::end(dos), codePage) != std::end(dos))
        return "IBM" + QByteArray::number(codePage);
    // For example, 1251 gives "windows-1251".
    if (codePage == 874 || codePage == 936 || codePage == 949 || codePage == 950 ||
        (codePage >= 1250 && codePage <= 1258))
        return "windows-" + QByteArray::number(codePage);
    // 28591..28599 map to ISO-8859-1..9: 28595 gives "ISO-8859-5".
    if (codePage >= 28591 && codePage <= 28599)
        return "ISO-8859-" + QByteArray::number(codePage - 28590);
    // An empty name makes decoder() fall back to windows-1252 and warn once.
    return {};
}

// ASCII letters only, so bytes of other encodings never extend a control word's name.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for a non-hex character, which ends a \'hh escape early.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One pass over the input with an explicit group stack: no recursion, state bounded by
// MaxGroupDepth, text bounded by the input's length.
class Reader
{
public:
    // The Reader keeps pointers into bytes, so the array must outlive it. m_limit is the input
    // size, which caps characters plus paragraph ends.
    explicit Reader(const QByteArray &bytes)
        : m_begin(bytes.constData()), m_p(m_begin), m_end(m_begin + bytes.size()),
          m_limit(bytes.size())
    {
    }

    // Must run before fill(). On false, error() holds the first reason.
    bool read();
    const QString &error() const { return m_error; }
    void fill(QTextDocument &document);

private:
    // Never empty while parsing: read() pushes an outer entry first and stops as soon as a '}'
    // leaves only that entry.
    Group &group() { return m_groups.back(); }
    bool accepting() const
    {
        const Group &g = m_groups.back();
        return (g.dest == Dest::Text && !g.props.hidden) || g.dest == Dest::FontTable;
    }
    void fail(const QString &why);
    void openGroup();
    void closeGroup();
    void plainText();
    void controlWord();
    void controlSymbol(char c);
    void word(std::string_view name, bool hasParam, int param);
    void skipBinary(int count);
    void unicode(int value);
    void appendBytes(const char *begin, const char *end);
    void appendChars(QStringView chars);
    void appendToSink(QStringView chars);
    void flush();
    int currentCodePage() const;
    QStringDecoder &decoder(int codePage);
    void endParagraph();
    void commitFont();
    void commitColor();
    Props shown(const Props &props);
    QTextCharFormat format(const Props &props);

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    qsizetype m_limit; // no more characters and paragraphs than input bytes
    // Characters sent to runs plus paragraph ends; text of font names is not counted.
    qsizetype m_produced = 0;
    bool m_failed = false;
    QString m_error;

    std::vector<Group> m_groups;
    Props m_outerProps;   // the document group's format when it closed
    int m_skip = 0;       // fallback characters of the last \uN still to skip
    QByteArray m_pending; // \'hh and 8-bit bytes waiting to be decoded together
    // Set by \ansi, \mac, \pc, \pca or \ansicpg; 1252 until one of them appears.
    int m_codePage = 1252;
    // The font number used wherever props.font is -1.
    int m_deff = 0;
    // Keyed by name so that code pages falling back to the same converter share one decoder.
    // std::map nodes do not move, so the pointers in m_decoderOfPage stay valid as decoders are
    // added.
    std::map<QByteArray, QStringDecoder> m_decoders; // by converter name
    std::map<int, QStringDecoder *> m_decoderOfPage;
    bool m_warnedCodePage = false;

    // Keyed by \fN number; a repeated number overwrites the earlier entry.
    QHash<int, Font> m_fonts;
    int m_fontNumber = -1; // the font table entry being read
    // \fcharset and \cpg of the entry being read; commitFont resets both.
    int m_fontCharset = 0;
    int m_fontCpg = 0;
    QString m_fontName;

    // Entries in table order, one per ';'; \cfN indexes this vector.
    std::vector<Color> m_colors;
    Color m_color;          // the colour table entry being read
    QStringList m_families; // the faces in use, at most MaxFamilies
    // Face name to its index in m_families.
    QHash<QString, int> m_familyIndex;
    bool m_warnedFamilies = false;
    Props m_lastProps; // shown() of the last props asked for, until a table changes
    Props m_lastShown;
    // Cleared by every font, colour or \deff change that could alter what shown() returns.
    bool m_lastValid = false;

    std::vector<Paragraph> m_paragraphs;
    Paragraph m_current;
    // One QTextCharFormat per shown Props, so each distinct look is built once and reused.
    QHash<Props, QTextCharFormat> m_formats;
};

// Keeps only the first reason. The main loop checks m_failed after each token, so parsing stops
// right after a failure.
void Reader::fail(const QString &why)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error = why;
}

bool Reader::read()
{
    // A UTF-8 byte order mark or blank lines before the document are forgiven.
    if (m_end - m_p >= 3 && std::memcmp(m_p, "\xef\xbb\xbf", 3) == 0)
        m_p += 3;
    // Only the four blank characters are skipped; anything else must be the "{\rtf" checked next.
    while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\r' || *m_p == '\n'))
        ++m_p;
    // The '{' itself is left for the loop below, which opens the document's group with it.
    if (m_end - m_p < 5 || std::memcmp(m_p, "{\\rtf", 5) != 0) {
        fail(QStringLiteral("This is not an RTF file: it does not start with {\\rtf."));
        return false;
    }
    m_groups.reserve(64);
    m_groups.push_back(Group{}); // outside the document's group
    bool closed = false;
    while (m_p < m_end && !m_failed) {
        switch (*m_p) {
        case '{':
            ++m_p;
            openGroup();
            break;
        case '}':
            ++m_p;
            closeGroup();
            // A '}' that brings the stack back to the outer entry ends the document.
            closed = m_groups.size() == 1;
            break;
        case '\\':
            controlWord();
            break;
        // Ordinary bytes, and also control bytes and DEL, which plainText handles one at a time.
        default:
            plainText();
            break;
        }
        if (closed)
            break;
    }
    if (m_failed)
        return false;
    // Decodes bytes still pending at the end, e.g. a trailing \'e9 with no brace after it.
    flush();
    if (!closed) {
        // A missing final brace is common and harmless; a file that ends inside an inner
        // group has been cut off.
        const qsizetype open = qsizetype(m_groups.size()) - 1;
        // "{\rtf1 {\b text" ends with 2 open groups and is refused; "{\rtf1 text" has 1 and is
        // read.
        if (open > 1) {
            fail(QStringLiteral("The RTF file is cut off: it ends inside %1 open groups.")
                     .arg(open));
            return false;
        }
        qCInfo(lcRtf) << "the final '}' is missing; the text up to the end is read";
    } else {
        // NUL bytes count as blank here.
        const bool trailing = std::any_of(m_p, m_end, [](char c) {
            return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0';
        });
        if (trailing)
            qCInfo(lcRtf) << "ignored" << (m_end - m_p) << "bytes after the document's end";
    }
    // A document whose final token was \par adds nothing more; a document with no paragraph at all
    // still gets one empty paragraph.
    if (!m_current.runs.empty() || m_paragraphs.empty()) {
        // The last paragraph has no \par: its mark takes the document's format at the end.
        m_current.mark = shown(closed ? m_outerProps : group().props);
        m_paragraphs.push_back(std::move(m_current));
        m_current = {};
    }
    return true;
}

void Reader::openGroup()
{
    flush();
    m_skip = 0;
    // The count includes the outer entry.
    if (qsizetype(m_groups.size()) > MaxGroupDepth) {
        fail(QStringLiteral("The RTF file nests groups deeper than %1 (at byte %2).")
                 .arg(MaxGroupDepth)
                 .arg(m_p - m_begin));
        return;
    }
    Group g = m_groups.back();
    // A \* governs only the group it appears in, so it must not pass to child groups.
    g.starred = false;
    if (g.dest == Dest::Upr)
        g.dest = Dest::UprChild;
    m_groups.push_back(g);
}

void Reader::closeGroup()
{
    // Flushes before popping so pending bytes decode with the closing group's font and land in its
    // destination.
    flush();
    m_skip = 0;
    if (group().dest == Dest::FontTable && !m_fontName.isEmpty())
        commitFont(); // an entry that lacks its semicolon
    else if (group().dest == Dest::ColorTable && m_color.set)
        commitColor();
    // The document's own group is closing; read() uses its final props for the last paragraph's
    // mark.
    if (m_groups.size() == 2)
        m_outerProps = group().props;
    m_groups.pop_back();
}

// Consumes either a stretch of ordinary bytes, which goes whole to appendBytes, or exactly one
// delimiter byte. In font and colour tables ';' ends the stretch, so each entry can be committed.
void Reader::plainText()
{
    const Dest dest = group().dest;
    const bool table = dest == Dest::FontTable || dest == Dest::ColorTable;
    const char *start = m_p;
    while (m_p < m_end) {
        const auto c = static_cast<unsigned char>(*m_p);
        if (c == '{' || c == '}' || c == '\\' || c < 0x20 || c == 0x7f || (table && c == ';'))
            break;
        ++m_p;
    }
    if (m_p > start) {
        appendBytes(start, m_p);
        return;
    }
    // The stretch was empty, so this byte is a control byte, DEL or a table ';'.
    const char c = *m_p++;
    if (c == '\r' || c == '\n')
        return; // line ends in RTF are not text
    if (dest == Dest::Skip)
        return;
    flush();
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (c == '\t') {
        appendChars(u"\t");
    } else if (c == ';') {
        if (dest == Dest::FontTable)
            commitFont();
        else
            commitColor();
    }
}

void Reader::appendBytes(const char *begin, const char *end)
{
    if (m_skip > 0) {
        const auto n = std::min<qsizetype>(m_skip, end - begin);
        begin += n;
        m_skip -= int(n);
    }
    // Bytes that arrive while text is not accepted still use up the fallback count above.
    if (begin == end || !accepting())
        return;
    // With bytes pending, everything joins them so text keeps its order. Otherwise a leading ASCII
    // prefix goes straight to the sink as Latin-1, and only the rest waits for decoding.
    if (m_pending.isEmpty()) {
        const char *ascii = begin;
        while (ascii < end && static_cast<unsigned char>(*ascii) < 0x80)
            ++ascii;
        if (ascii > begin) {
            appendToSink(QString::fromLatin1(begin, ascii - begin));
            begin = ascii;
        }
    }
    if (begin < end)
        m_pending.append(begin, end - begin);
}

// Parses "\name", an optional "-digits" parameter and one optional space; a non-letter after the
// backslash is a control symbol instead. "\b0 " gives name "b", hasParam true and param 0.
void Reader::controlWord()
{
    ++m_p; // the backslash
    if (m_p == m_end)
        return;
    if (!isLetter(*m_p)) {
        controlSymbol(*m_p++);
        return;
    }
    const char *nameStart = m_p;
    while (m_p < m_end && isLetter(*m_p))
        ++m_p;
    // Cut to 32 letters, longer than any table entry, so an over-long word matches nothing.
    const std::string_view name(nameStart, std::min<qsizetype>(m_p - nameStart, 32));
    bool negative = false;
    // '-' counts as a sign only before a digit; otherwise it stays in the input as text.
    if (m_end - m_p >= 2 && *m_p == '-' && isDigit(m_p[1])) {
        negative = true;
        ++m_p;
    }
    bool hasParam = false;
    qint64 value = 0;
    while (m_p < m_end && isDigit(*m_p)) {
        hasParam = true;
        // Digits stop adding once the value passes INT_MAX but are still consumed, so the qint64
        // cannot overflow.
        if (value <= std::numeric_limits<int>::max())
            value = value * 10 + (*m_p - '0');
        ++m_p;
    }
    if (m_p < m_end && *m_p == ' ')
        ++m_p; // the delimiter belongs to the word
    constexpr qint64 limit = std::numeric_limits<int>::max();
    const int param = int(std::min(value, limit) * (negative ? -1 : 1));
    word(name, hasParam, param);
}

void Reader::controlSymbol(char c)
{
    Group &g = group();
    // Up to two hex digits form one byte, which is decoded later with the font's code page, so
    // adjacent escapes that make up one double-byte character decode together. With fewer than two
    // digits the escape is dropped.
    if (c == '\'') {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_p < m_end && hexValue(*m_p) >= 0) {
            value = value * 16 + hexValue(*m_p++);
            ++digits;
        }
        if (digits < 2 || g.dest == Dest::Skip)
            return;
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (accepting())
            m_pending.append(char(value));
        return;
    }
    // The next control word in this group decides whether the starred group is read.
    if (c == '*') {
        g.starred = true;
        return;
    }
    if (g.dest == Dest::Skip)
        return;
    // Flushes so pending bytes come before the symbol.
    flush();
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    switch (c) {
    case '\\':
        appendChars(u"\\");
        break;
    case '{':
        appendChars(u"{");
        break;
    case '}':
        appendChars(u"}");
        break;
    case '~':
        appendChars(u"\u00a0");
        break;
    case '-':
        appendChars(u"\u00ad");
        break;
    case '_':
        appendChars(u"\u2011");
        break;
    // A backslash followed by a line end ends the paragraph, as \par does.
    case '\r':
    case '\n':
        endParagraph();
        break;
    default:
        break; // \: \| and the like
    }
}

void Reader::word(std::string_view name, bool hasParam, int param)
{
    Group &g = group();
    // \bin is handled ahead of the Skip check because its data must be stepped over even inside
    // skipped groups, or the raw bytes would be parsed as RTF.
    if (name == "bin") {
        flush();
        if (m_skip > 0 && g.dest != Dest::Skip)
            --m_skip;
        skipBinary(hasParam ? param : 0);
        return;
    }
    if (g.dest == Dest::Skip)
        return;
    flush();
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const WordEntry *entry = findWord(name);
    if (g.starred || g.dest == Dest::UprChild) {
        // {\*\ud ...} and {\ud ...} inside \upr hold the Unicode version and are read where
        // the \upr group's text goes; any other starred destination, and the ANSI child of
        // \upr, is skipped.
        g.starred = false;
        if (!entry || entry->word != Word::Ud) {
            g.dest = Dest::Skip;
            return;
        }
        if (g.dest == Dest::UprChild)
            g.dest = g.uprOuter;
        return;
    }
    // Unknown control words are ignored.
    if (!entry)
        return;
    Props &props = g.props;
    // "\b" and "\b1" turn bold on, "\b0" turns it off.
    const bool on = !hasParam || param != 0;
    switch (entry->word) {
    case Word::Ansi:
        m_codePage = 1252;
        break;
    case Word::Mac:
        m_codePage = 10000;
        break;
    case Word::Pc:
        m_codePage = 437;
        break;
    case Word::Pca:
        m_codePage = 850;
        break;
    case Word::AnsiCpg:
        if (param > 0 && param <= 65535)
            m_codePage = param;
        break;
    case Word::Deff:
        // shown() resolves font -1 through m_deff, so its cache is stale.
        m_deff = param;
        m_lastValid = false;
        break;
    case Word::FontTable:
        g.dest = Dest::FontTable;
        // Text read before the first \f of the table is discarded when committed, since it has no
        // font number.
        m_fontNumber = -1;
        m_fontName.clear();
        break;
    case Word::ColorTable:
        g.dest = Dest::ColorTable;
        // A new table replaces the old one; old indexes now point at other colours, hence the
        // cache reset.
        m_colors.clear();
        m_color = {};
        m_lastValid = false;
        break;
    case Word::Skip:
        g.dest = Dest::Skip;
        break;
    case Word::Upr:
        g.uprOuter = g.dest;
        g.dest = Dest::Upr;
        break;
    case Word::Ud:
        break;
    case Word::Font:
        if (g.dest == Dest::FontTable) {
            // A new \fN commits an entry that lacks its ';': in "\f0 Arial\f1 Times;", Arial is
            // committed when \f1 arrives.
            if (m_fontNumber >= 0 && !m_fontName.isEmpty())
                commitFont();
            m_fontNumber = param;
        } else {
            // Outside the table, \f selects a font; without a parameter it selects font 0.
            props.font = param;
        }
        break;
    case Word::FontCharset:
        if (g.dest == Dest::FontTable)
            m_fontCharset = param;
        break;
    case Word::Cpg:
        if (g.dest == Dest::FontTable)
            m_fontCpg = param > 0 && param <= 65535 ? param : 0;
        break;
    case Word::Red:
    case Word::Green:
    case Word::Blue:
        if (g.dest == Dest::ColorTable) {
            const int v = std::clamp(param, 0, 255);
            (entry->word == Word::Red     ? m_color.red
             : entry->word == Word::Green ? m_color.green
                                          : m_color.blue) = v;
            m_color.set = true;
        }
        break;
    case Word::Plain:
        // Also clears hidden and sets the font back to -1, which means the \deff font.
        props = Props{};
        break;
    case Word::FontSize:
        // Without a parameter the size goes back to 24 half-points.
        props.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
        break;
    case Word::Bold:
        props.bold = on;
        break;
    case Word::Italic:
        props.italic = on;
        break;
    case Word::Underline:
        props.underline = on;
        break;
    case Word::UnderlineNone:
        props.underline = false;
        break;
    case Word::Hidden:
        props.hidden = on;
        break;
    case Word::Cf:
        // With a table that starts with ";", entry 0 has no component set, so \cf0 resolves to
        // automatic in shown().
        props.color = std::max(param, 0);
        break;
    case Word::Par:
        endParagraph();
        break;
    case Word::Break:
        // Only a paragraph with text is ended, so \row straight after \par adds no empty
        // paragraph.
        if (!m_current.runs.empty())
            endParagraph();
        break;
    case Word::Line:
        // U+2028 keeps \line inside the same paragraph as a line break.
        appendChars(u"\u2028");
        break;
    case Word::Tab:
        appendChars(u"\t");
        break;
    case Word::Char:
        appendChars(QStringView(&entry->ch, 1));
        break;
    case Word::U:
        unicode(param);
        m_skip = g.uc;
        break;
    case Word::Uc:
        // Clamped to 0..255; without a parameter it returns to 1.
        g.uc = hasParam ? std::clamp(param, 0, 255) : 1;
        break;
    }
}

void Reader::skipBinary(int count)
{
    // Clamped to the bytes left, so a negative count skips nothing and a count too large stops at
    // the end.
    m_p += std::clamp<qsizetype>(count, 0, m_end - m_p);
}

// \uN is a signed 16-bit number; some writers give whole code points, which are taken too.
void Reader::unicode(int value)
{
    qint64 v = value;
    if (v < 0)
        v += 65536;
    if (v < 0 || v > 0x10ffff)
        v = 0xfffd;
    const auto codePoint = char32_t(v);
    // Code points above U+FFFF are stored as a surrogate pair.
    if (QChar::requiresSurrogates(codePoint)) {
        const char16_t pair[2] = {QChar::highSurrogate(codePoint), QChar::lowSurrogate(codePoint)};
        appendChars(QStringView(pair, 2));
    } else {
        const char16_t unit = char16_t(codePoint);
        appendChars(QStringView(&unit, 1));
    }
}

// Drops what the document must not hold and turns U+2029 into a paragraph break.
void Reader::appendChars(QStringView chars)
{
    // Characters that droppedCharacter() flags are cut out; the text between them goes to the sink
    // in pieces.
    if (!accepting())
        return;
    qsizetype from = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char16_t c = chars[i].unicode();
        if (!droppedCharacter(c))
            continue;
        appendToSink(chars.mid(from, i - from));
        from = i + 1;
        if (c == 0x2029)
            endParagraph();
    }
    appendToSink(chars.mid(from));
}

// Font-table text builds the face name and does not count against m_limit; all other text counts
// one per UTF-16 unit.
void Reader::appendToSink(QStringView chars)
{
    if (chars.isEmpty())
        return;
    const Group &g = group();
    if (g.dest == Dest::FontTable) {
        m_fontName.append(chars);
        return;
    }
    m_produced += chars.size();
    if (m_produced > m_limit) {
        fail(QStringLiteral("The RTF reader produced more text than its input holds."));
        return;
    }
    // shown() returns its cache at once when consecutive appends share the same props.
    const Props props = shown(g.props);
    // Equal shown props extend the last run, so stretches that look alike stay one run.
    if (m_current.runs.empty() || !(m_current.runs.back().props == props))
        m_current.runs.push_back(Run{props, {}});
    m_current.runs.back().text.append(chars);
}

// Decodes everything pending at once with the current font's code page. Resetting the state
// afterwards drops an unfinished multibyte sequence rather than carrying it into a batch that may
// use another code page.
void Reader::flush()
{
    if (m_pending.isEmpty())
        return;
    QStringDecoder &dec = decoder(currentCodePage());
    const QString text = dec.decode(m_pending);
    dec.resetState();
    m_pending.clear();
    appendChars(text);
}

// In the font table, the entry's \cpg wins, then its \fcharset, then the document's page.
// Elsewhere the current font, or the \deff font, supplies its page when it has one.
int Reader::currentCodePage() const
{
    const Group &g = m_groups.back();
    if (g.dest == Dest::FontTable) {
        if (m_fontCpg > 0)
            return m_fontCpg;
        const int cp = codePageOfCharset(m_fontCharset);
        return cp > 0 ? cp : m_codePage;
    }
    const auto it = m_fonts.constFind(g.props.font >= 0 ? g.props.font : m_deff);
    return it != m_fonts.cend() && it->codePage > 0 ? it->codePage : m_codePage;
}

// Cached per code page. A page with no converter name, or whose converter Qt rejects, falls back
// to windows-1252.
QStringDecoder &Reader::decoder(int codePage)
{
    auto page = m_decoderOfPage.find(codePage);
    if (page != m_decoderOfPage.end())
        return *page->second;
    QByteArray name = converterName(codePage);
    // A name that already has a decoder is known to be valid and is not tested again.
    if (!name.isEmpty() && !m_decoders.contains(name) &&
        !QStringDecoder(name.constData()).isValid())
        name.clear();
    if (name.isEmpty()) {
        if (!m_warnedCodePage) // once: a file may name thousands
            qCWarning(lcRtf) << "code page" << codePage << "is not supported; read as 1252";
        m_warnedCodePage = true;
        name = "windows-1252";
    }
    auto it = m_decoders.find(name);
    if (it == m_decoders.end())
        it = m_decoders.emplace(name, QStringDecoder(name.constData())).first;
    // Later lookups of this code page skip the name checks.
    m_decoderOfPage.emplace(codePage, &it->second);
    return it->second;
}

// Only the document's own text ends paragraphs. Each end counts one toward m_limit, and the mark
// takes the group's current format.
void Reader::endParagraph()
{
    const Group &g = group();
    if (g.dest != Dest::Text || g.props.hidden)
        return; // a hidden paragraph mark joins its paragraph to the next
    if (++m_produced > m_limit) {
        fail(QStringLiteral("The RTF reader produced more text than its input holds."));
        return;
    }
    m_current.mark = shown(g.props);
    m_paragraphs.push_back(std::move(m_current));
    m_current = {};
}

void Reader::commitFont()
{
    // Without a \f number the collected name is discarded; the reset below happens either way.
    if (m_fontNumber >= 0) {
        Font &font = m_fonts[m_fontNumber];
        font.name = m_fontName.trimmed();
        font.codePage = m_fontCpg > 0 ? m_fontCpg : codePageOfCharset(m_fontCharset);
        // A font already in use may have changed face or code page.
        m_lastValid = false;
    }
    m_fontNumber = -1;
    m_fontCharset = 0;
    m_fontCpg = 0;
    m_fontName.clear();
}

// Pushes even an entry with no component, so indexes match the count of ';':
// "\colortbl;\red255\green0\blue0;" gives entry 0 automatic and entry 1 0xFF0000.
void Reader::commitColor()
{
    m_colors.push_back(m_color);
    m_color = {};
    m_lastValid = false;
}

// The props as they look: the font as the index of its face among the faces in use, or -1 when
// it names none; the colour as 0xRRGGBB, or -1 for automatic. Later changes to the tables
// leave what was read before them as it was.
Props Reader::shown(const Props &props)
{
    // Returns the cached result when the same props are asked for again.
    if (m_lastValid && props == m_lastProps)
        return m_lastShown;
    Props p = props;
    p.hidden = false;
    p.font = -1;
    const auto font = m_fonts.constFind(props.font >= 0 ? props.font : m_deff);
    // A font with no name, or a number not in the table, leaves font at -1, the document's
    // default.
    if (font != m_fonts.cend() && !font->name.isEmpty()) {
        const auto known = m_familyIndex.constFind(font->name);
        if (known != m_familyIndex.cend()) {
            p.font = *known;
        } else if (m_families.size() < MaxFamilies) {
            p.font = int(m_families.size());
            m_families.append(font->name);
            m_familyIndex.insert(font->name, p.font);
        } else if (!m_warnedFamilies) {
            m_warnedFamilies = true;
            qCWarning(lcRtf) << "more than" << MaxFamilies
                             << "font faces in use; the others keep the default font";
        }
    }
    p.color = -1;
    if (props.color >= 0 && size_t(props.color) < m_colors.size() && m_colors[props.color].set) {
        const Color &c = m_colors[props.color];
        // For example, red 255, green 128, blue 0 gives 0xFF8000.
        p.color = c.red << 16 | c.green << 8 | c.blue;
    }
    m_lastProps = props;
    m_lastShown = p;
    m_lastValid = true;
    return p;
}

// Takes props as shown() gives them.
QTextCharFormat Reader::format(const Props &props)
{
    // Cached by shown props, so each distinct look builds one format.
    const auto cached = m_formats.constFind(props);
    if (cached != m_formats.cend())
        return *cached;
    QTextCharFormat f;
    if (props.font >= 0)
        f.setFontFamilies({m_families.at(props.font)});
    // Odd half-points give half sizes: 21 gives 10.5 pt.
    f.setFontPointSize(props.halfPoints / 2.0);
    f.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(props.italic);
    f.setFontUnderline(props.underline);
    if (props.color >= 0)
        f.setForeground(QColor(QRgb(props.color)));
    m_formats.insert(props, f);
    return f;
}

// A surrogate without its partner becomes U+FFFD: QTextDocument would keep it as it is.
void repairSurrogates(QString &text)
{
    // A high surrogate followed by a low one is kept as a pair and skipped over; any other
    // surrogate is replaced.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        text[i] = QChar::ReplacementCharacter;
    }
}

// Undo is switched off while building so no steps are recorded, then restored. clear() leaves one
// empty block, which the first paragraph reuses.
void Reader::fill(QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    bool first = true;
    for (Paragraph &paragraph : m_paragraphs) {
        const QTextCharFormat mark = format(paragraph.mark);
        // Only the first paragraph reuses the existing block; each later one starts a new block
        // whose char format is its mark.
        if (first)
            cursor.setBlockCharFormat(mark);
        else
            cursor.insertBlock(QTextBlockFormat(), mark);
        first = false;
        for (Run &run : paragraph.runs) {
            repairSurrogates(run.text);
            cursor.insertText(run.text, format(run.props));
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    // The freshly loaded document reads as unmodified.
    document.setModified(false);
}

} // namespace

// On failure the document is left untouched and error gets the reason; on success error is
// cleared.
bool readRtf(const QByteArray &bytes, QTextDocument &document, QString *error)
{
    Reader reader(bytes);
    if (!reader.read()) {
        qCWarning(lcRtf).noquote() << "RTF refused:" << reader.error();
        if (error)
            *error = reader.error();
        return false;
    }
    reader.fill(document);
    if (error)
        error->clear();
    return true;
}

} // namespace rtf
