// SPDX-License-Identifier: GPL-3.0-or-later
#include "casttechniques.h"

#include "techniques.h"

#include <QJsonArray>
#include <QStringList>

namespace
{

// Maps a company kind to its printed word; None, and any value the switch does not list, yields
// "none".
QString companyName(core::Company kind)
{
    switch (kind) {
    case core::Company::Simple:
        return QStringLiteral("simple");
    case core::Company::DemiSimple:
        return QStringLiteral("demi-simple");
    case core::Company::Compound:
        return QStringLiteral("compound");
    case core::Company::Capitular:
        return QStringLiteral("capitular");
    case core::Company::None:
        break;
    }
    return QStringLiteral("none");
}

// Translation falls out of the switch, so it and any unlisted value print as "translation".
QString perfectionName(core::PerfectionKind kind)
{
    switch (kind) {
    case core::PerfectionKind::Occupation:
        return QStringLiteral("occupation");
    case core::PerfectionKind::Conjunction:
        return QStringLiteral("conjunction");
    case core::PerfectionKind::Mutation:
        return QStringLiteral("mutation");
    case core::PerfectionKind::Translation:
        break;
    }
    return QStringLiteral("translation");
}

// One chart place as JSON, used for each Via Puncti step: position name, house, figure code and
// its Latin name.
QJsonObject placeJson(const core::ChartPlace &place)
{
    return QJsonObject{{"position", core::positionName(place.position)},
                       {"house", place.house},
                       {"code", place.figure},
                       {"latin", core::latinName(place.figure)}};
}

// A figure as "Latin (name)", the name in the chosen language.
QString figure(int code, core::Language language)
{
    return QStringLiteral("%1 (%2)").arg(core::latinName(code), core::displayName(code, language));
}

// House numbers only, comma-separated: places in houses 3, 5 and 9 give "3, 5, 9"; an empty list
// gives an empty string.
QString houses(const std::vector<core::ChartPlace> &places)
{
    QStringList numbers;
    for (const core::ChartPlace &place : places)
        numbers << QString::number(place.house);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

// Each technique is computed separately from the same chart, and perfectionHouse is the house
// judged against house 1. The JSON holds codes and Latin names only, so no language is needed.
QJsonObject techniquesJson(const core::Chart &chart, int perfectionHouse)
{
    const core::Reconciler reconciler = core::reconciler(chart);
    // Stays JSON null when the chart has no Via Puncti, so the output tells absence apart from a
    // path.
    QJsonValue viaPuncti = QJsonValue::Null;
    if (const auto via = core::viaPuncti(chart)) {
        QJsonArray steps;
        for (const core::ChartPlace &step : via->steps)
            steps.append(placeJson(step));
        viaPuncti = steps;
    }
    const core::PartOfFortune fortune = core::partOfFortune(chart);
    QJsonArray companies;
    for (const core::HouseCompany &pair : core::companies(chart)) {
        // Each company is a pair of places; only their house numbers and the kind are written.
        companies.append(QJsonObject{{"houses", QJsonArray{pair.first.house, pair.second.house}},
                                     {"kind", companyName(pair.kind)}});
    }
    // The judged house is echoed from perfection.quesited, and denied() is written beside the
    // ways, while the text form prints "denial" in their place.
    const core::Perfection perfection = core::perfection(chart, perfectionHouse);
    QJsonArray ways;
    for (const core::PerfectionWay &way : perfection.ways) {
        ways.append(QJsonObject{{"kind", perfectionName(way.kind)},
                                {"houses", QJsonArray{way.places[0].house, way.places[1].house}}});
    }
    QJsonArray passes;
    for (const core::ChartPlace &pass : core::querentPasses(chart).passes)
        passes.append(pass.house);
    return QJsonObject{
        {"reconciler",
         QJsonObject{{"code", reconciler.figure}, {"latin", core::latinName(reconciler.figure)}}},
        {"viaPuncti", viaPuncti},
        {"partOfFortune", QJsonObject{{"points", fortune.points},
                                      {"house", fortune.place.house},
                                      {"code", fortune.place.figure},
                                      {"latin", core::latinName(fortune.place.figure)}}},
        {"company", companies},
        {"perfection", QJsonObject{{"house", perfection.quesited},
                                   {"ways", ways},
                                   {"denied", perfection.denied()}}},
        {"passes", passes},
    };
}

// Writes the same techniques as techniquesJson, one line each after a heading, with figure names
// in the given language; the result ends with a newline so it follows renderText's house blocks
// directly.
QString techniquesText(const core::Chart &chart, int perfectionHouse, core::Language language)
{
    QStringList lines{QStringLiteral("Techniques of judgement")};
    lines << QStringLiteral("Reconciler: %1").arg(figure(core::reconciler(chart).figure, language));
    // Steps are joined by arrows, each shown as its position name and house number.
    if (const auto via = core::viaPuncti(chart)) {
        QStringList steps;
        for (const core::ChartPlace &step : via->steps)
            steps << QStringLiteral("%1 (house %2)")
                         .arg(core::positionName(step.position))
                         .arg(step.house);
        lines << QStringLiteral("Via Puncti: %1").arg(steps.join(QStringLiteral(" → ")));
    } else {
        lines << QStringLiteral("Via Puncti: none (the Judge's head row has two points)");
    }
    const core::PartOfFortune fortune = core::partOfFortune(chart);
    lines << QStringLiteral("Part of Fortune: %1 points, house %2, %3")
                 .arg(fortune.points)
                 .arg(fortune.place.house)
                 .arg(figure(fortune.place.figure, language));
    // With no companies the line ends after the colon, since nothing supplies a placeholder here,
    // unlike passes.
    QStringList companies;
    for (const core::HouseCompany &pair : core::companies(chart)) {
        companies << QStringLiteral("%1–%2 %3")
                         .arg(pair.first.house)
                         .arg(pair.second.house)
                         .arg(companyName(pair.kind));
    }
    lines << QStringLiteral("Company of houses: %1").arg(companies.join(QStringLiteral(", ")));
    const core::Perfection perfection = core::perfection(chart, perfectionHouse);
    QStringList ways;
    for (const core::PerfectionWay &way : perfection.ways) {
        ways << QStringLiteral("%1 (houses %2, %3)")
                    .arg(perfectionName(way.kind))
                    .arg(way.places[0].house)
                    .arg(way.places[1].house);
    }
    // When the perfection is denied, "denial" replaces the list of ways, whatever ways holds.
    lines << QStringLiteral("Perfection of houses 1 and %1: %2")
                 .arg(perfection.quesited)
                 .arg(perfection.denied() ? QStringLiteral("denial")
                                          : ways.join(QStringLiteral(", ")));
    const core::QuerentPasses passes = core::querentPasses(chart);
    // An empty pass list prints "none" instead of an empty join.
    lines << QStringLiteral("Passes of the querent: %1")
                 .arg(passes.passes.empty() ? QStringLiteral("none") : houses(passes.passes));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
