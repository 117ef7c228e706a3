// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartlayout.h"

#include "figure.h"

#include <QPalette>

namespace ChartLayout
{

namespace
{

using C = LabelColour;

// One entry per house, house n at index n-1, all in design units that px turns into pixels: the
// left edges of the three cell columns, the tops of the four cell rows, the name label's place,
// the name's colour and whether it is centred, the text box, and the area that takes clicks.
const std::array<House, core::HouseCount> Houses{{
    {{1665, 2025, 2385},
     {3240, 3600, 3960, 4320},
     px(1320, 4800, 1695, 255),
     C::Cyan,
     true,
     px(960, 3360, 1935, 1215),
     px(1680, 3360, 1095, 1455)},
    {{360, 720, 1080},
     {5160, 5520, 5880, 6240},
     px(120, 6840, 1455, 375),
     C::Cyan,
     true,
     px(120, 5400, 1935, 1215),
     px(240, 5160, 1140, 1575)},
    {{2565, 2880, 3195},
     {6440, 6765, 7105, 7445},
     px(4080, 7440, 1335, 375),
     C::Black,
     false,
     px(2040, 6720, 1935, 1095),
     px(2520, 6480, 975, 1365)},
    {{5505, 5850, 6180},
     {6195, 6465, 6735, 7005},
     px(7080, 6120, 1455, 255),
     C::Cyan,
     false,
     px(5000, 6120, 1935, 1095),
     px(5400, 6240, 1020, 1200)},
    {{8535, 8850, 9195},
     {6440, 6765, 7105, 7445},
     px(10080, 7560, 1575, 255),
     C::Cyan,
     false,
     px(8000, 6720, 1935, 1095),
     px(8400, 6480, 975, 1275)},
    {{10605, 10965, 11325},
     {5160, 5520, 5880, 6240},
     px(10320, 6720, 1455, 375),
     C::Cyan,
     true,
     px(9960, 5400, 1815, 1215),
     px(10560, 5160, 1095, 1575)},
    {{9240, 9600, 9960},
     {3240, 3600, 3960, 4320},
     px(9000, 4800, 1455, 255),
     C::Black,
     true,
     px(9000, 3360, 1935, 1215),
     px(9120, 3120, 1095, 1575)},
    {{10560, 10920, 11280},
     {1200, 1560, 1920, 2280},
     px(10200, 2880, 1695, 255),
     C::Cyan,
     true,
     px(9960, 1400, 1815, 1215),
     px(10560, 1080, 1095, 1575)},
    {{8415, 8760, 9120},
     {195, 495, 780, 1080},
     px(9960, 120, 1695, 255),
     C::Cyan,
     false,
     px(7920, 120, 1935, 1215),
     px(8400, 240, 975, 1245)},
    {{5520, 5805, 6105},
     {420, 705, 1005, 1305},
     px(7080, 1680, 1695, 255),
     C::Cyan,
     false,
     px(4920, 720, 1935, 1095),
     px(5520, 480, 855, 1215)},
    {{2505, 2865, 3195},
     {195, 480, 765, 1035},
     px(4080, 120, 1695, 255),
     C::Black,
     false,
     px(2040, 120, 1935, 1215),
     px(2400, 240, 975, 1215)},
    {{360, 720, 1080},
     {1200, 1560, 1920, 2280},
     px(0, 2880, 1695, 255),
     C::Cyan,
     true,
     px(120, 1400, 1935, 1215),
     px(240, 1080, 1215, 1695)},
    {{3960, 4320, 4680},
     {4380, 4695, 5010, 5325},
     px(5040, 4560, 855, 945),
     C::White,
     true,
     px(3120, 4440, 2775, 1215),
     px(3840, 4320, 1095, 1395)},
    {{7080, 7440, 7800},
     {4380, 4695, 5010, 5320},
     px(8040, 4560, 735, 945),
     C::WindowFrame,
     true,
     px(6120, 4440, 2655, 1215),
     px(6960, 4320, 1095, 1515)},
    {{5520, 5805, 6105},
     {2280, 2595, 2925, 3240},
     px(4920, 3720, 2055, 255),
     C::Cyan,
     true,
     px(4440, 2160, 3135, 1455),
     px(5400, 2280, 1095, 1335)},
}};

// The tooltip areas of houses 1 to 12 in house order; the centre houses have none.
constexpr std::array<QRect, 12> MeaningAreas{
    px(120, 3720, 495, 615),   px(2280, 5760, 495, 495), px(600, 7200, 495, 735),
    px(3360, 5880, 495, 495),  px(6600, 7320, 495, 615), px(9120, 5760, 495, 495),
    px(11160, 3720, 495, 495), px(9120, 1680, 495, 615), px(6480, 0, 495, 615),
    px(3360, 1560, 495, 615),  px(240, 0, 735, 375),     px(2280, 1800, 495, 615),
};

// The picture's field colours, which repeat every four houses in the order red, green, yellow,
// blue.
const QColor Red(255, 0, 0), Green(51, 153, 102), Yellow(255, 255, 0), Blue(0, 0, 255),
    Grey(128, 128, 128);

} // namespace

const House &house(int number)
{
    // at() throws std::out_of_range for any number outside 1 to 15, including 0, whose index of -1
    // wraps round to a huge value.
    return Houses.at(number - 1);
}

QRect cellRect(int houseNumber, int cell)
{
    const House &h = house(houseNumber);
    // The twelve cells stand in four rows of three: cell 7 is row 7/3 = 2 and column 7%3 = 1. For
    // house 1 that is left 2025 and top 3960, or 135 and 264 pixels at 15 units to a pixel.
    const int row = cell / 3;
    int left = h.columns[cell % 3];
    if (houseNumber == 4 && cell == 3)
        left = 5520; // the second row of house 4 starts a little further right
    return QRect(left / UnitsPerPixel, h.rows[row] / UnitsPerPixel, CellSize.width(),
                 CellSize.height());
}

QRect meaningArea(int houseNumber)
{
    // Houses 13 to 15 have no meaning area, and at() throws for them.
    return MeaningAreas.at(houseNumber - 1);
}

const std::vector<Field> &pictureFields()
{
    // Corners are fractions of the picture, and fields are painted in this order, so field 15 goes
    // down before 13 and 14. Fields 1 to 12 are triangles. The centre square runs from (0.25,
    // 0.25) to (0.75, 0.75): 15 fills its upper half, 13 its lower left quarter and 14 its lower
    // right quarter.
    static const std::vector<Field> fields{
        {1, {{0.25, 0.25}, {0.25, 0.75}, {0, 0.5}}, Red},
        {2, {{0, 0.5}, {0, 1}, {0.25, 0.75}}, Green},
        {3, {{0, 1}, {0.5, 1}, {0.25, 0.75}}, Yellow},
        {4, {{0.25, 0.75}, {0.75, 0.75}, {0.5, 1}}, Blue},
        {5, {{0.5, 1}, {1, 1}, {0.75, 0.75}}, Red},
        {6, {{1, 1}, {1, 0.5}, {0.75, 0.75}}, Green},
        {7, {{0.75, 0.75}, {0.75, 0.25}, {1, 0.5}}, Yellow},
        {8, {{1, 0.5}, {1, 0}, {0.75, 0.25}}, Blue},
        {9, {{1, 0}, {0.5, 0}, {0.75, 0.25}}, Red},
        {10, {{0.75, 0.25}, {0.25, 0.25}, {0.5, 0}}, Green},
        {11, {{0.5, 0}, {0, 0}, {0.25, 0.25}}, Yellow},
        {12, {{0, 0}, {0, 0.5}, {0.25, 0.25}}, Blue},
        {15, {{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.5}, {0.25, 0.5}}, Grey},
        {13, {{0.25, 0.5}, {0.5, 0.5}, {0.5, 0.75}, {0.25, 0.75}}, Qt::black},
        {14, {{0.5, 0.5}, {0.75, 0.5}, {0.75, 0.75}, {0.5, 0.75}}, QColor()},
    };
    return fields;
}

QColor fieldColour(int houseNumber)
{
    // The first field of the house wins. An invalid colour stands for the background and becomes
    // the Base colour of a default-constructed palette. A house with no field gets an invalid
    // QColor.
    for (const Field &field : pictureFields()) {
        if (field.house == houseNumber)
            return field.colour.isValid() ? field.colour : QPalette().color(QPalette::Base);
    }
    return {};
}

QString zodiacGlyph(int houseNumber)
{
    // U+2648 Aries .. U+2653 Pisces, one sign per house.
    return QString(QChar(0x2648 + houseNumber - 1));
}

} // namespace ChartLayout
