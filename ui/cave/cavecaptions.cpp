// SPDX-License-Identifier: GPL-3.0-or-later
#include "cavecaptions.h"

namespace CaveCaptions
{

namespace
{

using R = CaptionRole;

constexpr ElementCaption Elements[] = {
    {"zmaj", R::Text, {"U zmajevoj spilji", "Drachen´s Höhle", "Dragon's Cave"}},
    {"mnuTisk", R::Text, {"Tiskati", "Speichern / Drucken", "Save/Print"}},
    {"mnuClose", R::Text, {"Zatvori", "Schließen", "Exit"}},
    // The way back reads the same in every language; a screen reader calls it in the user's.
    {"zmajCom", R::Text, {"Natrag", "Natrag", "Natrag"}},
    {"zmajCom", R::Name, {"Natrag", "Zurück", "Back"}},
};

} // namespace

std::span<const ElementCaption> elements()
{
    return Elements;
}

const Localized QuestionPrompt{"Pitanje koje ste postavili?", "Ihre Frage?",
                               "What was your question?"};

const std::array<const char *, 16> LatinNames{
    "Via",           "Populus",       "Puella",         "Puer",          "Laetitia",   "Tristitia",
    "Fortuna maior", "Fortuna minor", "Acquisitio",     "Amissio",       "Conjunctio", "Carcer",
    "Albus",         "Rubeus",        "Caput draconis", "Cauda draconis"};

} // namespace CaveCaptions
