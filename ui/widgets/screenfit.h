// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// The size of the window's screen; without one, the designed 800 by 600.
QSize screenSizeOf(const QWidget *window);

// Stretches a window laid out for a design screen, and every element in it, to the screen.
// The elements are the widgets placed on the window's central widget (and inside any element
// marked as a container with the property "pulvarisContainer").
void FitFormToScreen(QWidget *window, int designWidth, int designHeight, QSize screen);
