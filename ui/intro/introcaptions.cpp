// SPDX-License-Identifier: GPL-3.0-or-later
#include "introcaptions.h"

namespace IntroCaptions
{

namespace
{

using R = CaptionRole;

constexpr ElementCaption Elements[] = {
    // The one cover that says it can be clicked. Its tooltip reads the same in every language;
    // a screen reader announces it, as a button, in the user's.
    {"Label1_4", R::ToolTip, {"Click here to skip!", "Click here to skip!", "Click here to skip!"}},
    {"Label1_4", R::Name, {"Preskoči uvod", "Einführung überspringen", "Skip the introduction"}},
};

} // namespace

std::span<const ElementCaption> elements()
{
    return Elements;
}

} // namespace IntroCaptions
