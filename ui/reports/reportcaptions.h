// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <span>

// The report viewer's captions and messages in the three languages.
namespace ReportCaptions
{

std::span<const ElementCaption> elements();
// The messages, by name: "overwrite", "printFailed", "saveFailed".
Localized message(const char *name);

} // namespace ReportCaptions
