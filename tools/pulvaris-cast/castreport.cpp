// SPDX-License-Identifier: GPL-3.0-or-later
#include "castreport.h"

#include "casttechniques.h"

#include "chart.h"
#include "figure.h"
#include "folderconfig.h"
#include "pulvarisversion.h"
#include "randomsource.h"
#include "settingsstore.h"
#include "startupsettings.h"
#include "textdatabase.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <optional>

namespace
{

// Defaults when an option is absent: perfection judged with house 7, a random cast (no mothers),
// the kaleidoscope reading; language holds a language code, from --lang or from the stored
// setting.
struct Options {
    int perfectionHouse = 7;
    std::optional<std::array<core::FigureCode, 4>> mothers;
    data::ReadingMode reading = data::ReadingMode::Kaleidoscope;
    // Kept beside reading so the JSON output can echo the reading's name as it was given.
    QString readingName = QStringLiteral("kaleidoscope");
    QString language;
    bool json = false;
};

// One printed house: its number from 1 to HouseCount, the name of its chart position, the figure
// code cast there and the database text, empty when there is none.
struct House {
    int house;
    QString position;
    int code;
    QString text;
};

// What the command asked for, and what it got: the language whose texts were printed.
struct Languages {
    QString requested;
    QString served;
};

// A terminal takes control characters as commands (an escape sequence can rewrite the screen):
// those that come from outside are shown as their pictures, C1 controls as a replacement mark.
QString visibleControls(const QString &text, bool keepLines)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // With keepLines, newline and tab pass through for multi-line text; without it they become
        // pictures too, so "a\nb" turns into a, U+240A, b on one line.
        if ((u == u'\n' || u == u'\t') && keepLines)
            out += c;
        else if (u < 0x20)
            out += QChar(char16_t(0x2400 + u));
        else if (u == 0x7f)
            out += QChar(char16_t(0x2421));
        else if (u >= 0x80 && u < 0xa0)
            out += QChar(char16_t(0xfffd));
        else
            out += c;
    }
    return out;
}

// An argument as an error line quotes it: on one line, and no more than its start.
QString quoted(const QString &argument)
{
    constexpr qsizetype MaxQuoted = 40;
    QString shown = argument;
    if (shown.size() > MaxQuoted) {
        qsizetype keep = MaxQuoted;
        // Cuts at 40 UTF-16 units; when the 40th is a high surrogate whose low half would be
        // dropped, keeps 39 so no character is split.
        if (shown.at(keep - 1).isHighSurrogate())
            --keep;
        shown = shown.left(keep) + QStringLiteral("…");
    }
    // Truncation comes before visibleControls, which maps each unit to exactly one, so the limit
    // counts the argument as typed.
    return QLatin1Char('\'') + visibleControls(shown, false) + QLatin1Char('\'');
}

CastRun usageError(const QString &message)
{
    // Status 2 marks bad arguments; nothing goes to output.
    return CastRun{2, {}, QStringLiteral("pulvaris-cast: %1 (see --help)\n").arg(message)};
}

std::optional<data::ReadingMode> readingFromName(const QString &name)
{
    // Names match exactly and case-sensitively: "Business" is rejected.
    if (name == u"kaleidoscope")
        return data::ReadingMode::Kaleidoscope;
    if (name == u"business")
        return data::ReadingMode::Business;
    if (name == u"affirmations")
        return data::ReadingMode::Affirmations;
    return std::nullopt;
}

QString parseMothers(const QString &value, Options &o)
{
    // Splitting keeps empty parts: "1111,,2222,1212" has four parts and fails at the pattern,
    // while a trailing comma makes five and fails here.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QStringLiteral("--mothers needs exactly four figure codes, not %1")
            .arg(parts.size());
    // Exactly four digits, each 1 or 2: no sign, no blank, no leading zero.
    static const QRegularExpression code(QStringLiteral("^[12]{4}$"));
    std::array<core::FigureCode, 4> codes{};
    for (int m = 0; m < 4; ++m) {
        if (!code.match(parts[m]).hasMatch())
            return QStringLiteral("%1 is not one of the sixteen figure codes")
                .arg(quoted(parts[m]));
        // The pattern admits only codes made of 1s and 2s, so toInt turns "2121" into 2121 before
        // the cast to FigureCode.
        codes[m] = static_cast<core::FigureCode>(parts[m].toInt());
    }
    o.mothers = codes;
    return {};
}

QString renderText(const QList<House> &houses, core::Language language)
{
    QString out;
    for (const House &h : houses) {
        out += QStringLiteral("House %1 · %2 · %3 %4 (%5)\n")
                   .arg(h.house)
                   .arg(h.position)
                   .arg(h.code)
                   .arg(core::latinName(h.code), core::displayName(h.code, language));
        // CRLF becomes LF in figure and house texts; for the house text this must happen before
        // visibleControls, which would otherwise show each CR as a picture.
        out += core::figureText(h.code).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        out += QStringLiteral("\n");
        // An empty text gets a placeholder line so every house still prints a body.
        if (h.text.isEmpty())
            out += QStringLiteral("(the database holds no text for this house)\n");
        else
            out +=
                visibleControls(
                    QString(h.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), true) +
                QStringLiteral("\n");
        out += QStringLiteral("\n");
    }
    return out;
}

// names picks the language of the figure names; lang reports the language actually served. Texts
// go in as stored, without visibleControls, since JSON serialization escapes control characters.
QJsonObject renderJson(const QList<House> &houses, const Options &o, const Languages &languages,
                       core::Language names)
{
    QJsonArray list;
    for (const House &h : houses) {
        list.append(QJsonObject{{"house", h.house},
                                {"position", h.position},
                                {"code", h.code},
                                {"latin", core::latinName(h.code)},
                                {"name", core::displayName(h.code, names)},
                                {"figure", core::figureText(h.code)},
                                {"text", h.text}});
    }
    return QJsonObject{{"reading", o.readingName},
                       {"lang", languages.served},
                       {"requested", languages.requested},
                       {"houses", list}};
}

} // namespace

namespace
{

CastRun cast(const QStringList &arguments, const QString &appFolder, const SettingsStore &store)
{
    // The program name is prepended because QCommandLineParser::parse treats the first list
    // element as the program, not as an argument.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Casts a geomantic chart and prints its fifteen houses in house order with their texts."));
    // A plain option answered with helpText below, so help comes back in CastRun rather than
    // through the parser's showHelp, which exits the process.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption mothers(
        QStringLiteral("mothers"),
        QStringLiteral("The four Mothers as figure codes (1111 to 2222) instead of a random cast."),
        QStringLiteral("C1,C2,C3,C4"));
    const QCommandLineOption reading(
        QStringLiteral("reading"),
        QStringLiteral("Which reading's texts to print: kaleidoscope (default), business or "
                       "affirmations."),
        QStringLiteral("reading"));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("Language of names and texts: hrv, engl or germ (default: the program's "
                       "stored language)."),
        QStringLiteral("language"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Prints one JSON object instead of text."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    const QCommandLineOption perfection(
        QStringLiteral("perfection"),
        QStringLiteral("The house (2 to 12) whose perfection with house 1 the techniques judge "
                       "(default: 7)."),
        QStringLiteral("house"));
    parser.addOptions({help, mothers, reading, lang, json, perfection, version});
    if (!parser.parse(QStringList{QStringLiteral("pulvaris-cast")} + arguments)) {
        // The parser's own text would quote an unknown option whole.
        if (!parser.unknownOptionNames().isEmpty())
            return usageError(QStringLiteral("unknown option %1")
                                  .arg(quoted(parser.unknownOptionNames().first())));
        return usageError(parser.errorText());
    }
    // Help and version are answered only after parsing succeeds and before any other option is
    // checked, so "--help --perfection 99" still prints help.
    if (parser.isSet(help))
        return CastRun{0, parser.helpText(), {}};
    if (parser.isSet(version))
        return CastRun{0, QStringLiteral("pulvaris-cast " PULVARIS_VERSION "\n"), {}};
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument %1")
                              .arg(quoted(parser.positionalArguments().first())));

    Options o;
    o.json = parser.isSet(json);
    // Options are checked in the order perfection, mothers, reading, lang; the first bad one is
    // the error reported.
    if (parser.isSet(perfection)) {
        // Accepts only 2 to 9 and 10 to 12 as written: "07", "+7", " 7" and "13" fail, so toInt
        // below never sees a bad value.
        static const QRegularExpression house(QStringLiteral("^(?:[2-9]|1[0-2])$"));
        if (!house.match(parser.value(perfection)).hasMatch())
            return usageError(QStringLiteral("--perfection needs a house from 2 to 12, not %1")
                                  .arg(quoted(parser.value(perfection))));
        o.perfectionHouse = parser.value(perfection).toInt();
    }
    if (parser.isSet(mothers)) {
        if (const QString error = parseMothers(parser.value(mothers), o); !error.isEmpty())
            return usageError(error);
    }
    if (parser.isSet(reading)) {
        const auto mode = readingFromName(parser.value(reading));
        if (!mode)
            return usageError(
                QStringLiteral("unknown reading %1").arg(quoted(parser.value(reading))));
        o.reading = *mode;
        o.readingName = parser.value(reading);
    }
    if (parser.isSet(lang)) {
        if (!core::languageFromCode(parser.value(lang)))
            return usageError(
                QStringLiteral("unknown language %1").arg(quoted(parser.value(lang))));
        o.language = parser.value(lang);
    } else {
        // The dereference below relies on languageFromText giving a code that languageFromCode
        // accepts, as --lang values are checked to be.
        o.language = StartupSettings::languageFromText(store.get(SettingsKey::Language));
    }
    const core::Language language = *core::languageFromCode(o.language);

    core::Chart chart;
    // Given mothers make the whole chart reproducible; otherwise a fresh random source casts it.
    if (o.mothers) {
        chart.castFromMothers(*o.mothers);
    } else {
        core::RandomSource random;
        chart.cast(random);
    }

    data::TextDatabase db;
    const data::OpenResult opened =
        db.open(appFolder, o.language, data::FolderConfig::read(appFolder));
    if (!opened.ok)
        return CastRun{1, {}, opened.message() + QLatin1Char('\n')};
    const Languages languages{o.language, data::languageOfDatabaseFile(opened.file)};
    QString notice;
    // After a fallback, notice names the first file that failed and why, and goes out on the error
    // channel even though the run succeeds.
    if (opened.fellBack()) {
        const data::OpenAttempt &failed = opened.failures.first();
        notice = QStringLiteral("pulvaris-cast: %1 cannot be opened (%2); the texts are those of "
                                "%3 (%4)\n")
                     .arg(failed.file, failed.error, opened.file, languages.served);
    }

    const auto cast = chart.houseCodes();
    std::array<int, core::HouseCount> codes{};
    // Copies the chart's house codes into the int array that loadReading takes, index 0 holding
    // house 1.
    std::copy(cast.begin(), cast.end(), codes.begin());
    if (const QString error = db.loadReading(o.reading, codes); !error.isEmpty()) {
        // Any fallback notice stays in front of the read error.
        return CastRun{1,
                       {},
                       notice + QStringLiteral("pulvaris-cast: the texts cannot be read from %1: "
                                               "%2\n")
                                    .arg(opened.file, error)};
    }
    QList<House> houses;
    for (int house = 1; house <= core::HouseCount; ++house) {
        const int code = codes[house - 1];
        // Only the first value of each house's result is printed.
        const QString text = data::TextDatabase::firstValue(db.houseResult(house));
        houses.append({house, core::positionName(core::positionOfHouse(house)), code, text});
    }
    // Closed before rendering: each house's text is already copied into houses.
    db.close();
    if (o.json) {
        QJsonObject root = renderJson(houses, o, languages, language);
        // The techniques use perfectionHouse, already limited to 2 to 12 above.
        root.insert(QStringLiteral("techniques"), techniquesJson(chart, o.perfectionHouse));
        return CastRun{0, QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)),
                       notice};
    }
    return CastRun{
        0, renderText(houses, language) + techniquesText(chart, o.perfectionHouse, language),
        notice};
}

} // namespace

CastRun runCast(const QStringList &arguments, const QString &appFolder, const SettingsStore &store)
{
    // Only error is filtered here; database texts in text output were filtered in renderText, and
    // JSON output escapes them itself.
    CastRun run = cast(arguments, appFolder, store);
    // What goes to stderr names files and quotes SQLite, which may quote the file itself.
    run.error = visibleControls(run.error, true);
    return run;
}
