// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <span>

// The captions of the help window in the three languages.
namespace HelpCaptions
{
std::span<const ElementCaption> elements();
} // namespace HelpCaptions

// The texts of the info window in the three languages.
namespace InfoCaptions
{
std::span<const ElementCaption> elements();

extern const Localized AuthorsWord;
// The authors, named as a group.
extern const Localized Authors;
// Where to set an address that is missing: %1 the key, %2 the application folder.
extern const Localized NotConfigured;
} // namespace InfoCaptions
