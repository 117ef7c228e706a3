// SPDX-License-Identifier: GPL-3.0-or-later
#include "revealsequence.h"

#include "chart.h"

// Each house gets TicksPerHouse ticks. The first 11 ticks show cells 1 to 11, and the twelfth
// finishes the house and moves the sequence to the next house in the casting order.
const std::array<int, core::HouseCount> &RevealSequence::order()
{
    return core::revealOrder();
}

int RevealSequence::start()
{
    m_turn = 0;
    m_step = 0;
    m_house = order()[0];
    return m_house;
}

void RevealSequence::stop()
{
    m_turn = 0;
    m_step = 0;
    m_house = 0;
}

RevealSequence::Tick RevealSequence::tick()
{
    Tick t;
    t.house = m_house;
    if (!running())
        return t;
    ++m_step;
    if (m_step < TicksPerHouse) {
        t.cell = m_step;
        return t;
    }
    t.houseDone = true;
    m_step = 0;
    ++m_turn;
    // After the last house in the order the house becomes 0, which makes running() false, so any
    // later tick returns only the house.
    m_house = m_turn < int(order().size()) ? order()[m_turn] : 0;
    t.nextHouse = m_house;
    return t;
}
