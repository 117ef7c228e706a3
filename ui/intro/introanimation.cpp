// SPDX-License-Identifier: GPL-3.0-or-later
#include "introanimation.h"

#include <algorithm>

IntroAnimation::IntroAnimation()
{
    // Until reset picks a figure, the lit cells follow the default figure, and every cell starts
    // covered.
    m_lit = core::litCells(figureCode());
    m_covered.fill(true);
}

void IntroAnimation::reset(int introFigure, int variant)
{
    // Out-of-range picks are pulled into range, so reset(0, 9) shows figure 1 and the last
    // variant.
    m_introFigure = std::clamp(introFigure, 1, IntroFigureCount);
    m_variant = std::clamp(variant, 0, VariantCount - 1);
    m_lit = core::litCells(figureCode());
    m_covered.fill(true);
    m_dots.fill(false);
    m_ringPosition = 0;
    m_uncoverStep = 0;
    m_ringRunning = true;
    m_uncoverRunning = false;
    m_handOverRunning = false;
    m_finished = false;
}

core::FigureCode IntroAnimation::figureCode() const
{
    // Figures are numbered from 1, but the viewer order is indexed from 0.
    return core::viewerOrder().at(m_introFigure - 1);
}

void IntroAnimation::uncover(int cell)
{
    // Unlit cells keep their cover for the whole intro.
    if (m_lit.at(cell))
        m_covered.at(cell) = false;
}

void IntroAnimation::ringTick()
{
    if (!m_ringRunning)
        return;
    m_dots.at(m_ringPosition) = !m_dots.at(m_ringPosition);
    // One lap toggles every dot once. At the lap's end cell 0 is uncovered and the uncover phase
    // begins, while the ring keeps running.
    if (++m_ringPosition == DotCount) {
        m_ringPosition = 0;
        uncover(0);
        m_uncoverRunning = true;
    }
}

void IntroAnimation::uncoverTick()
{
    if (!m_uncoverRunning)
        return;
    ++m_uncoverStep;
    // Steps 1 to CellCount - 1 uncover the remaining cells. The step that reaches CellCount stops
    // the ring and the uncovering, clears the dots and starts the hand-over.
    if (m_uncoverStep >= core::CellCount) {
        m_ringRunning = false;
        m_dots.fill(false);
        m_handOverRunning = true;
        m_uncoverRunning = false;
        return;
    }
    uncover(m_uncoverStep);
}

bool IntroAnimation::handOverTick()
{
    if (!m_handOverRunning)
        return false;
    m_handOverRunning = false;
    // handOverTick and skip share m_finished, so only whichever of them comes first returns true.
    const bool first = !m_finished;
    m_finished = true;
    return first;
}

bool IntroAnimation::skip()
{
    m_ringRunning = false;
    m_uncoverRunning = false;
    m_handOverRunning = false;
    const bool first = !m_finished;
    m_finished = true;
    return first;
}
