#include "castreport.h"

#include "chart.h"
#include "figure.h"
#include "processstate.h"
#include "settingsstore.h"
#include "startupsettings.h"
#include "textdatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

const QString Usage = QStringLiteral(
    "Usage: pulvaris-cast [--mothers C1,C2,C3,C4] [--reading kaleidoscope|business|affirmations]\n"
    "                     [--lang hrv|engl|germ] [--json]\n"
    "Casts a geomantic chart and prints its fifteen houses in house order with their texts.\n"
    "  --mothers  the four Mothers as figure codes (1111 to 2222) instead of a random cast\n"
    "  --reading  which reading's texts to print (default: kaleidoscope)\n"
    "  --lang     language of names and texts (default: the program's stored language)\n"
    "  --json     print one JSON object instead of text\n");

struct Options {
    std::optional<std::array<core::FigureCode, 4>> mothers;
    data::ReadingMode reading = data::ReadingMode::Kaleidoscope;
    QString readingName = QStringLiteral("kaleidoscope");
    QString language;
    bool json = false;
    bool help = false;
};

struct House {
    int house;
    QString position;
    int code;
    QString text;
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

// Returns an error message, empty when the arguments are good.
QString parse(const QStringList &args, Options &o)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        auto value = [&](QString &into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        QString v;
        if (arg == u"--help" || arg == u"-h") {
            o.help = true;
        } else if (arg == u"--json") {
            o.json = true;
        } else if (arg == u"--mothers") {
            if (!value(v))
                return QStringLiteral("--mothers needs four figure codes");
            const QStringList parts = v.split(QLatin1Char(','));
            if (parts.size() != 4)
                return QStringLiteral("--mothers needs exactly four figure codes, not %1")
                    .arg(parts.size());
            std::array<core::FigureCode, 4> codes{};
            for (int m = 0; m < 4; ++m) {
                bool ok = false;
                const int code = parts[m].trimmed().toInt(&ok);
                if (!ok || !core::isValidCode(code))
                    return QStringLiteral("'%1' is not one of the sixteen figure codes")
                        .arg(parts[m]);
                codes[m] = static_cast<core::FigureCode>(code);
            }
            o.mothers = codes;
        } else if (arg == u"--reading") {
            if (!value(v))
                return QStringLiteral("--reading needs a value");
            const auto mode = readingFromName(v);
            if (!mode)
                return QStringLiteral("unknown reading '%1'").arg(v);
            o.reading = *mode;
            o.readingName = v;
        } else if (arg == u"--lang") {
            if (!value(v))
                return QStringLiteral("--lang needs a value");
            if (!core::languageFromCode(v))
                return QStringLiteral("unknown language '%1'").arg(v);
            o.language = v;
        } else {
            return QStringLiteral("unknown option '%1'").arg(arg);
        }
    }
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

QString renderJson(const QList<House> &houses, const Options &o, core::Language language)
{
    QJsonArray list;
    for (const House &h : houses) {
        list.append(QJsonObject{{"house", h.house},
                                {"position", h.position},
                                {"code", h.code},
                                {"latin", core::latinName(h.code)},
                                {"name", core::displayName(h.code, language)},
                                {"figure", core::figureText(h.code)},
                                {"text", h.text}});
    }
    const QJsonObject root{{"reading", o.readingName}, {"lang", o.language}, {"houses", list}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace

CastRun runCast(const QStringList &arguments, const QString &appFolder)
{
    Options o;
    if (const QString error = parse(arguments, o); !error.isEmpty())
        return usageError(error);
    if (o.help)
        return CastRun{0, Usage, {}};
    if (o.language.isEmpty()) {
        SettingsStore store;
        o.language = StartupSettings::languageFromText(store.get(SettingsKey::Language));
    }
    const core::Language language = *core::languageFromCode(o.language);

    ProcessState &state = process();
    if (o.mothers)
        state.chart.castFromMothers(*o.mothers);
    else
        state.chart.cast(state.random);

    data::TextDatabase &db = state.textDatabase;
    const data::OpenResult opened =
        db.open(appFolder, o.language, data::readDatabasePassword(appFolder));
    if (!opened.ok)
        return CastRun{1, {}, opened.message() + QLatin1Char('\n')};

    const auto codes = state.chart.houseCodes();
    QList<House> houses;
    for (int house = 1; house <= core::HouseCount; ++house) {
        const int code = codes[house - 1];
        const QString text =
            data::TextDatabase::firstValue(db.loadHouseResult(house, o.reading, code));
        houses.append({house, core::positionName(core::positionOfHouse(house)), code, text});
    }
    db.close();
    return CastRun{0, o.json ? renderJson(houses, o, language) : renderText(houses, language), {}};
}
