// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartcaptions.h"

#include "sharedcaptions.h"

namespace ChartCaptions
{

namespace
{

using R = CaptionRole;

// Each entry ties a widget's object name and a caption role to its texts in Croatian, German and
// English, in that order. One name can carry several roles: Command3_0, for example, has both a
// text and a tooltip. The witnesses and the Judge take their texts from SharedCaptions, so every
// window that uses those shows the same words. mnuEngl, mnuGerm and mnuHrv name each language in
// its own tongue in all three slots, so the language menu reads the same whichever language is
// active. mnuFont is in Croatian in every slot.
constexpr ElementCaption Elements[] = {
    // Menus
    {"mnGeom", R::Text, {"Novo pitanje", "Neue Frage", "New question"}},
    // Not in the design: the user's own points for the Mothers, and the shield chart.
    {"mnuOwnPoints", R::Text, {"Vlastite točke", "Eigene Punkte", "My own points"}},
    {"mnuShield", R::Text, {"Štit", "Schild", "Shield chart"}},
    {"mnuview", R::Text, {"Preglednik figura", "Figuren-Viewer", "Figures Viewer"}},
    {"mnuviewdok", R::Text, {"Preglednik tumacenja", "Deutungs-Viewer", "Readings Viewer"}},
    {"mnuTisk", R::Text, {"Pohraniti / Tiskati", "Speichern / Drucken", "Save / Print"}},
    {"mnuJezik", R::Text, {"Promijeni jezik", "Andere Sprache", "Change language"}},
    {"mnuEngl", R::Text, {"English", "English", "English"}},
    {"mnuGerm", R::Text, {"Deutsch", "Deutsch", "Deutsch"}},
    {"mnuHrv", R::Text, {"Hrvatski", "Hrvatski", "Hrvatski"}},
    {"mnuFont",
     R::Text,
     {"Problemi sa hrvatskimi fontovima", "Problemi sa hrvatskimi fontovima",
      "Problemi sa hrvatskimi fontovima"}},
    {"mnuSett", R::Text, {"Postavke", "Einstellungen", "Settings"}},
    {"mnuHelp", R::Text, {"Potpora", "Hilfe", "Help"}},
    {"mnuINfo", R::Text, {"Info", "Info", "Info"}},
    {"mnuExit", R::Text, {"Kraj", "Beenden", "Exit"}},
    // Reading buttons and the dragon button
    {"Command3_0",
     R::Text,
     {"Kaleidoskop: trenutni pregled moje situacije", "Übersicht meiner Situation",
      "About my situation"}},
    {"Command3_1",
     R::Text,
     {"Okolica i poslovni aspekti", "Umgebung und Beruf", "My environment and career"}},
    {"Command3_2",
     R::Text,
     {"Afirmacije: iznova se radjam", "Affirmationen: ich werde neu geboren",
      "Affirmations: I am new born!"}},
    {"Command1",
     R::Text,
     {"Postavljam pitanje i zavirujem u zmajevu spilju",
      "Frage stellen und sich in Drachens Höhle wagen",
      "Ask a question and visit the dragon'cave."}},
    {"Command3_0",
     R::ToolTip,
     {"Koncentriraj se na svoje pitanje!", "Konzentrieren Sie sich auf Ihre Frage!",
      "Concentrate on your question"}},
    {"Command3_1",
     R::ToolTip,
     {"Koncentriraj se na svoje pitanje!", "Konzentrieren Sie sich auf Ihre Frage!",
      "Concentrate on your question"}},
    {"Command1",
     R::ToolTip,
     {"Koncentriraj se na svoje pitanje!", "Konzentrieren Sie sich auf Ihre Frage!",
      "Concentrate on your question"}},
    {"Command3_2",
     R::ToolTip,
     {"Koncentriraj se na svoj problem!", "Konzentrieren Sie sich auf Ihr Problem!",
      "Concentrate on your problem"}},
    // Witnesses and the Judge
    {"lijeviSvjedok", R::Text, SharedCaptions::PastWitness},
    {"desnisvjedok", R::Text, SharedCaptions::FutureWitness},
    {"lblSudac", R::Text, SharedCaptions::Judge},
    // Each witness carries the tooltip of its own time.
    {"lijeviSvjedok",
     R::ToolTip,
     {"Utjecaj proteklih dogadjaja", "Einfluß der Vergangenheit", "Influence of the past events"}},
    {"desnisvjedok",
     R::ToolTip,
     {"Utjecaj buducih dogadjaja", "Einfluß der Zukunft, Zukunftsereignisse",
      "Influence of the future to the present, future events"}},
    {"lblSudac",
     R::ToolTip,
     {"Savjetuje, ukazuje na bitno, daje duhovnu potporu",
      "Ratschläge, Orientierungshilfe, Hinweis auf das Wesentliche, geistige Unterstützung",
      "Takes all in consideration, balances, advices, point to essence, helping"}},
    // Icons
    {"Image1", R::ToolTip, {"Preglednik aktivirati", "Viewer", "Viewer"}},
    {"Image2", R::ToolTip, {"Info", "Info", "Info"}},
    {"Image3", R::ToolTip, {"Postavke", "Einstellungen", "Settings"}},
    {"Image4", R::ToolTip, {"Potpora", "Hilfe", "Help"}},
    // What each house means, on the transparent areas of houses 1 to 12
    {"infozoD_1",
     R::ToolTip,
     {"Stav, rodjenje, osobnost, sudbina, izgled",
      "Geburt, Einstellung, Aussehen, Persönlichkeit, Schicksal",
      "Birth, attitude, look, personality, destiny"}},
    {"infozoD_2",
     R::ToolTip,
     {"Poslovne transakcije, zdravlje, imovina, novac",
      "Geschäftstransaktionen,  Reichtümer, Waren, Geld verdienen",
      "Business transactions, wealth, riches, goods, money earned"}},
    {"infozoD_3",
     R::ToolTip,
     {"Obrazovanje, novosti, studij, savjeti, susjedi, pisma",
      "Bildung, Schulung, Nachrichten, Nachbarn, Intellekt, Gerüchte, Rat, Briefe",
      "Education, schooling, acquaintances, news, neighbors, intellect, rumors, advices, "
      "letters"}},
    {"infozoD_4",
     R::ToolTip,
     {"Roditelji, nasljedstvo, roditeljski dom", "Eltern, Erbschaft,  Elterns Haus",
      "Parents, inheritance, end of matter, parent 's home"}},
    {"infozoD_5",
     R::ToolTip,
     {"Djeca, trudnoca, zadovoljstvo, ljubavne afere, pustolovine",
      "Kinder, Schwangerschaft, Liebesangelegenheiten, Flert, Sex, Liebe, Freuden, Abenteuer,  "
      "Reklame",
      "Children, pregnancy, love affairs, flert, pleasures, adventures, gambling, publicity"}},
    {"infozoD_6",
     R::ToolTip,
     {"Zdravlje, bolest, posluga, svakodnevni zivot, hrana",
      "Gesundheit, Krankheit, Diener, tägliches Leben, Nahrung und Kleidung",
      "Health, desease, subordinated, servants, everyday life, food and clothes \""}},
    {"infozoD_7",
     R::ToolTip,
     {"Svadba, poslovni prijatelji, vidljivi neprijatelji, pravo, ugovori",
      "Ehe, Hochzeit, Geschäftspartner, sichtbare Feinde, juristische Angelegenheiten, Verträge",
      "Marriage, wedding, business partners, visible enemies, matters of low, contracts"}},
    {"infozoD_8",
     R::ToolTip,
     {"Smrt, patnja, opasnosti, kraj neke stvari",
      "Tod, Todesursache, Leiden, Gefahren, Ende der Angelegenheit",
      "Death, cause of death, suffering, perils, dangers, end of matter"}},
    {"infozoD_9",
     R::ToolTip,
     {"Putovanja, religija, spiritualnost, znanost, strane zemlje",
      "Reisen, Religion, Spiritualität, Wissenschaft, Fähigkeiten des Partners, Schule, Ausland",
      "Journeys, religion, spirituality, science, partner 's abilities, school, foreign lands"}},
    {"infozoD_10",
     R::ToolTip,
     {"Poslovna karijera, autoritet, poslodavac, socijalni status, posao ",
      "Karriere, Autorität, Arbeitgeber, sozialer Status, Beruf, Chef",
      "Carrer, superordinated, authority, employer, social status, profession, boss "}},
    {"infozoD_11",
     R::ToolTip,
     {"Prijatelji, potpora, odabrani ljudi, radost",
      "Freunde, Wünsche, gutes Glück, Unterstützung, ausgewählte Menschen",
      "Friends, desires, good fortune, supports, chosen people"}},
    {"infozoD_12",
     R::ToolTip,
     {"Tajne, problemi, restrikcije, porazi, bolnica",
      "Geheimnisse, Schwierigkeiten, Vergiftung, Ängste, Schulden, Einschränkungen, geheime "
      "Feinde, Niederlagen, Intrigen",
      "Secrets, difficulties, poisoning, fears, debth, restrictions, defeats, hospitals"}},
};

} // namespace

// These Localized texts are kept outside the Elements table because they name no widget. Nothing
// applies them by object name, and each one is a standalone three-language value.
const Localized HouseWord{"Kuća", "Haus", "House"};
// The wording differs between languages. The German asks for the question put before the points
// were sown; the other two ask for the question at the start of the session.
const Localized ReportPrompt{"Koje ste pitanje postavili na pocetku ove sesije?",
                             "Welche Frage haben Sie vor dem Säen der Punkte gestellt?",
                             "What was your question in the beginning of this session?"};
// States that the Mothers came from the user's own points, the case that the mnuOwnPoints menu
// entry above names.
const Localized OwnMothersNote{"Majke su postavljene iz vaših vlastitih točaka.",
                               "Die Mütter stammen aus Ihren eigenen Punkten.",
                               "The Mothers were made from your own points."};
// Names no file or path. It says only that the database for the current language cannot be found.
const Localized MissingDatabase{"Ne mogu da nadjem bazu podataka za ovaj jezik!",
                                "Ich kann die Datenbank für diese Sprache nicht finden!",
                                "I cannot find the database for this language!"};
// Every language's text holds exactly one %1 for the cause. One argument fills it whichever
// language is picked; left unfilled, the bare %1 would show.
const Localized TextsUnreadable{
    "Tumačenja nije bilo moguće pročitati iz baze podataka. Uzrok: %1",
    "Die Deutungen konnten nicht aus der Datenbank gelesen werden. Ursache: %1",
    "The interpretations could not be read from the database. Cause: %1"};

// Index 0 is house 1. Each caption joins the house's sign with the figure placed there. Houses run
// mother, daughter, niece in groups of three, and the four groups take the first, fourth, third
// and second of each. For house 8, at index 7, the group is (8 - 1) / 3 = 2, which holds the third
// ones. The position within the group is (8 - 1) % 3 = 1, the daughter. So house 8 reads Scorpio
// (Third daughter). Reordering the array renames every house after it.
const std::array<Localized, 12> HouseCaptions{{
    {"Ovan (Prva majka)", "Widder (Erste Mutter)", "Aries (First mother)"},
    {"Bik (Prva kći)", "Stier (Erste Tochter)", "Taurus (First daughter)"},
    {"Blizanci (Prvi nećak)", "Zwillinge (Erster Cousin)", "Gemini (First niece)"},
    {"Rak (Četvrta majka)", "Krebs  (Vierte Mutter)", "Cancer (Fourth mother)"},
    {"Lav (Četvrta kći)", "Löwe (Vierte Tochter)", "Leo (Fourth daughter)"},
    {"Djevica (Četvrti nećak)", "Jungfrau (Vierter Cousin)", "Virgo (Fourth niece)"},
    {"Vaga (Treća majka)", "Waage (Dritte Mutter)", "Libra (Third mother)"},
    // House 8 holds the third Daughter and house 9 the third Niece, as the cast places them.
    {"Škorpion (Treća kći)", "Skorpion (Dritte Tochter)", "Scorpio (Third daughter)"},
    {"Strijelac (Treći nećak)", "Schütze (Dritter Cousin)", "Sagittarius (Third niece)"},
    {"Jarac (Druga majka)", "Steinbock (Zweite Mutter)", "Capricorn (Second mother)"},
    {"Vodenjak (Druga kći)", "Wassermann (Zweite Tochter)", "Aquarius (Second daughter)"},
    {"Ribe (Drugi nećak)", "Fische (Zweiter Cousin)", "Pisces (Second niece)"},
}};

// Returns a span over the whole table. The table is a constexpr array with static storage, so the
// span stays valid for the program's whole life without any copy.
std::span<const ElementCaption> elements()
{
    // The array converts to a span sized from its initializer, so entries can be added without
    // changing any count.
    return Elements;
}

} // namespace ChartCaptions
