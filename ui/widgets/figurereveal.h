// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <QColor>
#include <QObject>

#include <array>

class PointCell;
class QTimer;

// A figure shown point by point on the twelve cells of a house. Cell 0 shows at once; tick t
// shows cell t if it is a point (a cell that is none takes its tick all the same); the twelfth
// tick ends the reveal. A point is a bordered cell in the point colour, the others keep the
// ground's.
class FigureReveal : public QObject
{
    Q_OBJECT
public:
    using Cells = std::array<PointCell *, core::CellCount>;
    using Lit = std::array<bool, core::CellCount>;

    FigureReveal(const Cells &cells, const QColor &ground, const QColor &point, int intervalMs,
                 QObject *parent);

    // Hides every cell, lights the figure's and begins; nothing lit is a figure without points.
    void start(const Lit &lit);
    void stop();
    void setInterval(int ms);

signals:
    void finished();

private:
    void tick();

    Cells m_cells;
    QColor m_ground;
    QColor m_point;
    QTimer *m_timer;
    int m_step = 0;
};
