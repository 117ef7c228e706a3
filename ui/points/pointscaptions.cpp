// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointscaptions.h"

namespace PointsCaptions
{

namespace
{

using R = CaptionRole;

// Each entry gives a widget's object name, a role, and its text in Croatian, German and English,
// in that order. Command1 and Command2 appear twice, once for their text and once for their tool
// tip.
constexpr ElementCaption Elements[] = {
    {"frmOwnPoints",
     R::Text,
     {"Majke iz vlastitih točaka", "Mütter aus eigenen Punkten", "Mothers from my own points"}},
    {"Label2",
     R::Text,
     {"Napravite šesnaest redova točaka i prebrojite svaki: prva četiri reda daju prvu majku, "
      "sljedeća četiri drugu, zatim treću i četvrtu. Za svaki red kliknite sredinu za jednu "
      "točku ili stranu za dvije, ili upišite 1 ili 2 ili broj točaka u tom redu (neparan daje "
      "jednu točku, paran dvije) i pritisnite Enter.",
      "Ziehen Sie sechzehn Reihen von Punkten und zählen Sie jede: Die ersten vier Reihen "
      "ergeben die erste Mutter, die nächsten vier die zweite, dann die dritte und die vierte. "
      "Klicken Sie für jede Reihe in die Mitte für einen Punkt oder an eine Seite für zwei, oder "
      "tippen Sie 1 oder 2 oder die Zahl der Punkte dieser Reihe (ungerade ergibt einen Punkt, "
      "gerade zwei) und drücken Sie die Eingabetaste.",
      "Make sixteen lines of dots and count each: the first four lines give the first Mother, "
      "the next four the second, then the third and the fourth. For each line click the middle "
      "for one point or a side for two, or type 1 or 2 or the number of dots in that line (odd "
      "gives one point, even two) and press Enter."}},
    {"Frame1_1", R::Text, {"Majka 1", "Mutter 1", "Mother 1"}},
    {"Frame1_2", R::Text, {"Majka 2", "Mutter 2", "Mother 2"}},
    {"Frame1_3", R::Text, {"Majka 3", "Mutter 3", "Mother 3"}},
    {"Frame1_4", R::Text, {"Majka 4", "Mutter 4", "Mother 4"}},
    {"Command1", R::Text, {"Preuzimam ove majke!", "Mütter übernehmen!", "Take these Mothers!"}},
    {"Command1",
     R::ToolTip,
     {"Sljedeće čitanje postavlja se iz ovih majki",
      "Die nächste Deutung wird aus diesen Müttern "
      "gelegt",
      "The next reading is cast from these Mothers"}},
    {"Command2", R::Text, {"Počinjem ispočetka", "Neu anfangen", "Start again"}},
    {"Command2",
     R::ToolTip,
     {"Briše svih šesnaest redova", "Löscht alle sechzehn Reihen", "Clears all sixteen lines"}},
};

} // namespace

// The span only views the static table, so it stays valid for the life of the program.
std::span<const ElementCaption> elements()
{
    return Elements;
}

// The texts are in the same Croatian, German and English order. %1 is the Mother's number, %2 the
// row within it, and %3 one of the three state texts that follow.
const Localized RowName{"Majka %1, red %2: %3", "Mutter %1, Reihe %2: %3", "Mother %1, row %2: %3"};
// There are exactly three states, one point, two points or empty, matching the only values a row's
// points can take.
const Localized OnePoint{"jedna točka", "ein Punkt", "one point"};
const Localized TwoPoints{"dvije točke", "zwei Punkte", "two points"};
const Localized NoPoints{"prazno", "leer", "empty"};
// %1 is filled with the digits not yet taken, so a screen reader can speak pending input.
const Localized Typed{"upisano %1", "%1 eingegeben", "%1 typed"};
const Localized RowHint{
    "Kliknite sredinu za jednu točku, stranu za dvije; ili upišite 1, 2 ili broj točaka i "
    "pritisnite Enter. Backspace briše.",
    "Klicken Sie in die Mitte für einen Punkt, an eine Seite für zwei; oder tippen Sie 1, 2 oder "
    "die Zahl der Punkte und drücken Sie die Eingabetaste. Die Rücktaste löscht.",
    "Click the middle for one point, a side for two; or type 1, 2 or the number of dots and "
    "press Enter. Backspace clears."};
// The range 1 to 99 matches the two digits a row accepts before it takes the count by itself. Zero
// is the only count inside it that makes no line.
const Localized Refused{"Red ima barem jednu točku: upišite broj od 1 do 99.",
                        "Eine Reihe hat mindestens einen Punkt: Geben Sie eine Zahl von 1 bis 99 "
                        "ein.",
                        "A line has at least one dot: type a number from 1 to 99."};
// This text names the next step, taking the Mothers over and then choosing a reading in the main
// window.
const Localized Complete{
    "Sve četiri majke su tu. Preuzmite ih, pa izaberite čitanje u glavnom prozoru.",
    "Alle vier Mütter stehen. Übernehmen Sie sie und wählen Sie dann im Hauptfenster eine "
    "Deutung.",
    "All four Mothers are set. Take them over, then choose a reading in the main window."};

} // namespace PointsCaptions
