// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <array>

class QPainter;

// The shield as the books draw it, in units of a canvas of its own: the Mothers from right to
// left across the top right, the Daughters on to the left, the Nieces under the pairs they come
// from, the Witnesses, the Judge at the bottom and the Reconciler beside it. One routine draws
// it for the screen, the printer and the pictures.
namespace ShieldDrawing
{

// Places 0 to 14 are the chart positions in casting order; the Reconciler is the last.
constexpr int PlaceCount = core::PositionCount + 1;
constexpr int ReconcilerPlace = core::PositionCount;

QSizeF canvasSize();
// Where a place's figure stands on the canvas.
QRectF placeRect(int place);
// Maps the canvas into a target as large as fits, centred, its proportions kept.
QTransform canvasToTarget(const QRectF &target);

struct Content {
    std::array<core::FigureCode, PlaceCount> codes{}; // by place
    core::Language language = core::Language::Croatian;
    QColor pointColour;
};
// The content of a cast chart: its fifteen figures and their Reconciler.
Content contentOf(const core::Chart &chart, core::Language language, const QColor &pointColour);

// The caption over a place's figure and the house under it (empty for the Reconciler).
QString placeCaption(int place, core::Language language);
QString houseCaption(int place, core::Language language);

// Draws the shield into the target, on its own ground.
void paint(QPainter &painter, const Content &content, const QRectF &target);

} // namespace ShieldDrawing
