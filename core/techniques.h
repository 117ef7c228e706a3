// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"

#include <array>
#include <optional>
#include <vector>

// The classic techniques of judgement, read off a cast chart. The results carry positions,
// houses, figures and kinds only; the windows and the terminal program put words to them.
namespace core
{

// One place of the chart with the figure that stands there.
struct ChartPlace {
    ChartPosition position;
    int house; // 1..15
    FigureCode figure;

    friend bool operator==(const ChartPlace &, const ChartPlace &) = default;
};

ChartPlace placeOf(const Chart &chart, ChartPosition position);
ChartPlace placeOfHouse(const Chart &chart, int house); // house 1..15

// The Reconciler: the Judge added to the first Mother.
struct Reconciler {
    ChartPlace judge;
    ChartPlace firstMother;
    FigureCode figure;
};
Reconciler reconciler(const Chart &chart);

// The Via Puncti, the way of the point: from the Judge up through the one figure of each pair
// whose head row has one point. Judge, a Witness, a Niece, then a Mother or a Daughter.
struct ViaPuncti {
    std::array<ChartPlace, 4> steps;
};
// None when the Judge's head row has two points.
std::optional<ViaPuncti> viaPuncti(const Chart &chart);

// The Part of Fortune: the points of the figures of houses 1 to 12 divided by 12; the
// remainder names the house, a remainder of 0 house 12.
struct PartOfFortune {
    int points; // 48..96
    ChartPlace place;
};
PartOfFortune partOfFortune(const Chart &chart);

// The company of two houses, weakest first so that kinds compare by strength.
enum class Company {
    None,
    Capitular,  // the same head row
    Compound,   // one figure is the other upside down (never a figure with itself)
    DemiSimple, // different figures with the same ruling planet
    Simple,     // the same figure
};

// The strongest company that two of the sixteen figures keep.
Company companyOf(FigureCode a, FigureCode b);

struct HouseCompany {
    ChartPlace first; // the odd house
    ChartPlace second;
    Company kind;
};
// The pairs 1-2, 3-4, 5-6, 7-8, 9-10, 11-12 in that order.
std::array<HouseCompany, 6> companies(const Chart &chart);

// Perfection between house 1, the querent, and a quesited house.
enum class PerfectionKind {
    Occupation,  // the same figure in both houses
    Conjunction, // the figure of one stands again in a house next to the other
    Mutation,    // the two figures stand side by side in another pair of houses
    Translation, // a third figure stands next to both houses
};

// Neighbours are counted among houses 1 to 12, 12 and 1 being neighbours; the two houses
// themselves never count as places where a figure stands again.
struct PerfectionWay {
    PerfectionKind kind;
    // Occupation: house 1 and the quesited house.
    // Conjunction: where the moving figure stands again, then the house it stands next to.
    // Mutation: where the querent's figure stands, then where the quesited's stands beside it;
    //           neither is house 1 nor the quesited house.
    // Translation: the house next to house 1, then the different house next to the quesited
    //              house, both holding the same figure that is neither of the two.
    std::array<ChartPlace, 2> places;
};

struct Perfection {
    int quesited; // 2..12
    // Every way that holds, by kind in the order above, then by the houses of the places.
    std::vector<PerfectionWay> ways;

    // Denial: no way holds.
    bool denied() const { return ways.empty(); }
};
// A quesited house outside 2..12 has no ways.
Perfection perfection(const Chart &chart, int quesited = 7);

// The passes of the querent: the houses where the figure of house 1 appears again. Only
// houses 2 to 12 count; the Witnesses and the Judge are not houses of the querent's matters.
struct QuerentPasses {
    ChartPlace querent;
    std::vector<ChartPlace> passes; // in house order
};
QuerentPasses querentPasses(const Chart &chart);

} // namespace core
