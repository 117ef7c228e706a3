// SPDX-License-Identifier: GPL-3.0-or-later
#include "figurereveal.h"

#include "pointcell.h"

#include <QTimer>

FigureReveal::FigureReveal(const Cells &cells, const QColor &ground, const QColor &point,
                           int intervalMs, QObject *parent)
    : QObject(parent), m_cells(cells), m_ground(ground), m_point(point), m_timer(new QTimer(this))
{
    // The name the windows' timer has always had.
    m_timer->setObjectName(QStringLiteral("proba"));
    m_timer->setInterval(intervalMs);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &FigureReveal::tick);
}

void FigureReveal::start(const Lit &lit)
{
    for (int c = 0; c < core::CellCount; ++c) {
        // The border marks the cell as lit for the ticks to come.
        m_cells[c]->setFill(lit[c] ? m_point : m_ground);
        m_cells[c]->setBordered(lit[c]);
        m_cells[c]->hide();
    }
    m_step = 0;
    m_timer->start();
    m_cells[0]->show();
}

void FigureReveal::stop()
{
    m_timer->stop();
}

void FigureReveal::setInterval(int ms)
{
    m_timer->setInterval(ms);
}

void FigureReveal::tick()
{
    // Ended: a tick still on its way changes nothing.
    if (m_step >= core::CellCount)
        return;
    ++m_step;
    if (m_step < core::CellCount) {
        if (m_cells[m_step]->isBordered())
            m_cells[m_step]->show();
        return;
    }
    m_timer->stop();
    emit finished();
}
