// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewercaptions.h"

#include <array>

namespace ViewerCaptions
{

namespace
{

using R = CaptionRole;

// Each entry names an element by objectName, then its role, then its text in Croatian, German and
// English, the order of Localized's fields. The first entry is matched against the window's own
// objectName before any child, so it captions the window. No entry here has the Name role, so an
// arrow button with no text gets its tooltip as its accessible name.
constexpr ElementCaption ViewerElements[] = {
    {"Preglednik", R::Text, {"Preglednik", "Viewer", "Viewer"}},
    {"mnuEdit", R::Text, {"Editirati tekst", "Text bearbeiten", "Edit text"}},
    {"mnuBrz", R::Text, {"Ubrzaj", "Schneller!", "Faster!"}},
    {"mnuSvefig", R::Text, {"Sve figure", "Alle Figuren", "All Figures"}},
    {"mnuClose", R::Text, {"Zatvoriti", "Schließen", "Exit"}},
    {"Data1", R::Text, {"Listaj!", "Blättern", "Move"}},
    // Never shown: the button only stands for drawing the current record's figure.
    {"Command1", R::Text, {"Listaj!", "Listaj!", "Listaj!"}},
    // The browse buttons carry arrows, so their tooltips are their names.
    {"Data1First", R::ToolTip, {"Prva figura", "Erste Figur", "First figure"}},
    {"Data1Previous", R::ToolTip, {"Prethodna figura", "Vorige Figur", "Previous figure"}},
    {"Data1Next", R::ToolTip, {"Sljedeća figura", "Nächste Figur", "Next figure"}},
    {"Data1Last", R::ToolTip, {"Posljednja figura", "Letzte Figur", "Last figure"}},
};

// The frames run in this order: Frame1_2 is Puella. The viewer's order differs, since
// figureName(3) gives "Fortuna maior", so a frame's index is never the viewer's figure number.
constexpr ElementCaption ChartElements[] = {
    {"frmSveFig",
     R::Text,
     {"Šesnaest figura geomancije", "Die sechzehn Figuren der Geomantie",
      "The sixteen figures of geomancy"}},
    // The frames keep their Latin captions, short forms and spellings as they are, in every
    // language.
    {"Frame1_0", R::Text, {"Via", "Via", "Via"}},
    {"Frame1_1", R::Text, {"Populus", "Populus", "Populus"}},
    {"Frame1_2", R::Text, {"Puella", "Puella", "Puella"}},
    {"Frame1_3", R::Text, {"Puer", "Puer", "Puer"}},
    {"Frame1_4", R::Text, {"Caput drac.", "Caput drac.", "Caput drac."}},
    {"Frame1_5", R::Text, {"Cauda drac.", "Cauda drac.", "Cauda drac."}},
    {"Frame1_6", R::Text, {"Laetitia", "Laetitia", "Laetitia"}},
    {"Frame1_7", R::Text, {"Tristitia", "Tristitia", "Tristitia"}},
    {"Frame1_8", R::Text, {"Fortuna mai.", "Fortuna mai.", "Fortuna mai."}},
    {"Frame1_9", R::Text, {"Fortuna min.", "Fortuna min.", "Fortuna min."}},
    {"Frame1_10", R::Text, {"Aquisitio", "Aquisitio", "Aquisitio"}},
    {"Frame1_11", R::Text, {"Ammisio", "Ammisio", "Ammisio"}},
    {"Frame1_12", R::Text, {"Cojunctio", "Cojunctio", "Cojunctio"}},
    {"Frame1_13", R::Text, {"Carcer", "Carcer", "Carcer"}},
    {"Frame1_14", R::Text, {"Albus", "Albus", "Albus"}},
    {"Frame1_15", R::Text, {"Rubeus", "Rubeus", "Rubeus"}},
};

// Figure numbers 1 to 16 in the viewer's order, as the viewer writes them.
constexpr std::array<const char *, 16> FigureNames{
    "Via",        "Populus", "Fortuna maior",  "Fortuna minor",  "Acquisitio", "ammisio",
    "Conjunctio", "Carcer",  "Puella",         "Puer",           "Laetitia",   "Tristitia",
    "Albus",      "Rubeus",  "Caput draconis", "Cauda draconis",
};

} // namespace

// The span points at the static table itself and stays valid for the whole run of the program.
std::span<const ElementCaption> viewerElements()
{
    return ViewerElements;
}

// Like viewerElements, this hands out a view of a table with static storage, so callers may keep
// the span.
std::span<const ElementCaption> chartElements()
{
    return ChartElements;
}

// Only the description box reads this text.
const Localized DescriptionName{"Opis figure", "Beschreibung der Figur",
                                "Description of the figure"};

// The three failure texts differ by cause, and the caller picks one of them; this one and
// WriteFailedLocked fill only %1.
const Localized WriteFailedReadOnly{
    "Izmijenjeni opis ne mogu spremiti: datoteka baze podataka %1 je samo za čitanje. Tvoj "
    "tekst ostaje u polju.",
    "Der geänderte Text kann nicht gespeichert werden: Die Datenbankdatei %1 ist "
    "schreibgeschützt. Ihr Text bleibt im Feld.",
    "The changed description cannot be saved: the database file %1 is read-only. Your text "
    "stays in the box."};

const Localized WriteFailedLocked{
    "Izmijenjeni opis ne mogu spremiti: datoteku baze podataka %1 zaključao je drugi program. "
    "Tvoj tekst ostaje u polju; zatvori taj program i pokušaj ponovo.",
    "Der geänderte Text kann nicht gespeichert werden: Die Datenbankdatei %1 ist von einem "
    "anderen Programm gesperrt. Ihr Text bleibt im Feld; schließen Sie das andere Programm und "
    "versuchen Sie es erneut.",
    "The changed description cannot be saved: another program has locked the database file "
    "%1. Your text stays in the box; close that program and try again."};

// Only this text has a %2 slot, for the engine's own message.
const Localized WriteFailedOther{
    "Izmijenjeni opis ne mogu spremiti u datoteku baze podataka %1 (%2). Tvoj tekst ostaje u "
    "polju.",
    "Der geänderte Text kann nicht in der Datenbankdatei %1 gespeichert werden (%2). Ihr Text "
    "bleibt im Feld.",
    "The changed description cannot be saved in the database file %1 (%2). Your text stays in "
    "the box."};

// OnePoint and TwoPoints are the row words that fill %1.
const Localized PointsRowByRow{"Točke, red po red: %1", "Punkte, Reihe für Reihe: %1",
                               "Points, row by row: %1"};
const Localized OnePoint{"jedna", "eins", "one"};
const Localized TwoPoints{"dvije", "zwei", "two"};

// The range check keeps number - 1 inside the array. figureName(1) is "Via", figureName(16) is
// "Cauda draconis", and 0 or 17 give a null QString, which is also empty.
QString figureName(int number)
{
    // fromLatin1 is enough because every name in FigureNames is plain ASCII.
    return number >= 1 && number <= int(FigureNames.size())
               ? QString::fromLatin1(FigureNames[number - 1])
               : QString();
}

} // namespace ViewerCaptions
