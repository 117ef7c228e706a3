// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <span>

// The captions of the settings window in the three languages.
namespace SettingsCaptions
{

std::span<const ElementCaption> elements();

// The colour the sample shows, for a screen reader: %1 red, %2 green, %3 blue, 0 to 255.
extern const Localized SampleColour;

} // namespace SettingsCaptions
