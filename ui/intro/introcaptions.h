// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <span>

// The captions of the intro window in the three languages.
namespace IntroCaptions
{
std::span<const ElementCaption> elements();
} // namespace IntroCaptions
