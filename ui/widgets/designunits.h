// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

// Places and sizes of the windows are designed in 1/1440 inch: 15 to a pixel at 96 dpi.
namespace DesignUnits
{

constexpr int PerPixel = 15;

constexpr int px(int units)
{
    return units / PerPixel;
}

constexpr QSize size(int width, int height)
{
    return QSize(px(width), px(height));
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Rounds both edges rather than the size, so that neighbouring rectangles meet without gaps.
inline QRect edgeRect(double left, double top, double width, double height)
{
    auto round = [](double units) { return static_cast<int>(std::lround(units / PerPixel)); };
    return QRect(QPoint(round(left), round(top)),
                 QPoint(round(left + width) - 1, round(top + height) - 1));
}

} // namespace DesignUnits
