// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <QString>

#include <span>

// The texts of the figure viewer and of the all-figures chart in the three languages.
namespace ViewerCaptions
{

std::span<const ElementCaption> viewerElements();
std::span<const ElementCaption> chartElements();

// The accessible name of the description box.
extern const Localized DescriptionName;
// A description could not be written; %1 is the database file, %2 what the engine said.
extern const Localized WriteFailedReadOnly;
extern const Localized WriteFailedLocked;
extern const Localized WriteFailedOther;
// How a chart frame tells its figure to a screen reader: %1 the rows, one word a row.
extern const Localized PointsRowByRow;
extern const Localized OnePoint;
extern const Localized TwoPoints;

// The name under the viewer's figure for figure number 1 to 16 in the viewer's order; the
// viewer spells them its own way in every language. Empty outside 1 to 16.
QString figureName(int number);

} // namespace ViewerCaptions
