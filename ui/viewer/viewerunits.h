#pragma once

#include <QRect>
#include <QSize>

// Both windows of the group are laid out in the designed units of 1/1440 inch, 15 to a pixel
// at 96 dpi; their values all divide evenly.
namespace ViewerUnits
{

constexpr int PerPixel = 15;

constexpr int px(int units)
{
    return units / PerPixel;
}
constexpr QRect units(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
constexpr QSize size(int width, int height)
{
    return QSize(px(width), px(height));
}

} // namespace ViewerUnits
