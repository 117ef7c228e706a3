// SPDX-License-Identifier: GPL-3.0-or-later
#include "judgement.h"

#include "shieldcaptions.h"
#include "techniques.h"

#include <QStringList>

namespace Judgement
{

namespace
{

namespace C = ShieldCaptions::Judgement;
using core::Language;

// Every technique names its figures through this one call, so each line shows them as
// core::displayName gives them in the chosen language.
QString figure(core::FigureCode code, Language language)
{
    return core::displayName(code, language);
}

QString reconcilerText(const core::Chart &chart, Language language)
{
    // core::reconciler works out the Judge, the first Mother and the figure they make; the text
    // names all three in that order.
    const core::Reconciler r = core::reconciler(chart);
    return C::ReconcilerText.in(language).arg(figure(r.judge.figure, language),
                                              figure(r.firstMother.figure, language),
                                              figure(r.figure, language));
}

QString viaText(const core::Chart &chart, Language language)
{
    const auto via = core::viaPuncti(chart);
    // No path comes back when the Judge's head has two points; the text then says so and names no
    // figure.
    if (!via)
        return C::ViaNone.in(language);
    QStringList steps;
    // Step 0 is the Judge, whose figure opens the text; steps from 1 on are written as "position,
    // house, figure".
    for (std::size_t s = 1; s < via->steps.size(); ++s) {
        const core::ChartPlace &step = via->steps[s];
        steps << C::ViaStep.in(language)
                     .arg(ShieldCaptions::positionName(step.position, language))
                     .arg(step.house)
                     .arg(figure(step.figure, language));
    }
    // ViaText has room for three steps, so the path is expected to hold the Judge and at least
    // three more places.
    return C::ViaText.in(language).arg(figure(via->steps[0].figure, language), steps[0], steps[1],
                                       steps[2]);
}

QString fortuneText(const core::Chart &chart, Language language)
{
    const core::PartOfFortune part = core::partOfFortune(chart);
    // The remainder picks the sentence, for example 50 points leave 2 and give FortuneText; 60
    // points leave 0, which FortuneNothingLeft reads as house 12.
    const int remainder = part.points % 12;
    if (remainder == 0)
        return C::FortuneNothingLeft.in(language)
            .arg(part.points)
            .arg(figure(part.place.figure, language));
    return C::FortuneText.in(language)
        .arg(part.points)
        .arg(remainder)
        .arg(part.place.house)
        .arg(figure(part.place.figure, language));
}

const Localized &companyWord(core::Company kind)
{
    // Kinds not listed here, None among them, fall through to CompanyNone.
    switch (kind) {
    case core::Company::Simple:
        return C::CompanySimple;
    case core::Company::DemiSimple:
        return C::CompanyDemiSimple;
    case core::Company::Compound:
        return C::CompanyCompound;
    case core::Company::Capitular:
        return C::CompanyCapitular;
    case core::Company::None:
        break;
    }
    return C::CompanyNone;
}

QString companyText(const core::Chart &chart, Language language)
{
    QStringList lines;
    // The two house numbers take %1 and %2; the three-string arg then fills the lowest markers
    // left, %3, %4 and %5. A chart with no pairs gives an empty text.
    for (const core::HouseCompany &pair : core::companies(chart)) {
        lines << C::CompanyPair.in(language)
                     .arg(pair.first.house)
                     .arg(pair.second.house)
                     .arg(figure(pair.first.figure, language), figure(pair.second.figure, language),
                          companyWord(pair.kind).in(language));
    }
    return lines.join(u'\n');
}

QString wayText(const core::PerfectionWay &way, Language language)
{
    // Both places are read before the switch, even for occupation, whose text uses neither.
    const core::ChartPlace &a = way.places[0];
    const core::ChartPlace &b = way.places[1];
    switch (way.kind) {
    case core::PerfectionKind::Occupation:
        return C::Occupation.in(language);
    case core::PerfectionKind::Conjunction:
        return C::Conjunction.in(language)
            .arg(figure(a.figure, language))
            .arg(a.house)
            .arg(b.house);
    case core::PerfectionKind::Mutation:
        return C::Mutation.in(language).arg(a.house).arg(b.house);
    case core::PerfectionKind::Translation:
        break;
    }
    // Translation and any kind outside the switch end here: the figure from the first place and
    // both houses.
    return C::Translation.in(language).arg(figure(a.figure, language)).arg(a.house).arg(b.house);
}

QString perfectionText(const core::Chart &chart, int quesited, Language language)
{
    const core::Perfection result = core::perfection(chart, quesited);
    // Houses are counted from 0, so house 1 is houses[0] and, for quesited 7, the quesited house
    // is houses[6]; judge keeps quesited within 2 to 12.
    const auto houses = chart.houseCodes();
    QStringList lines{C::PerfectionHead.in(language)
                          .arg(figure(houses[0], language))
                          .arg(quesited)
                          .arg(figure(houses[quesited - 1], language))};
    for (const core::PerfectionWay &way : result.ways)
        lines << wayText(way, language);
    // The head always comes first, then one line for each way, and the denial only when
    // core::perfection reports one.
    if (result.denied())
        lines << C::Denial.in(language);
    return lines.join(u'\n');
}

QString passesText(const core::Chart &chart, Language language)
{
    const core::QuerentPasses result = core::querentPasses(chart);
    const QString querent = figure(result.querent.figure, language);
    if (result.passes.empty())
        return C::PassesNone.in(language).arg(querent);
    QStringList houses;
    for (const core::ChartPlace &pass : result.passes)
        houses << QString::number(pass.house);
    // One house gives the singular sentence; more are listed as, for example, "3, 9".
    const Localized &words = houses.size() == 1 ? C::PassesOne : C::PassesMany;
    return words.in(language).arg(querent, houses.join(QStringLiteral(", ")));
}

} // namespace

QList<Entry> judge(const core::Chart &chart, int quesited, Language language)
{
    // A house outside 2 to 12 is asked as the default, the seventh.
    if (quesited < 2 || quesited > 12)
        quesited = 7;
    // The order here is the order of techniques(): the i-th text goes with the i-th technique, so
    // both lists need the same six entries in the same order.
    const QString texts[] = {
        reconcilerText(chart, language),
        viaText(chart, language),
        fortuneText(chart, language),
        companyText(chart, language),
        perfectionText(chart, quesited, language),
        passesText(chart, language),
    };
    QList<Entry> entries;
    int i = 0;
    for (const ShieldCaptions::Technique &t : ShieldCaptions::techniques()) {
        entries.append({t.name, t.title.in(language), t.explanation.in(language), texts[i]});
        ++i;
    }
    return entries;
}

} // namespace Judgement
