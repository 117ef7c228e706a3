// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure.h"

#include <algorithm>

namespace core
{

namespace
{

// Each code spells a figure's rows top to bottom, 1 for a single point and 2 for a double. It is
// followed by the Latin name and the Croatian, German and English display names; findFigure
// searches it linearly by code.
constexpr std::array<Figure, 16> Figures{{
    {1111, "Via", "Put", "Weg", "Way"},
    {1112, "Cauda draconis", "Rep zmaja", "Drachenschwanz", "Dragons Tale"},
    {1121, "Puer", "Dječak", "Knabe", "Boy"},
    {1122, "Fortuna minor", "Mala sreća", "Kleines Glück", "Lesser Fortune"},
    {1211, "Puella", "Djevojka", "Mädchen", "Girl"},
    {1212, "Amissio", "Gubitak", "Verlust", "Loss"},
    {1221, "Carcer", "Zatvor", "Gefängnis", "Prison"},
    {1222, "Laetitia", "Radost", "Freude", "Joy"},
    {2111, "Caput draconis", "Glava zmaja", "Drachenkopf", "Dragons Head"},
    {2112, "Coniunctio", "Susret", "Verbindung", "Conjunction"},
    {2121, "Aquisitio", "Dobitak", "Gewinn", "Acquisition"},
    {2122, "Rubeus", "Crveni", "Rotkopf", "Red"},
    {2211, "Fortuna maior", "Velika sreća", "Großes Glück", "Greater Fortune"},
    {2212, "Albus", "Bijeli", "Weißkopf", "White"},
    {2221, "Tristitia", "Žalost", "Trauer", "Sorrow"},
    {2222, "Populus", "Puk", "People", "People"},
}};

struct Rule {
    FigureCode code;
    Planet planet;
};
// Two figures for each of the seven planets and one for each node; rulingPlanet gives nullopt for
// any code not listed.
constexpr std::array<Rule, 16> Rulers{{
    {1111, Planet::Moon},
    {2222, Planet::Moon},
    {2211, Planet::Sun},
    {1122, Planet::Sun},
    {2121, Planet::Jupiter},
    {1222, Planet::Jupiter},
    {1211, Planet::Venus},
    {1212, Planet::Venus},
    {2112, Planet::Mercury},
    {2212, Planet::Mercury},
    {1121, Planet::Mars},
    {2122, Planet::Mars},
    {1221, Planet::Saturn},
    {2221, Planet::Saturn},
    {2111, Planet::NorthNode},
    {1112, Planet::SouthNode},
}};

// Place value of rows 1 to 4 within a code: row 2 of 1211 is 1211 / 100 % 10 = 2.
constexpr std::array<int, RowCount> Powers{1000, 100, 10, 1};

constexpr std::array<FigureCode, 16> ViewerOrder{1111, 2222, 2211, 1122, 2121, 1212, 2112, 1221,
                                                 1211, 1121, 1222, 2221, 2212, 2122, 2111, 1112};
constexpr std::array<FigureCode, 16> CaveOrder{1111, 2222, 1211, 1121, 1222, 2221, 2211, 1122,
                                               2121, 1212, 2112, 1221, 2212, 2122, 2111, 1112};

} // namespace

// Reverse of languageCode; any other string gives nullopt.
std::optional<Language> languageFromCode(QStringView code)
{
    if (code == u"hrv")
        return Language::Croatian;
    if (code == u"germ")
        return Language::German;
    if (code == u"engl")
        return Language::English;
    return std::nullopt;
}

QString languageCode(Language language)
{
    switch (language) {
    case Language::Croatian:
        return QStringLiteral("hrv");
    case Language::German:
        return QStringLiteral("germ");
    case Language::English:
        break;
    }
    // Any language that is not Croatian or German falls back to engl.
    return QStringLiteral("engl");
}

std::span<const Figure, 16> figureTable()
{
    return Figures;
}

const Figure *findFigure(int code)
{
    const auto it = std::find_if(Figures.begin(), Figures.end(),
                                 [code](const Figure &f) { return f.code == code; });
    return it == Figures.end() ? nullptr : &*it;
}

bool isValidCode(int code)
{
    return findFigure(code) != nullptr;
}

int rowPoints(int code, int row)
{
    // Invalid codes and rows outside 1 to 4 give 0, so figurePoints, rowsOf and litCells see no
    // points for them.
    if (!isValidCode(code) || row < 1 || row > RowCount)
        return 0;
    return code / Powers[row - 1] % 10;
}

// Sum of the four row values, 4 to 8 for a valid code and 0 otherwise; 1212 gives 6.
int figurePoints(int code)
{
    int points = 0;
    for (int row = 1; row <= RowCount; ++row)
        points += rowPoints(code, row);
    return points;
}

FigureCode reversedFigure(int code)
{
    if (!isValidCode(code))
        return 0;
    std::array<std::uint8_t, RowCount> rows{};
    // Row 1 goes to the last slot, turning the figure upside down: 1122 becomes 2211. An invalid
    // code gives 0 above.
    for (int row = 1; row <= RowCount; ++row)
        rows[RowCount - row] = static_cast<std::uint8_t>(rowPoints(code, row));
    return codeFromRows(rows);
}

std::optional<Planet> rulingPlanet(int code)
{
    const auto it = std::find_if(Rulers.begin(), Rulers.end(),
                                 [code](const Rule &r) { return r.code == code; });
    if (it == Rulers.end())
        return std::nullopt;
    return it->planet;
}

std::array<bool, CellCount> litCells(int code)
{
    std::array<bool, CellCount> cells{};
    if (!isValidCode(code))
        return cells;
    // Three cells per row, left to right: a single point lights the middle cell and a double
    // lights both ends, so 1211 lights cells 1, 3, 5, 7 and 10.
    for (int row = 0; row < RowCount; ++row) {
        if (rowPoints(code, row + 1) == 1) {
            cells[3 * row + 1] = true;
        } else {
            cells[3 * row] = true;
            cells[3 * row + 2] = true;
        }
    }
    return cells;
}

QString latinName(int code)
{
    const Figure *f = findFigure(code);
    return f ? QString::fromUtf8(f->latin) : QString();
}

QString displayName(int code, Language language)
{
    const Figure *f = findFigure(code);
    if (!f)
        return {};
    // An unknown code gives an empty name; any language other than Croatian or German gets the
    // English one.
    switch (language) {
    case Language::Croatian:
        return QString::fromUtf8(f->hrv);
    case Language::German:
        return QString::fromUtf8(f->germ);
    case Language::English:
        break;
    }
    return QString::fromUtf8(f->engl);
}

FigureCode codeFromRows(const Rows &rows)
{
    int code = 0;
    // Folds the rows in as decimal digits, {2, 1, 1, 2} giving 2112; nothing is checked, so zeroed
    // rows give 0.
    for (std::uint8_t r : rows)
        code = code * 10 + r;
    return static_cast<FigureCode>(code);
}

Rows rowsOf(int code)
{
    Rows rows{};
    // An invalid code yields four zero rows, because rowPoints returns 0 for it.
    for (int row = 0; row < RowCount; ++row)
        rows[row] = static_cast<std::uint8_t>(rowPoints(code, row + 1));
    return rows;
}

Rows addRows(const Rows &a, const Rows &b)
{
    Rows sum{};
    for (int i = 0; i < RowCount; ++i) {
        // This also makes addFigures return 0 whenever either code is invalid.
        if (a[i] == 0 || b[i] == 0)
            return {}; // no figure added to anything is a figure
        // Odd totals give a single point and even totals a double: 1 + 2 gives 1, while 1 + 1 and
        // 2 + 2 give 2.
        sum[i] = (a[i] + b[i]) % 2 == 1 ? 1 : 2;
    }
    return sum;
}

FigureCode addFigures(FigureCode a, FigureCode b)
{
    return codeFromRows(addRows(rowsOf(a), rowsOf(b)));
}

int rowFromCount(int count)
{
    // A count of marks becomes a row: odd counts give 1, even counts give 2, and counts below one
    // give 0; 7 gives 1 and 4 gives 2.
    if (count < 1)
        return 0;
    return count % 2 == 1 ? 1 : 2;
}

bool canBeJudge(int code)
{
    // True only for a listed code whose rows total an even number, e.g. 1221 (6) but not 1211 (5).
    return isValidCode(code) && figurePoints(code) % 2 == 0;
}

const std::array<FigureCode, 16> &viewerOrder()
{
    return ViewerOrder;
}
const std::array<FigureCode, 16> &caveOrder()
{
    return CaveOrder;
}

QString figureText(int code)
{
    if (!isValidCode(code))
        return {};
    QString text;
    for (int row = 1; row <= RowCount; ++row) {
        if (row > 1)
            text += QStringLiteral("\r\n");
        // Rows are joined by CRLF; a single point is centred in four characters and a double fills
        // both ends, so 1211 begins with "  * " and then "*  *".
        text += rowPoints(code, row) == 1 ? QStringLiteral("  * ") : QStringLiteral("*  *");
    }
    return text;
}

} // namespace core
