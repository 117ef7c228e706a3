// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "localized.h"

#include <span>

// The captions and spoken texts of the window for the user's own points, in three languages.
namespace PointsCaptions
{

std::span<const ElementCaption> elements();

// "Mother 2, row 3: two points": a row as a screen reader names it.
extern const Localized RowName;
extern const Localized OnePoint;
extern const Localized TwoPoints;
extern const Localized NoPoints;
// Digits typed into a row and not yet taken.
extern const Localized Typed;
// How a row is entered, by mouse and by keyboard.
extern const Localized RowHint;
// A count that makes no line.
extern const Localized Refused;
extern const Localized Complete;

} // namespace PointsCaptions
