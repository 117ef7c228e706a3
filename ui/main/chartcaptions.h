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
// Houses 1 to 12: sign and chart position, as the report heads them.
extern const std::array<Localized, 12> HouseCaptions;

} // namespace ChartCaptions
