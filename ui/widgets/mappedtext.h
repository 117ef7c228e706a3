// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDataWidgetMapper;
class QWidget;

// Binds a text box (its plainText) to a column of the mapper's model. A mapper watches the keys
// of the boxes it binds: Escape takes back an edit and goes no further, so the window around
// the box would never close by it. A box bound here keeps its keys to itself and its window.
// (Giving the mapper another delegate afterwards would bring the watching back.)
void mapTextBox(QDataWidgetMapper *mapper, QWidget *box, int column);
