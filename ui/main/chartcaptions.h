// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <array>
#include <span>

// The captions of the chart window in the three languages.
namespace ChartCaptions
{

std::span<const ElementCaption> elements();

extern const Localized HouseWord;
extern const Localized ReportPrompt;
extern const Localized MissingDatabase;
// The report's line for a reading cast from the user's own points.
extern const Localized OwnMothersNote;
// The texts of a reading could not be read; %1 is the file and the cause.
extern const Localized TextsUnreadable;
// Houses 1 to 12: sign and chart position, as the report heads them.
extern const std::array<Localized, 12> HouseCaptions;

} // namespace ChartCaptions
