// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingscaptions.h"

namespace SettingsCaptions
{

namespace
{

using R = CaptionRole;

constexpr ElementCaption Elements[] = {
    {"Frmboja", R::Text, {"Postavke", "Einstellungen", "Settings"}},
    {"Frame1", R::Text, {"Boja", "Farbe", "Color"}},
    {"Command1", R::Text, {"Preuzimam ovu boju!", "Farbe übernehmen!", "Set the color!"}},
    {"Label17",
     R::Text,
     {"Ovdje možete ubrzati ili usporiti slaganje figura u glavnom programu",
      "Hier können Sie die Geschwindigkeit der Figurenbildung einstellen, so dass dies "
      "schneller oder langsamer abläuft.",
      "Velocity of sowing figures: you can here speed up, if the casting of points is too "
      "slow!"}},
    {"Label21", R::Text, {"Interval", "Interval", "Interval"}},
    {"cmdEnde", R::Text, {"Izlazim", "Zurück", "Back"}},
    {"cmdEnde",
     R::ToolTip,
     {"Vratiti se na glavni prozor", "Vratiti se na glavni prozor", "Vratiti se na glavni prozor"}},
    // The sample's tooltip is German in every language; what it is, is told in the user's.
    {"Picture11",
     R::ToolTip,
     {"hier klicken, wenn Kästchen markiert", "hier klicken, wenn Kästchen markiert",
      "hier klicken, wenn Kästchen markiert"}},
    {"Picture11", R::Name, {"Uzorak boje", "Farbmuster", "Color sample"}},
    // The sliders and the scroll bar show no caption of their own; the scroll bar is named by
    // the caption beside it, the same in every language.
    {"SldRot", R::Name, {"Crvena", "Rot", "Red"}},
    {"SldGrün", R::Name, {"Zelena", "Grün", "Green"}},
    {"SldBlau", R::Name, {"Plava", "Blau", "Blue"}},
    {"VScroll1", R::Name, {"Interval", "Interval", "Interval"}},
};

} // namespace

std::span<const ElementCaption> elements()
{
    return Elements;
}

const Localized SampleColour{"crvena %1, zelena %2, plava %3", "Rot %1, Grün %2, Blau %3",
                             "red %1, green %2, blue %3"};

} // namespace SettingsCaptions
