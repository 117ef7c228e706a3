// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpcaptions.h"

namespace
{

using R = CaptionRole;

// Each entry names a window object, the property its caption sets, and the caption in Croatian,
// German and English, in that order. The topic entries come in the same order as the help window's
// menu.
constexpr ElementCaption HelpElements[] = {
    {"frmHelp", R::Text, {"Potpora", "Hilfe", "Help"}},
    {"mnuGeom", R::Text, {"O pjeskariji!", "Über Geomantie!", "What is geomancy?"}},
    {"mnuRad",
     R::Text,
     {"Rad s programom!", "Arbeit mit dem Programm!", "Working with the programme!"}},
    {"mnuStep",
     R::Text,
     {"Pjeskarija: korak po korak", "Geomantie: Erste Schritte", "Geomancy: Step-by-Step"}},
    {"mnuAfirm", R::Text, {"Afirmacije", "Affirmationen", "Afirmations"}},
    {"mnuFont", R::Text, {"Fonts", "Fonts", "Fonts"}},
    {"mnuExit", R::Text, {"Kraj", "Beenden", "Exit"}},
};

// Image2 and Image3 get only a tooltip, so the images themselves carry no caption.
constexpr ElementCaption InfoElements[] = {
    {"Kontakt", R::Text, {"Kontakt", "Kontakt", "Kontakt"}},
    {"Label1_0",
     R::Text,
     {"Za informacije javite nam se mailom",
      "Schreiben sie uns eine Mail, wenn Sie zusätzliche Infos brauchen!",
      "Send us a mail, if you want further information!"}},
    {"Label1_1",
     R::Text,
     {"... ili nas posjetite u Internetu:", "... oder besuchen Sie uns im Internet:",
      "... or visit us in Internet:"}},
    // The close button reads the same in every language; a screen reader calls it in the user's.
    {"Command1", R::Text, {"Zatvori", "Zatvori", "Zatvori"}},
    {"Command1", R::Name, {"Zatvori", "Schließen", "Close"}},
    {"Image2", R::ToolTip, {"Pošaljite nam mail", "Mail an uns", "Mail to us"}},
    {"Image3", R::ToolTip, {"Naša web stranica", "Unsere Webseite", "Our web page"}},
};

} // namespace

namespace HelpCaptions
{

// The span points into a static array, so a caller can keep it for as long as the program runs.
std::span<const ElementCaption> elements()
{
    return HelpElements;
}

} // namespace HelpCaptions

namespace InfoCaptions
{

std::span<const ElementCaption> elements()
{
    return InfoElements;
}

// The label goes before the group of authors, with the colon part of each translation.
const Localized AuthorsWord{"Autori:", "Autoren:", "Authors:"};
const Localized Authors{"Tim programa Pulvaris", "Das Pulvaris-Team", "The Pulvaris team"};
// Each translation keeps both placeholders, so the caller's two arg calls fit whichever language
// it picks.
const Localized NotConfigured{
    "Adresa nije zadana: upišite je kao %1 u datoteku pulvaris.ini u mapi programa %2",
    "Keine Adresse eingerichtet: tragen Sie sie als %1 in die Datei pulvaris.ini im "
    "Programmordner %2 ein",
    "No address set: enter it as %1 in the file pulvaris.ini in the program's folder %2"};

} // namespace InfoCaptions
