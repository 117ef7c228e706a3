// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <array>
#include <cstdint>
#include <optional>

namespace core
{

class RandomSource;

// The fifteen places of a chart in casting order.
enum class ChartPosition : int {
    Mother1,
    Mother2,
    Mother3,
    Mother4,
    Daughter1,
    Daughter2,
    Daughter3,
    Daughter4,
    Niece1,
    Niece2,
    Niece3,
    Niece4,
    LeftWitness,
    RightWitness,
    Judge,
};

constexpr int PositionCount = HouseCount;

// The casting module: fifteen codes and their rows, zeroed at the start of every cast.
class Chart
{
public:
    // Draws four Mothers, sixteen numbers in row order, and derives the rest.
    void cast(RandomSource &random);
    // Derives the chart from four given Mothers.
    void castFromMothers(const std::array<FigureCode, 4> &mothers);

    FigureCode code(ChartPosition position) const { return m_codes[index(position)]; }
    const Rows &rows(ChartPosition position) const { return m_rows[index(position)]; }
    const std::array<FigureCode, PositionCount> &codes() const { return m_codes; }

    // The codes in house order: element h - 1 is the figure of house h.
    std::array<FigureCode, HouseCount> houseCodes() const;

private:
    static int index(ChartPosition p) { return static_cast<int>(p); }
    void clear();
    void setPosition(ChartPosition position, const Rows &rows);
    void deriveFromMothers();

    std::array<FigureCode, PositionCount> m_codes{};
    std::array<Rows, PositionCount> m_rows{};
};

// Which chart position stands in house 1..15.
ChartPosition positionOfHouse(int house);
// The house of a chart position.
int houseOfPosition(ChartPosition position);
// The two positions that a Niece, a Witness or the Judge is the sum of; none for the Mothers
// and the Daughters.
std::optional<std::array<ChartPosition, 2>> addendsOf(ChartPosition position);
// Houses in the order the chart is cast and revealed: 1, 10, 7, 4, 2, 11, ...
const std::array<int, HouseCount> &revealOrder();

QString positionName(ChartPosition position); // "Mother 1", "Left Witness", ...

} // namespace core
