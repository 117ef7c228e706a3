// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <span>

// The captions of the settings window in the three languages.
namespace SettingsCaptions
{

std::span<const ElementCaption> elements();

// Names for screen readers of the controls that show no caption of their own.
struct AccessibleName {
    const char *element; // UTF-8: one slider's name has an umlaut
    Localized name;
};
std::span<const AccessibleName> accessibleNames();

} // namespace SettingsCaptions
