// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <array>

// Periods of the intro's five timers in milliseconds. The program uses these; tests shrink
// them so that a whole intro runs in a fraction of a second.
struct IntroPeriods {
    int ring = 100;         // Timer1: one dot of the ring
    int handOver = 2000;    // Timer2: from the vanished ring to the hand-over
    int uncover = 500;      // Timer3: one cover square
    int play = 30;          // Timer4: from loading to the first tune
    int musicSecond = 1000; // Timer5: one second of the music counter
};

// The intro's animation without widgets: the ring of dots, the covers over the picture and
// which of the three animation timers (ring, uncover, hand-over) should run. The window
// turns its timers' ticks into calls here and mirrors the state in its widgets.
class IntroAnimation
{
public:
    static constexpr int DotCount = 36;
    static constexpr int IntroFigureCount = 8; // the first eight figures of the viewer order
    static constexpr int VariantCount = 3;

    // Before the first reset: intro figure 1, everything covered, nothing running.
    IntroAnimation();

    // Starts afresh with intro figure 1..8 and picture variant 0..2: every dot hidden, every
    // cover in place, the ring running and nothing else.
    void reset(int introFigure, int variant);

    int introFigure() const { return m_introFigure; }
    int variant() const { return m_variant; }
    core::FigureCode figureCode() const;

    bool isLit(int cell) const { return m_lit.at(cell); }
    bool isCovered(int cell) const { return m_covered.at(cell); }
    bool isDotVisible(int dot) const { return m_dots.at(dot); }
    int ringPosition() const { return m_ringPosition; }
    int uncoverStep() const { return m_uncoverStep; }

    bool ringRunning() const { return m_ringRunning; }
    bool uncoverRunning() const { return m_uncoverRunning; }
    bool handOverRunning() const { return m_handOverRunning; }
    // The hand-over has happened (end of the animation or a skip).
    bool finished() const { return m_finished; }

    // Timer1: toggles the dot at the ring position; at each wrap uncovers cell 0 when lit
    // and makes sure the uncovering runs.
    void ringTick();
    // Timer3: uncovers the next cell when lit; after cell 11 the ring stops and vanishes
    // and the hand-over timer starts.
    void uncoverTick();
    // Timer2. True when this tick is the hand-over (the first one only).
    bool handOverTick();
    // A click: stops the ring, the uncovering and the hand-over timer. True when this is the
    // hand-over, false when it has already happened.
    bool skip();

private:
    void uncover(int cell);

    int m_introFigure = 1;
    int m_variant = 0;
    std::array<bool, core::CellCount> m_lit{};
    std::array<bool, core::CellCount> m_covered{};
    std::array<bool, DotCount> m_dots{};
    int m_ringPosition = 0;
    int m_uncoverStep = 0;
    bool m_ringRunning = false;
    bool m_uncoverRunning = false;
    bool m_handOverRunning = false;
    bool m_finished = false;
};
