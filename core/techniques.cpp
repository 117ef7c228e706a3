// SPDX-License-Identifier: GPL-3.0-or-later
#include "techniques.h"

#include <algorithm>
#include <tuple>

namespace core
{

namespace
{

// Only houses 1 to 12 enter the ring of neighbours, the Part of Fortune and perfection; houses 13
// to 15 never do.
constexpr int TwelveHouses = 12;

// The top row digit: 1 or 2 for a valid figure, 0 for an invalid code, which is what keeps invalid
// codes out of Capitular company and out of the Via Puncti.
int headRow(FigureCode code)
{
    return rowPoints(code, 1);
}

// The houses before and after among houses 1 to 12, 12 and 1 being neighbours.
std::array<int, 2> neighbours(int house)
{
    // House 1 gives {12, 2}, house 12 gives {11, 1}, house 5 gives {4, 6}; the house before always
    // comes first.
    return {house == 1 ? TwelveHouses : house - 1, house == TwelveHouses ? 1 : house + 1};
}

} // namespace

ChartPlace placeOf(const Chart &chart, ChartPosition position)
{
    return {position, houseOfPosition(position), chart.code(position)};
}

ChartPlace placeOfHouse(const Chart &chart, int house)
{
    return placeOf(chart, positionOfHouse(house));
}

Reconciler reconciler(const Chart &chart)
{
    const ChartPlace judge = placeOf(chart, ChartPosition::Judge);
    const ChartPlace mother = placeOf(chart, ChartPosition::Mother1);
    // The Judge is the first place and the first Mother the second; the figure is their row-by-row
    // sum.
    return {judge, mother, addFigures(judge.figure, mother.figure)};
}

std::optional<ViaPuncti> viaPuncti(const Chart &chart)
{
    ViaPuncti via{};
    ChartPosition position = ChartPosition::Judge;
    via.steps[0] = placeOf(chart, position);
    // A Judge with two points in its head row, or an invalid Judge (head row 0), starts no way.
    if (headRow(via.steps[0].figure) != 1)
        return std::nullopt;
    // An odd head row is the sum of one odd and one even head row, so exactly one addend
    // carries the point on.
    for (std::size_t step = 1; step < via.steps.size(); ++step) {
        // Each step climbs from the current position to the two positions that were added to make
        // it; a position with no addends ends the search without a result.
        const auto addends = addendsOf(position);
        if (!addends)
            return std::nullopt;
        const ChartPosition a = (*addends)[0];
        // Only the first addend is tested: when its head row is not 1, the parity rule above puts
        // the point in the second.
        position = headRow(chart.code(a)) == 1 ? a : (*addends)[1];
        via.steps[step] = placeOf(chart, position);
    }
    return via;
}

PartOfFortune partOfFortune(const Chart &chart)
{
    const auto houses = chart.houseCodes();
    int points = 0;
    // houseCodes() is indexed from 0, so h = 0..11 covers houses 1 to 12.
    for (int h = 0; h < TwelveHouses; ++h)
        points += figurePoints(houses[h]);
    // With 70 points the remainder is 10 and the part falls in house 10; with 72 points the
    // remainder is 0 and it falls in house 12.
    const int remainder = points % TwelveHouses;
    return {points, placeOfHouse(chart, remainder == 0 ? TwelveHouses : remainder)};
}

Company companyOf(FigureCode a, FigureCode b)
{
    // Tests run from the strongest kind down and the first match wins; equal codes are Simple
    // before any check of validity, invalid ones included.
    if (a == b)
        return Company::Simple;
    // Requiring a planet for a keeps two invalid codes, which both have none, from counting as the
    // same planet.
    if (rulingPlanet(a) && rulingPlanet(a) == rulingPlanet(b))
        return Company::DemiSimple;
    // reversedFigure gives 0 for an invalid a, so b must be valid or two invalid codes would pass
    // as Compound.
    if (reversedFigure(a) == b && isValidCode(b))
        return Company::Compound;
    if (headRow(a) != 0 && headRow(a) == headRow(b))
        return Company::Capitular;
    return Company::None;
}

std::array<HouseCompany, 6> companies(const Chart &chart)
{
    std::array<HouseCompany, 6> pairs{};
    for (int i = 0; i < 6; ++i) {
        // Pair i holds houses 2i + 1 and 2i + 2: i = 2 gives houses 5 and 6.
        const ChartPlace first = placeOfHouse(chart, 2 * i + 1);
        const ChartPlace second = placeOfHouse(chart, 2 * i + 2);
        pairs[i] = {first, second, companyOf(first.figure, second.figure)};
    }
    return pairs;
}

Perfection perfection(const Chart &chart, int quesited)
{
    Perfection result{quesited, {}};
    // An out-of-range quesited house returns with no ways, so denied() is true.
    if (quesited < 2 || quesited > TwelveHouses)
        return result;

    const auto houses = chart.houseCodes();
    // The significators are house 1 and the quesited house; the lambdas below keep them out of the
    // places where a figure stands again.
    auto figureIn = [&houses](int house) { return houses[house - 1]; };
    auto place = [&chart](int house) { return placeOfHouse(chart, house); };
    auto isSignificator = [quesited](int house) { return house == 1 || house == quesited; };
    const FigureCode querent = figureIn(1);
    const FigureCode quesitedFigure = figureIn(quesited);
    auto add = [&](PerfectionKind kind, int first, int second) {
        result.ways.push_back({kind, {place(first), place(second)}});
    };

    if (querent == quesitedFigure)
        add(PerfectionKind::Occupation, 1, quesited);

    // Conjunction of the querent's figure beside the quesited house: with quesited 2 the
    // neighbours are 1 and 3, and house 1 is skipped as a significator.
    for (int n : neighbours(quesited)) {
        if (!isSignificator(n) && figureIn(n) == querent)
            add(PerfectionKind::Conjunction, n, quesited);
    }
    // The other direction: the quesited figure standing again beside house 1, listed with house 1
    // as the house it stands next to.
    for (int n : neighbours(1)) {
        if (!isSignificator(n) && figureIn(n) == quesitedFigure)
            add(PerfectionKind::Conjunction, n, 1);
    }

    // Every adjacent pair of the ring is tried once, 12 and 1 included, though that pair is always
    // skipped because house 1 is a significator. When the querent's and the quesited's figures are
    // equal, the first branch wins and the places keep ring order.
    for (int h = 1; h <= TwelveHouses; ++h) {
        const int next = neighbours(h)[1];
        if (isSignificator(h) || isSignificator(next))
            continue;
        if (figureIn(h) == querent && figureIn(next) == quesitedFigure)
            add(PerfectionKind::Mutation, h, next);
        else if (figureIn(h) == quesitedFigure && figureIn(next) == querent)
            add(PerfectionKind::Mutation, next, h);
    }

    // With quesited 3 the neighbour sets {12, 2} and {2, 4} share house 2, which cannot be both
    // ends of a translation and is skipped. The carrier must be a third figure, neither
    // significator's.
    for (int nearQuerent : neighbours(1)) {
        for (int nearQuesited : neighbours(quesited)) {
            if (isSignificator(nearQuerent) || isSignificator(nearQuesited) ||
                nearQuerent == nearQuesited)
                continue;
            const FigureCode carrier = figureIn(nearQuerent);
            if (carrier == figureIn(nearQuesited) && carrier != querent &&
                carrier != quesitedFigure)
                add(PerfectionKind::Translation, nearQuerent, nearQuesited);
        }
    }

    // Sorting by kind, then by the two houses, gives the order the header promises, whatever order
    // the searches above found them in.
    std::stable_sort(result.ways.begin(), result.ways.end(),
                     [](const PerfectionWay &x, const PerfectionWay &y) {
                         return std::tuple(x.kind, x.places[0].house, x.places[1].house) <
                                std::tuple(y.kind, y.places[0].house, y.places[1].house);
                     });
    return result;
}

QuerentPasses querentPasses(const Chart &chart)
{
    QuerentPasses result{placeOfHouse(chart, 1), {}};
    // Houses 2 to 12 are visited in rising order, so the passes come out in house order; house 1
    // itself is never a pass.
    for (int h = 2; h <= TwelveHouses; ++h) {
        const ChartPlace there = placeOfHouse(chart, h);
        if (there.figure == result.querent.figure)
            result.passes.push_back(there);
    }
    return result;
}

} // namespace core
