// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The designed typefaces, drawn with faces of the same widths that Debian ships, so that every
// caption fits the place designed for it: "MS Sans Serif", "Microsoft Sans Serif" and "Arial"
// as Liberation Sans, "Book Antiqua" as Liberation Serif.
namespace DesignFont
{
QFont sans(double points, bool bold = true);
QFont serif(double points, bool bold = true);
} // namespace DesignFont
