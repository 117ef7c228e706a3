// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Leaves a widget out of the accessibility tree: its parent no longer lists it, and asked
// directly it reports itself invisible. For decoration and click areas whose meaning another,
// named element already tells.
void hideFromAccessibility(QWidget *widget);
bool isHiddenFromAccessibility(const QWidget *widget);
