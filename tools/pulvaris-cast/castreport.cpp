#include "castreport.h"

#include "chart.h"
#include "figure.h"
#include "pulvarisversion.h"
#include "randomsource.h"
#include "settingsstore.h"
#include "startupsettings.h"
#include "textdatabase.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace
{

struct Options {
    std::optional<std::array<core::FigureCode, 4>> mothers;
    data::ReadingMode reading = data::ReadingMode::Kaleidoscope;
    QString readingName = QStringLiteral("kaleidoscope");
    QString language;
    bool json = false;
};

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

CastRun usageError(const QString &message)
{
    return CastRun{2, {}, QStringLiteral("pulvaris-cast: %1 (see --help)\n").arg(message)};
}

std::optional<data::ReadingMode> readingFromName(const QString &name)
{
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
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QStringLiteral("--mothers needs exactly four figure codes, not %1")
            .arg(parts.size());
    std::array<core::FigureCode, 4> codes{};
    for (int m = 0; m < 4; ++m) {
        bool ok = false;
        const int code = parts[m].trimmed().toInt(&ok);
        if (!ok || !core::isValidCode(code))
            return QStringLiteral("'%1' is not one of the sixteen figure codes").arg(parts[m]);
        codes[m] = static_cast<core::FigureCode>(code);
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
        out += core::figureText(h.code).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        out += QStringLiteral("\n");
        if (!h.text.isEmpty())
            out += h.text + QStringLiteral("\n");
        out += QStringLiteral("\n");
    }
    return out;
}

QString renderJson(const QList<House> &houses, const Options &o, const Languages &languages,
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
    const QJsonObject root{{"reading", o.readingName},
                           {"lang", languages.served},
                           {"requested", languages.requested},
                           {"houses", list}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace

CastRun runCast(const QStringList &arguments, const QString &appFolder, const SettingsStore &store)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Casts a geomantic chart and prints its fifteen houses in house order with their texts."));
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
    parser.addOptions({help, mothers, reading, lang, json, version});
    if (!parser.parse(QStringList{QStringLiteral("pulvaris-cast")} + arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return CastRun{0, parser.helpText(), {}};
    if (parser.isSet(version))
        return CastRun{0, QStringLiteral("pulvaris-cast " PULVARIS_VERSION "\n"), {}};
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    Options o;
    o.json = parser.isSet(json);
    if (parser.isSet(mothers)) {
        if (const QString error = parseMothers(parser.value(mothers), o); !error.isEmpty())
            return usageError(error);
    }
    if (parser.isSet(reading)) {
        const auto mode = readingFromName(parser.value(reading));
        if (!mode)
            return usageError(QStringLiteral("unknown reading '%1'").arg(parser.value(reading)));
        o.reading = *mode;
        o.readingName = parser.value(reading);
    }
    if (parser.isSet(lang)) {
        if (!core::languageFromCode(parser.value(lang)))
            return usageError(QStringLiteral("unknown language '%1'").arg(parser.value(lang)));
        o.language = parser.value(lang);
    } else {
        o.language = StartupSettings::languageFromText(store.get(SettingsKey::Language));
    }
    const core::Language language = *core::languageFromCode(o.language);

    core::Chart chart;
    if (o.mothers) {
        chart.castFromMothers(*o.mothers);
    } else {
        core::RandomSource random;
        chart.cast(random);
    }

    data::TextDatabase db;
    const data::OpenResult opened =
        db.open(appFolder, o.language, data::readDatabasePassword(appFolder));
    if (!opened.ok)
        return CastRun{1, {}, opened.message() + QLatin1Char('\n')};
    const Languages languages{o.language, data::languageOfDatabaseFile(opened.file)};
    QString notice;
    if (opened.fellBack()) {
        const data::OpenAttempt &failed = opened.failures.first();
        notice = QStringLiteral("pulvaris-cast: %1 cannot be opened (%2); the texts are those of "
                                "%3 (%4)\n")
                     .arg(failed.file, failed.error, opened.file, languages.served);
    }

    const auto codes = chart.houseCodes();
    QList<House> houses;
    for (int house = 1; house <= core::HouseCount; ++house) {
        const int code = codes[house - 1];
        const QString text =
            data::TextDatabase::firstValue(db.loadHouseResult(house, o.reading, code));
        houses.append({house, core::positionName(core::positionOfHouse(house)), code, text});
    }
    db.close();
    return CastRun{
        0, o.json ? renderJson(houses, o, languages, language) : renderText(houses, language),
        notice};
}
