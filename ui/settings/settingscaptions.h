// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <span>

// The captions of the settings window in the three languages.
namespace SettingsCaptions
{

std::span<const ElementCaption> elements();

} // namespace SettingsCaptions
