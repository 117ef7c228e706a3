// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <array>

// The order and pace of the staged reveal, without any widget: the window runs one timer per
// house and asks this what each tick shows.
class RevealSequence
{
public:
    static constexpr int TicksPerHouse = 12;

    struct Tick {
        int house = 0; // the house whose timer ticked
        int cell = 0;  // 1..11: show this cell if it is a point; 0 when the name is due
        bool houseDone = false;
        int nextHouse = 0; // after houseDone: the next house, 0 after the Judge
    };

    // Turn 1: house 1, cell 0 to be shown now.
    int start();
    void stop();
    bool running() const { return m_house != 0; }
    int currentHouse() const { return m_house; }
    int step() const { return m_step; }

    Tick tick();

    // The houses in casting order.
    static const std::array<int, core::HouseCount> &order();

private:
    int m_turn = 0;
    int m_house = 0;
    int m_step = 0;
};
