// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportcaptions.h"

#include <cstring>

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

struct Message {
    const char *name;
    Localized text;
};

constexpr Message Messages[] = {
    {"overwrite",
     {"Postoji datoteka s istim imenom. Prepisati?",
      "Die Datei mit diesem Namen ist schon vorhanden! Überschreiben?",
      "There is a file with the same name. Overwrite?"}},
    {"printFailed",
     {"Greska! Tiskanje nije moguce!", "Fehler. Drucken ist nicht möglich!",
      "Error! It is not possible to print!"}},
    // Not in the design, which passes a failed save over: the user must know the report is
    // not kept.
    {"saveFailed",
     {"Izvještaj nije pohranjen: %1", "Der Bericht wurde nicht gespeichert: %1",
      "The report was not saved: %1"}},
};

} // namespace

std::span<const ElementCaption> elements()
{
    return Elements;
}

Localized message(const char *name)
{
    for (const Message &m : Messages) {
        if (std::strcmp(m.name, name) == 0)
            return m.text;
    }
    return {"", "", ""};
}

} // namespace ReportCaptions
