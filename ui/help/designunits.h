#pragma once

#include <QRect>

#include <cmath>

// Places and sizes of the help and info windows are designed in 1/1440 inch, 15 to a pixel.
namespace DesignUnits
{

constexpr double PerPixel = 15.0;

inline int px(double units)
{
    return static_cast<int>(std::lround(units / PerPixel));
}

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace DesignUnits
