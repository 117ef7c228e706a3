// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <array>
#include <span>

// The captions and names of the dragon's cave in the three languages.
namespace CaveCaptions
{

std::span<const ElementCaption> elements();

// Asked of the user when the answer is printed.
extern const Localized QuestionPrompt;

// The cave's own Latin forms, by figure number 1 to 16 (element n - 1).
extern const std::array<const char *, 16> LatinNames;

} // namespace CaveCaptions
