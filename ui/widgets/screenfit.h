// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The size of the window's screen; without one, the designed 800 by 600.
QSize screenSizeOf(const QWidget *window);

// Stretches a window laid out for a design screen, and every element in it, to the screen.
// The elements are the widgets placed on the window's central widget (and inside any element
// marked as a container with the property "pulvarisContainer").
void FitFormToScreen(QWidget *window, int designWidth, int designHeight, QSize screen);

// The free area of the screen a window is on, or of the primary screen while it has none;
// empty without any screen.
QRect availableScreenArea(const QWidget *window);
// Moves a window, frame and all, to the middle of that area.
void centreOnScreen(QWidget *window);
