// SPDX-License-Identifier: GPL-3.0-or-later
#include "shieldcaptions.h"

#include "sharedcaptions.h"

namespace ShieldCaptions
{

namespace
{

using R = CaptionRole;

// Elements and Judgement::judge both find a technique by its place in this table, so moving an
// entry would put its title and explanation on another technique's label and text.
constexpr Technique Techniques[] = {
    {"Reconciler",
     {"Pomiritelj", "Versöhner", "Reconciler"},
     {"Sudac zbrojen s prvom majkom: ublažava ili pooštrava presudu suca.",
      "Der Richter zur ersten Mutter addiert: er mildert oder schärft das Urteil des Richters.",
      "The Judge added to the first Mother: it softens or sharpens the Judge's sentence."}},
    {"ViaPuncti",
     {"Via Puncti (put točke)", "Via Puncti (Weg des Punktes)", "Via Puncti (way of the point)"},
     {"Kad gornji red suca ima jednu točku, redovi s jednom točkom vode do majke ili kćeri iz "
      "koje stvar potječe.",
      "Hat der Kopf des Richters einen Punkt, führen die Köpfe mit einem Punkt hinauf zur Mutter "
      "oder Tochter, aus der die Sache kommt.",
      "When the Judge's head has one point, the one-point heads lead up to the Mother or "
      "Daughter the matter springs from."}},
    {"Fortune",
     {"Dio sreće", "Glücksteil", "Part of Fortune"},
     {"Točke kuća 1 do 12 podijeljene s 12: ostatak imenuje kuću dobitka i sreće.",
      "Die Punkte der Häuser 1 bis 12 geteilt durch 12: der Rest nennt das Haus von Gewinn und "
      "Glück.",
      "The points of houses 1 to 12 divided by 12: the remainder names the house of gain and "
      "good luck."}},
    {"Company",
     {"Društvo kuća", "Gesellschaft der Häuser", "Company of houses"},
     {"Parovi kuća 1-2 do 11-12 čitaju se zajedno kad im figure drže društvo: ista figura, "
      "planet, obrnuti oblik ili glava.",
      "Die Paare 1-2 bis 11-12 werden zusammen gelesen, wenn ihre Figuren Gesellschaft halten: "
      "dieselbe Figur, derselbe Planet, umgekehrt oder derselbe Kopf.",
      "The pairs of houses 1-2 to 11-12 are read together when their figures keep company: the "
      "same figure, planet, reversed form or head."}},
    {"Perfection",
     {"Savršenstvo", "Vollendung", "Perfection"},
     {"Sastaju li se pitatelj (kuća 1) i stvar o kojoj se pita, i kojim putem; bez puta je "
      "uskrata.",
      "Ob der Fragende (Haus 1) und die erfragte Sache zusammenkommen, und auf welchem Weg; "
      "ohne Weg ist es Verweigerung.",
      "Whether the querent (house 1) and the matter asked about come together, and by which "
      "way; no way is denial."}},
    {"Passes",
     {"Prolazi pitatelja", "Wege des Fragenden", "Passes of the querent"},
     {"Gdje se figura prve kuće ponovo javlja, pitatelj ima udjela u stvarima te kuće.",
      "Wo die Figur des ersten Hauses wiederkehrt, hat der Fragende an den Dingen dieses "
      "Hauses teil.",
      "Where the figure of house 1 turns up again, the querent has a part in that house's "
      "matters."}},
};

// The window's caption and the name of the shield picture share this one text.
constexpr Localized WindowTitle{"Geomantijski štit", "Geomantischer Schild", "Geomantic shield"};

// Each row pairs an object name with a role and its three texts; an object can have several rows,
// such as a text and a tooltip.
constexpr ElementCaption Elements[] = {
    {"frmShield", R::Text, WindowTitle},
    {"mnuPrint", R::Text, {"Tiskaj", "Drucken", "Print"}},
    {"mnuSavePicture", R::Text, {"Pohrani kao sliku", "Als Bild speichern", "Save as picture"}},
    {"mnuClose", R::Text, {"Zatvori", "Schließen", "Close"}},
    {"shieldPicture", R::Name, WindowTitle},
    {"lblNoChart",
     R::Text,
     {"Još nema figura: štit se pojavljuje sa sljedećim čitanjem.",
      "Noch keine Figuren: der Schild erscheint mit der nächsten Deutung.",
      "No figures yet: the shield appears with the next reading."}},
    {"fraJudgement", R::Text, {"Tehnike prosudbe", "Deutungstechniken", "Techniques of judgement"}},
    {"lblHouse", R::Text, {"Kuća 1 i kuća", "Haus 1 und Haus", "House 1 and house"}},
    {"spnHouse", R::Name, {"Kuća savršenstva", "Haus der Vollendung", "House of the perfection"}},
    {"lblReconciler", R::Text, Techniques[0].title},
    {"lblReconciler", R::ToolTip, Techniques[0].explanation},
    {"lblViaPuncti", R::Text, Techniques[1].title},
    {"lblViaPuncti", R::ToolTip, Techniques[1].explanation},
    {"lblFortune", R::Text, Techniques[2].title},
    {"lblFortune", R::ToolTip, Techniques[2].explanation},
    {"lblCompany", R::Text, Techniques[3].title},
    {"lblCompany", R::ToolTip, Techniques[3].explanation},
    {"lblPerfection", R::Text, Techniques[4].title},
    {"lblPerfection", R::ToolTip, Techniques[4].explanation},
    {"lblPasses", R::Text, Techniques[5].title},
    {"lblPasses", R::ToolTip, Techniques[5].explanation},
};

// %1 is the Mother's number, 1 to 4; Daughter below works the same way.
constexpr Localized Mother{"Majka %1", "Mutter %1", "Mother %1"};
constexpr Localized Daughter{"Kći %1", "Tochter %1", "Daughter %1"};
// The main window's words for the Nieces.
constexpr Localized Niece{"Nećak %1", "Cousin %1", "Niece %1"};

} // namespace

// The span points into a table with static storage, so it stays valid after the call returns.
std::span<const ElementCaption> elements()
{
    return Elements;
}

// Six techniques, in the order judge() fills in their texts.
std::span<const Technique> techniques()
{
    return Techniques;
}

// The Witnesses and the Judge have names of their own; every other position is numbered from its
// value in the enum.
QString positionName(core::ChartPosition position, core::Language language)
{
    using P = core::ChartPosition;
    const int p = static_cast<int>(position);
    switch (position) {
    case P::LeftWitness:
        return SharedCaptions::PastWitness.in(language);
    case P::RightWitness:
        return SharedCaptions::FutureWitness.in(language);
    case P::Judge:
        return SharedCaptions::Judge.in(language);
    default:
        break;
    }
    // Values 0 to 3 are Mothers 1 to 4, 4 to 7 are Daughters 1 to 4 and the rest are Nieces: for
    // example, 5 gives "Daughter 2" and 9 gives "Niece 2".
    if (p < 4)
        return Mother.in(language).arg(p + 1);
    if (p < 8)
        return Daughter.in(language).arg(p - 3);
    return Niece.in(language).arg(p - 7);
}

// This is the first technique's title, so the text stays the same wherever the Reconciler is
// named.
const Localized Reconciler = Techniques[0].title;
// In all three languages the markers keep their order, so callers fill them the same way whatever
// the language.
const Localized PlaceWithHouse{"%1, kuća %2: %3 (%4)", "%1, Haus %2: %3 (%4)",
                               "%1, house %2: %3 (%4)"};
const Localized PlaceWithoutHouse{"%1: %2 (%3)", "%1: %2 (%3)", "%1: %2 (%3)"};
const Localized HouseNumber{"Kuća %1", "Haus %1", "House %1"};

// The suggested name ends in .png, one of the two extensions the picture is saved under, so it is
// saved as PNG unless the user changes it.
const Localized SavedNameSuggestion{"stit.png", "schild.png", "shield.png"};
const Localized SaveFailed{"Slika nije pohranjena: %1", "Das Bild wurde nicht gespeichert: %1",
                           "The picture was not saved: %1"};
// Only .svg and .png are accepted; any other extension leads to this message.
const Localized UnknownFormat{"Slika se pohranjuje samo kao .svg ili .png: %1",
                              "Das Bild wird nur als .svg oder .png gespeichert: %1",
                              "The picture is saved only as .svg or .png: %1"};

namespace Judgement
{

// %1 is the Judge, %2 the first Mother and %3 the figure they give, all passed by reconcilerText.
const Localized ReconcilerText{"Sudac (%1) zbrojen s prvom majkom (%2) daje: %3.",
                               "Der Richter (%1) zur ersten Mutter (%2) addiert ergibt: %3.",
                               "The Judge (%1) added to the first Mother (%2) gives %3."};
// One step of the path: %1 the position's name, %2 its house and %3 its figure.
const Localized ViaStep{"%1, kuća %2 (%3)", "%1, Haus %2 (%3)", "%1, house %2 (%3)"};
// %1 is the Judge's figure and %2 to %4 are three step texts, so the sentence has room for just
// three steps.
const Localized ViaText{"Od suca (%1) točka se uspinje: %2, zatim %3, i na kraju %4.",
                        "Vom Richter (%1) steigt der Punkt auf: %2, dann %3 und zuletzt %4.",
                        "From the Judge (%1) the point rises: %2, then %3, and at last %4."};
// Used when there is no path, so it takes no arguments.
const Localized ViaNone{"Nema ga: gornji red suca ima dvije točke.",
                        "Keiner: der Kopf des Richters hat zwei Punkte.",
                        "None: the Judge's head has two points."};
// %1 the total points, %2 the remainder, %3 the house and %4 its figure.
const Localized FortuneText{
    "Zbroj točaka dvanaest kuća: %1; podijeljen s 12 ostavlja %2: dio sreće stoji u kući %3 "
    "(%4).",
    "Die Punkte der zwölf Häuser ergeben %1; geteilt durch 12 bleibt %2: der Glücksteil steht "
    "in Haus %3 (%4).",
    "The points of the twelve houses add up to %1; divided by 12 they leave %2: the Part of "
    "Fortune stands in house %3 (%4)."};
// Used when the remainder is 0: it takes only the total and the figure, and writes house 12 into
// the text itself.
const Localized FortuneNothingLeft{
    "Zbroj točaka dvanaest kuća: %1; podijeljen s 12 ne ostavlja ništa, što vrijedi kao 12: dio "
    "sreće stoji u kući 12 (%2).",
    "Die Punkte der zwölf Häuser ergeben %1; geteilt durch 12 bleibt nichts, das zählt als 12: "
    "der Glücksteil steht in Haus 12 (%2).",
    "The points of the twelve houses add up to %1; divided by 12 they leave nothing, which "
    "counts as 12: the Part of Fortune stands in house 12 (%2)."};
// %1 and %2 are the houses, %3 and %4 their figures, and %5 one of the company words below.
const Localized CompanyPair{"Kuće %1 i %2 (%3, %4): %5.", "Häuser %1 und %2 (%3, %4): %5.",
                            "Houses %1 and %2 (%3, %4): %5."};
// Also stands for any kind that companyWord does not list.
const Localized CompanyNone{"bez društva", "keine Gesellschaft", "no company"};
const Localized CompanyCapitular{"po glavi", "kapitular", "capitular"};
const Localized CompanyCompound{"složeno", "zusammengesetzt", "compound"};
const Localized CompanyDemiSimple{"polujednostavno", "halbeinfach", "demi-simple"};
const Localized CompanySimple{"jednostavno", "einfach", "simple"};
// %1 is house 1's figure, %2 the quesited house and %3 its figure; the lines for the ways follow
// it, so in Croatian and English they begin in lower case.
const Localized PerfectionHead{"Kuća 1 (%1) i kuća %2 (%3):", "Haus 1 (%1) und Haus %2 (%3):",
                               "House 1 (%1) and house %2 (%3):"};
const Localized Occupation{"zauzeće: u obje kuće stoji ista figura.",
                           "Besetzung: in beiden Häusern steht dieselbe Figur.",
                           "occupation: the same figure stands in both houses."};
// %1 is the figure from the way's first place, %2 that place's house and %3 the other house.
const Localized Conjunction{"konjunkcija: %1 stoji i u kući %2, uz kuću %3.",
                            "Konjunktion: %1 steht auch in Haus %2, neben Haus %3.",
                            "conjunction: %1 stands again in house %2, next to house %3."};
// Only the two house numbers are filled; no figure is named.
const Localized Mutation{"mutacija: obje figure stoje jedna uz drugu u kućama %1 i %2.",
                         "Mutation: beide Figuren stehen nebeneinander in den Häusern %1 und %2.",
                         "mutation: the two figures stand side by side in houses %1 and %2."};
// %1 is the figure standing next to both, in the houses given as %2 and %3.
const Localized Translation{"prijenos: %1 stoji uz obje, u kućama %2 i %3.",
                            "Übertragung: %1 steht neben beiden, in den Häusern %2 und %3.",
                            "translation: %1 stands next to both, in houses %2 and %3."};
// Added after the ways only when the perfection is denied.
const Localized Denial{"uskrata: ništa ne povezuje te dvije kuće.",
                       "Verweigerung: nichts verbindet die beiden Häuser.",
                       "denial: nothing joins the two houses."};
// %2 is a single house number here; PassesMany takes the list joined by ", ".
const Localized PassesOne{"Figura pitatelja (%1) ponovo stoji u kući %2.",
                          "Die Figur des Fragenden (%1) steht wieder in Haus %2.",
                          "The querent's figure (%1) stands again in house %2."};
const Localized PassesMany{"Figura pitatelja (%1) ponovo stoji u kućama %2.",
                           "Die Figur des Fragenden (%1) steht wieder in den Häusern %2.",
                           "The querent's figure (%1) stands again in houses %2."};
// Used when the querent's figure stands in no other house, so only the figure is filled in.
const Localized PassesNone{"Figura pitatelja (%1) ne stoji ni u jednoj drugoj kući.",
                           "Die Figur des Fragenden (%1) steht in keinem anderen Haus.",
                           "The querent's figure (%1) stands in no other house."};

} // namespace Judgement

} // namespace ShieldCaptions
