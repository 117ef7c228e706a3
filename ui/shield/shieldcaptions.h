// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"
#include "localized.h"

#include <span>

// The texts of the shield window in the three languages.
namespace ShieldCaptions
{

std::span<const ElementCaption> elements();

// The techniques of judgement in the order the pane shows them: the name their elements
// carry ("lbl" + name the title, "txt" + name the result), the title and a one-line
// explanation.
struct Technique {
    const char *name;
    Localized title;
    Localized explanation;
};
std::span<const Technique> techniques();

// The names of the places on the shield: "Mother 1", the witnesses and the Judge under the
// captions the main window gives them. The Reconciler has no chart position of its own.
QString positionName(core::ChartPosition position, core::Language language);
extern const Localized Reconciler;
// How a screen reader tells a place: %1 its name, %2 the house, %3 the figure, %4 its Latin.
extern const Localized PlaceWithHouse;
// The Reconciler, which stands in no house: %1 its name, %2 the figure, %3 its Latin.
extern const Localized PlaceWithoutHouse;
// Under each figure on the shield.
extern const Localized HouseNumber;

extern const Localized SavedNameSuggestion;
extern const Localized SaveFailed;    // %1 the reason
extern const Localized UnknownFormat; // %1 the file name

// The words of the techniques of judgement.
namespace Judgement
{
extern const Localized ReconcilerText; // %1 the Judge, %2 the first Mother, %3 the sum
extern const Localized ViaStep;        // %1 the place, %2 its house, %3 the figure
extern const Localized ViaText;        // %1 the Judge, %2 .. %4 the steps
extern const Localized ViaNone;
extern const Localized FortuneText;        // %1 points, %2 remainder, %3 house, %4 figure
extern const Localized FortuneNothingLeft; // %1 points, %2 figure
extern const Localized CompanyPair;        // %1 %2 houses, %3 %4 figures, %5 the kind
extern const Localized CompanyNone;
extern const Localized CompanyCapitular;
extern const Localized CompanyCompound;
extern const Localized CompanyDemiSimple;
extern const Localized CompanySimple;
extern const Localized PerfectionHead; // %1 house 1's figure, %2 the house, %3 its figure
extern const Localized Occupation;
extern const Localized Conjunction; // %1 the figure, %2 where it stands again, %3 beside
extern const Localized Mutation;    // %1 %2 the houses
extern const Localized Translation; // %1 the figure, %2 %3 the houses
extern const Localized Denial;
extern const Localized PassesOne;  // %1 the figure, %2 the house
extern const Localized PassesMany; // %1 the figure, %2 the houses
extern const Localized PassesNone; // %1 the figure
} // namespace Judgement

} // namespace ShieldCaptions
