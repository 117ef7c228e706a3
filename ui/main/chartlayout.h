// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "designunits.h"

#include <QColor>
#include <QPointF>
#include <QRect>

#include <array>
#include <vector>

// Where everything of the chart window stands, in the window's designed units
// (1/1440 inch; 15 to a pixel at 96 dpi), and the colours of the houses' fields.
namespace ChartLayout
{

constexpr int UnitsPerPixel = DesignUnits::PerPixel;
constexpr QRect px(int left, int top, int width, int height)
{
    return DesignUnits::rect(left, top, width, height);
}

// The client area as designed; the window adds its menu bar above it.
constexpr QSize ClientSize(11910 / UnitsPerPixel, 7995 / UnitsPerPixel);
constexpr QSize CellSize(255 / UnitsPerPixel, 375 / UnitsPerPixel);

enum class LabelColour { Cyan, Black, White, WindowFrame };

struct House {
    std::array<int, 3> columns; // left edges of the left, centre and right cells
    std::array<int, 4> rows;    // tops of the four rows
    QRect name;
    LabelColour nameColour;
    bool nameCentred;
    QRect text;  // TekstGeo
    QRect click; // Label16
};

const House &house(int number); // 1..15
// The place of cell 0..11 of a house, in pixels.
QRect cellRect(int house, int cell);
// The transparent areas of houses 1..12 that carry the house meaning as a tooltip.
QRect meaningArea(int house);

// The colour a new question gives the cells of a house: its field's colour in the picture.
QColor fieldColour(int house);

// The picture's fields in client coordinates from (0, 0) to (1, 1).
struct Field {
    int house;
    std::vector<QPointF> corners;
    QColor colour; // invalid: the window's background
};
const std::vector<Field> &pictureFields();
// The zodiac glyph of houses 1..12 (Aries for house 1, counter-clockwise).
QString zodiacGlyph(int house);

// The captions over the centre houses.
constexpr QRect LeftWitnessCaption = px(3000, 4110, 2655, 255);
constexpr QRect RightWitnessCaption = px(6000, 4110, 2775, 255);
constexpr QRect JudgeCaption = px(3120, 2280, 1335, 255);

} // namespace ChartLayout
