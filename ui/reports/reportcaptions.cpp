// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportcaptions.h"

namespace ReportCaptions
{

namespace
{

using R = CaptionRole;

constexpr ElementCaption Elements[] = {
    {"rtfViewer", R::Text, {"Tiskati", "Drucken", "Print"}},
    {"mnuOtvor", R::Text, {"Otvori", "Öffnen", "Open"}},
    {"mnuSpeich", R::Text, {"Pohrani", "Speichern", "Save"}},
    {"mnuPrint", R::Text, {"Tiskaj", "Drucken", "Print"}},
    {"mnuClose", R::Text, {"Zatvori", "Schließen", "Exit"}},
    // Not in the design: the name a screen reader gives the box.
    {"Box1", R::Name, {"Izvještaj", "Bericht", "Report"}},
};

} // namespace

std::span<const ElementCaption> elements()
{
    return Elements;
}

const Localized Overwrite{"Postoji datoteka s istim imenom. Prepisati?",
                          "Die Datei mit diesem Namen ist schon vorhanden! Überschreiben?",
                          "There is a file with the same name. Overwrite?"};
// Not in the design, which passes a failed save over: the user must know the report is not
// kept.
const Localized SaveFailed{"Izvještaj nije pohranjen: %1",
                           "Der Bericht wurde nicht gespeichert: %1",
                           "The report was not saved: %1"};

} // namespace ReportCaptions
