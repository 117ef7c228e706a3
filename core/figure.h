// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace core
{

// A figure as four decimal digits, top row first: 1 = one point, 2 = two points.
// 0 means that no figure has been cast.
using FigureCode = std::int16_t;

enum class Language { Croatian, German, English };

// LanguageCode texts as stored in settings: "hrv", "germ", "engl".
std::optional<Language> languageFromCode(QStringView code);
QString languageCode(Language language);

constexpr int RowCount = 4;
constexpr int CellCount = 12; // PointGrid: three cells a row, numbered row by row from the top
constexpr int HouseCount = 15;

// A figure's rows from the top, each 1 or 2 points.
using Rows = std::array<std::uint8_t, RowCount>;

struct Figure {
    FigureCode code;
    const char *latin;
    const char *hrv;
    const char *germ;
    const char *engl;
};

// The sixteen figures in code order.
std::span<const Figure, 16> figureTable();

bool isValidCode(int code);
const Figure *findFigure(int code);

// Digit of row 1 (top) to 4; 0 for an invalid code.
int rowPoints(int code, int row);

// The points of a figure, the sum of its four row digits: 4 to 8; 0 for an invalid code.
int figurePoints(int code);

// The figure turned upside down (rows in reverse order); 0 for an invalid code.
FigureCode reversedFigure(int code);

// The planets that rule the figures; the two nodes of the Moon count as two planets.
enum class Planet { Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, NorthNode, SouthNode };

// The ruling planet of a figure; none for an invalid code.
std::optional<Planet> rulingPlanet(int code);

// Lit cells of the PointGrid: a one-point row lights its centre, a two-point row its sides.
std::array<bool, CellCount> litCells(int code);

QString latinName(int code);
QString displayName(int code, Language language);

// Row by row: an odd sum gives one point, an even sum two; all zero when a side has an
// empty row (no figure).
Rows addRows(const Rows &a, const Rows &b);
FigureCode addFigures(FigureCode a, FigureCode b);

// A line of dots made by hand, counted off by twos: an odd count leaves one point, an even
// count two. 0 for a count below one, which makes no line.
int rowFromCount(int count);

// Builds a code from four row values by appending digits.
FigureCode codeFromRows(const Rows &rows);
// The rows of a code; all zero for an invalid code.
Rows rowsOf(int code);

// The Judge, the sum of all Mothers and Daughters, always has an even number of points:
// only the eight figures with an even count can stand in its place.
bool canBeJudge(int code);

// Figure numbers ("broj") 1..16: element n - 1 is the code of figure number n.
const std::array<FigureCode, 16> &viewerOrder(); // pjeskarija, the figure viewer, the intro
const std::array<FigureCode, 16> &caveOrder();   // zmaj, the dragon's cave

// The figure written as four lines of four characters joined by CR LF.
QString figureText(int code);

} // namespace core
