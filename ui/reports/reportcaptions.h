// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <span>

// The report viewer's captions and messages in the three languages.
namespace ReportCaptions
{

std::span<const ElementCaption> elements();

extern const Localized Overwrite;
extern const Localized SaveFailed; // %1 the reason

} // namespace ReportCaptions
