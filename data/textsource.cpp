// SPDX-License-Identifier: GPL-3.0-or-later
#include "textsource.h"

#include "figure.h"
#include "longtext.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace data
{

namespace
{

// Names prefix1 to prefixN; for example ("z", 4) gives z1, z2, z3, z4, and a count of 0 gives an
// empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

// Drops leading and trailing lines that are empty or whitespace only, keeping inner blank lines
// and the indentation of kept lines; a section of only blank lines becomes an empty string.
QString trimBlankLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The source file stem is the figure's Latin name in lower case with spaces turned into hyphens;
// code 2121 is spelt out by hand.
QString figureSlug(int code)
{
    switch (code) {
    case 2121:
        return QStringLiteral("acquisitio"); // the table's Latin name drops a letter
    default:
        return core::latinName(code).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    }
}

// Splits the text into sections opened by [name] lines; lines before the first header or under a
// rejected header are dropped. Errors are collected with file and line, and parsing goes on after
// each one.
TextSourceFile parseTextSource(const QByteArray &bytes, const QString &fileName,
                               const QStringList &allowedSections)
{
    TextSourceFile file;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        file.errors << QStringLiteral("%1:1: the file is not valid UTF-8").arg(fileName);
        return file;
    }
    // The header must fill the line from its first character, with only whitespace allowed after
    // the closing bracket; "[kuca1]  " opens a section, while " [kuca1]" is taken as text.
    static const QRegularExpression header(QStringLiteral("^\\[([^\\]]*)\\]\\s*$"));
    QString current;
    int currentLine = 0;
    QStringList lines;
    int lineNo = 0;
    // Stores the lines gathered for the current section, trimmed of blank edges; a text over the
    // limit is reported but still stored as it is.
    auto finish = [&] {
        if (!current.isEmpty()) {
            const QString text = trimBlankLines(lines);
            // The program cuts what is longer when it reads it; the sources never need to be.
            if (text.size() > MaxTextLength)
                file.errors << QStringLiteral("%1:%2: section [%3] is %4 characters long; a text "
                                              "holds at most %5")
                                   .arg(fileName)
                                   .arg(currentLine)
                                   .arg(current)
                                   .arg(text.size())
                                   .arg(MaxTextLength);
            file.sections.insert(current, text);
        }
        lines.clear();
    };
    const QStringList all = text.split(QLatin1Char('\n'));
    // Each line is a copy so that the carriage return of a CRLF file can be chopped without
    // touching the list.
    for (QString line : all) {
        ++lineNo;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto match = header.match(line);
        if (!match.hasMatch()) {
            if (!current.isEmpty())
                lines << line;
            continue;
        }
        // Any header, even a rejected one, closes the section before it, so that section's text is
        // stored first and the duplicate check below already sees it.
        finish();
        const QString name = match.captured(1).trimmed();
        current.clear();
        if (!allowedSections.contains(name)) {
            file.errors << QStringLiteral("%1:%2: unknown section [%3]")
                               .arg(fileName)
                               .arg(lineNo)
                               .arg(name);
        } else if (file.sections.contains(name)) {
            file.errors << QStringLiteral("%1:%2: section [%3] given twice")
                               .arg(fileName)
                               .arg(lineNo)
                               .arg(name);
        } else {
            current = name;
            currentLine = lineNo;
        }
    }
    finish();
    return file;
}

// An unreadable file becomes a result with one error and no sections, so callers handle it like
// any other faulty file.
TextSourceFile readTextSource(const QString &path, const QStringList &allowedSections)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        TextSourceFile file;
        file.errors << QStringLiteral("%1:1: cannot read: %2").arg(path, f.errorString());
        return file;
    }
    return parseTextSource(f.readAll(), path, allowedSections);
}

// For each of the five tables, reads one file per figure from that table's subfolder, then the
// help file, and reports files and folders that belong to no figure or table; empty texts are
// counted per table, not reported as errors.
LoadedTexts loadLanguageTexts(const QString &languageFolder)
{
    LoadedTexts loaded;
    const QDir dir(languageFolder);
    if (!dir.exists()) {
        loaded.errors << QStringLiteral("%1: no such folder").arg(languageFolder);
        return loaded;
    }
    const QStringList houses = numbered(QStringLiteral("kuca"), core::HouseCount);

    struct Target {
        QString folder;
        QStringList sections;
        QMap<int, QStringList> *grid;
        QMap<int, QString> *single;
    };
    LanguageTexts &t = loaded.texts;
    // Exactly one of grid and single is set per target; the description table has a single section
    // and stores that one text per figure.
    const std::array<Target, 5> targets{{
        {QStringLiteral("pjeskarija"), houses, &t.pjeskarija, nullptr},
        {QStringLiteral("posao"), houses, &t.posao, nullptr},
        {QStringLiteral("afirmacije"), houses, &t.afirmacije, nullptr},
        {QStringLiteral("preglednik"), {QStringLiteral("preglednik")}, nullptr, &t.preglednik},
        {QStringLiteral("zmaj"), numbered(QStringLiteral("z"), 4), &t.zmaj, nullptr},
    }};

    QStringList known;
    for (const core::Figure &figure : core::figureTable())
        known << figureSlug(figure.code) + QStringLiteral(".txt");

    for (const Target &target : targets) {
        const QDir folder(dir.filePath(target.folder));
        // Counts empty sections over all figures of the folder; an absent file in a house table
        // adds HouseCount at once.
        int missing = 0;
        for (const core::Figure &figure : core::figureTable()) {
            const QString path = folder.filePath(figureSlug(figure.code) + QStringLiteral(".txt"));
            TextSourceFile file;
            // An absent file is no error; an empty TextSourceFile gives empty texts for all its
            // sections.
            if (QFile::exists(path))
                file = readTextSource(path, target.sections);
            loaded.errors << file.errors;
            QStringList values;
            for (const QString &section : target.sections) {
                const QString value = file.sections.value(section);
                if (value.isEmpty())
                    ++missing;
                values << value;
            }
            if (target.grid)
                target.grid->insert(figure.code, values);
            else
                target.single->insert(figure.code, values.first());
        }
        loaded.missing.insert(target.folder, missing);
        // A file whose name is no figure would be silently ignored: say so instead.
        for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            if (!known.contains(name))
                loaded.errors << QStringLiteral("%1:1: no figure is named %2")
                                     .arg(folder.filePath(name), name.chopped(4));
        }
    }

    const QString helpName = QStringLiteral("help.txt");
    // A misspelled table folder would otherwise count as texts not yet written.
    QStringList expected{helpName};
    for (const Target &target : targets)
        expected << target.folder;
    // Every entry of the language folder other than the five table folders and help.txt is
    // reported.
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!expected.contains(name))
            loaded.errors << QStringLiteral("%1: not a text source; a language folder holds %2")
                                 .arg(dir.filePath(name), expected.join(QStringLiteral(", ")));
    }

    // The help file has four sections, and t.help always gets four entries, empty where a section
    // is missing.
    const QStringList helpSections = numbered(QStringLiteral("kuca"), 4);
    const QString helpPath = dir.filePath(helpName);
    TextSourceFile help;
    if (QFile::exists(helpPath))
        help = readTextSource(helpPath, helpSections);
    loaded.errors << help.errors;
    int missingHelp = 0;
    for (const QString &section : helpSections) {
        t.help << help.sections.value(section);
        missingHelp += t.help.last().isEmpty() ? 1 : 0;
    }
    loaded.missing.insert(QStringLiteral("help"), missingHelp);
    return loaded;
}

} // namespace data
