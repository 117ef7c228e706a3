// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf.h"
#include "rtfcommon.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace rtf
{
namespace
{

struct RunStyle {
    int font = 0;        // index in the font table
    int halfPoints = 24; // \fs
    int color = 0;       // index in the colour table; 0 is automatic
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

void appendNumber(QByteArray &out, int n)
{
    char buffer[12];
    char *end = buffer + sizeof buffer;
    char *p = end;
    const bool negative = n < 0;
    unsigned v = negative ? 0u - unsigned(n) : unsigned(n);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative)
        *--p = '-';
    out.append(p, end - p);
}

// Text with RTF's specials escaped and everything beyond ASCII as \uN with a '?' for readers
// that know no Unicode (\uc1), written \'3f as LibreOffice and Word do: some readers take a
// plain '?' and the letter after it for one token. N is a signed 16-bit number, so units above
// 32767 go negative; characters outside the BMP are written as their two surrogates.
void appendText(QByteArray &out, QStringView text, bool fontName = false)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == QChar::LineSeparator) {
            out += "\\line ";
        } else if (fontName && c == u';') {
            out += "\\'3b"; // a plain ';' ends the font table entry
        } else if (droppedCharacter(c)) {
            continue;
        } else if (c < 0x80) {
            out += char(c);
        } else {
            out += "\\u";
            appendNumber(out, int(qint16(c)));
            out += "\\'3f";
        }
    }
}

class Writer
{
public:
    explicit Writer(const QTextDocument &document) : m_document(document)
    {
        m_defaultFont = document.defaultFont();
        fontIndex(familyOf(m_defaultFont)); // \deff0
    }

    QByteArray write();

private:
    static QString familyOf(const QFont &font)
    {
        const QStringList families = font.families();
        return families.isEmpty() ? font.family() : families.first();
    }
    int fontIndex(const QString &family);
    int colorIndex(QRgb rgb);
    const RunStyle &styleOf(const QTextFormat &format, int formatIndex);
    static void appendStyle(QByteArray &out, const RunStyle &style);
    QByteArray header() const;

    const QTextDocument &m_document;
    QFont m_defaultFont;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    QList<QRgb> m_colors; // from index 1
    QHash<QRgb, int> m_colorIndex;
    QHash<int, RunStyle> m_styles; // by the document's format index
};

int Writer::fontIndex(const QString &family)
{
    const auto it = m_fontIndex.constFind(family);
    if (it != m_fontIndex.cend())
        return *it;
    m_fonts.append(family);
    return m_fontIndex[family] = int(m_fonts.size() - 1);
}

int Writer::colorIndex(QRgb rgb)
{
    rgb = qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
    const auto it = m_colorIndex.constFind(rgb);
    if (it != m_colorIndex.cend())
        return *it;
    m_colors.append(rgb);
    return m_colorIndex[rgb] = int(m_colors.size());
}

// The style as the text shows it: what the format leaves open comes from the default font.
const RunStyle &Writer::styleOf(const QTextFormat &format, int formatIndex)
{
    const auto it = m_styles.constFind(formatIndex);
    if (it != m_styles.cend())
        return *it;
    const QTextCharFormat charFormat = format.toCharFormat();
    const QFont font = charFormat.font().resolve(m_defaultFont);
    RunStyle style;
    style.font = fontIndex(familyOf(font));
    double points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 0.75; // at 96 dots an inch
    if (points > 0)
        style.halfPoints = std::clamp(qRound(points * 2), 2, 3276);
    style.bold = font.bold();
    style.italic = font.italic();
    if (charFormat.hasProperty(QTextFormat::TextUnderlineStyle)) {
        const auto underline = charFormat.underlineStyle();
        style.underline = underline != QTextCharFormat::NoUnderline &&
                          underline != QTextCharFormat::SpellCheckUnderline;
    } else {
        style.underline = font.underline();
    }
    const QBrush foreground = charFormat.foreground();
    if (foreground.style() != Qt::NoBrush)
        style.color = colorIndex(foreground.color().rgb());
    return *m_styles.insert(formatIndex, style);
}

void Writer::appendStyle(QByteArray &out, const RunStyle &style)
{
    out += "\\f";
    appendNumber(out, style.font);
    out += "\\fs";
    appendNumber(out, style.halfPoints);
    if (style.bold)
        out += "\\b";
    if (style.italic)
        out += "\\i";
    if (style.underline)
        out += "\\ul";
    if (style.color > 0) {
        out += "\\cf";
        appendNumber(out, style.color);
    }
}

QByteArray Writer::header() const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        out += "{\\f";
        appendNumber(out, int(i));
        out += "\\fnil\\fcharset0 ";
        appendText(out, m_fonts[i], true);
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (const QRgb rgb : m_colors) {
        out += "\\red";
        appendNumber(out, qRed(rgb));
        out += "\\green";
        appendNumber(out, qGreen(rgb));
        out += "\\blue";
        appendNumber(out, qBlue(rgb));
        out += ';';
    }
    out += "}\n{\\*\\generator Pulvaris;}\n";
    return out;
}

// Each paragraph: its fragments as groups over a plain state, then the paragraph mark in the
// block's own character format, which keeps the height of empty lines.
QByteArray Writer::write()
{
    QByteArray body;
    body.reserve(m_document.characterCount() * 2 + 256);
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        body += "\\pard\\plain ";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            body += '{';
            appendStyle(body, styleOf(fragment.charFormat(), fragment.charFormatIndex()));
            body += ' ';
            appendText(body, fragment.text());
            body += '}';
        }
        appendStyle(body, styleOf(block.charFormat(), block.charFormatIndex()));
        body += "\\par\n";
    }
    QByteArray out = header();
    out.reserve(out.size() + body.size() + 2);
    out += body;
    out += "}\n";
    return out;
}

} // namespace

QByteArray writeRtf(const QTextDocument &document)
{
    return Writer(document).write();
}

} // namespace rtf
