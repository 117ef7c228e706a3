// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart.h"

#include "randomsource.h"

namespace core
{

namespace
{

// House of each chart position, in casting order.
constexpr std::array<int, PositionCount> HouseOfPosition{1, 10, 7, 4, 2,  11, 8, 5,
                                                         3, 12, 9, 6, 13, 14, 15};

// The two figures added to form each derived position, from Niece 1 on.
struct Sum {
    // target is the position written; a and b are the positions whose rows are added to form it.
    ChartPosition target, a, b;
};
// The order matters: each entry's addends were set by the Daughter step or by an earlier entry,
// e.g. Left Witness needs Niece 1 and Niece 2 from the first two rows.
constexpr std::array<Sum, 7> Sums{{
    {ChartPosition::Niece1, ChartPosition::Mother1, ChartPosition::Mother2},
    {ChartPosition::Niece2, ChartPosition::Mother3, ChartPosition::Mother4},
    {ChartPosition::Niece3, ChartPosition::Daughter1, ChartPosition::Daughter2},
    {ChartPosition::Niece4, ChartPosition::Daughter3, ChartPosition::Daughter4},
    {ChartPosition::LeftWitness, ChartPosition::Niece1, ChartPosition::Niece2},
    {ChartPosition::RightWitness, ChartPosition::Niece3, ChartPosition::Niece4},
    {ChartPosition::Judge, ChartPosition::LeftWitness, ChartPosition::RightWitness},
}};

// Relies on ChartPosition counting 0 to 14 in casting order.
ChartPosition at(int index)
{
    return static_cast<ChartPosition>(index);
}

} // namespace

void Chart::clear()
{
    m_codes.fill(0);
    m_rows.fill(Rows{});
}

void Chart::setPosition(ChartPosition position, const Rows &rows)
{
    m_rows[index(position)] = rows;
    m_codes[index(position)] = codeFromRows(rows);
}

void Chart::cast(RandomSource &random)
{
    clear();
    for (int mother = 0; mother < 4; ++mother) {
        Rows rows{};
        for (auto &row : rows)
            row = static_cast<std::uint8_t>(random.below(2) + 1);
        setPosition(at(mother), rows);
    }
    deriveFromMothers();
}

void Chart::castFromMothers(const std::array<FigureCode, 4> &mothers)
{
    clear();
    for (int mother = 0; mother < 4; ++mother)
        setPosition(at(mother), rowsOf(mothers[mother]));
    deriveFromMothers();
}

void Chart::deriveFromMothers()
{
    // Row j of Daughter a is row a of Mother j.
    for (int daughter = 0; daughter < 4; ++daughter) {
        Rows rows{};
        // Transposes the Mothers: with Mothers 1121, 2222, 1111 and 2121, Daughter 1 takes their
        // first rows, 1, 2, 1, 2, and becomes 1212.
        for (int j = 0; j < 4; ++j)
            rows[j] = m_rows[j][daughter];
        setPosition(at(4 + daughter), rows);
    }
    for (const Sum &sum : Sums)
        setPosition(sum.target, addRows(m_rows[index(sum.a)], m_rows[index(sum.b)]));
}

std::array<FigureCode, HouseCount> Chart::houseCodes() const
{
    std::array<FigureCode, HouseCount> houses{};
    // HouseOfPosition[1] is 10, so Mother 2's code lands in houses[9].
    for (int p = 0; p < PositionCount; ++p)
        houses[HouseOfPosition[p] - 1] = m_codes[p];
    return houses;
}

ChartPosition positionOfHouse(int house)
{
    for (int p = 0; p < PositionCount; ++p) {
        if (HouseOfPosition[p] == house)
            return at(p);
    }
    // A number outside 1 to 15 falls through to Judge, the same answer as house 15.
    return ChartPosition::Judge;
}

int houseOfPosition(ChartPosition position)
{
    return HouseOfPosition[static_cast<int>(position)];
}

std::optional<std::array<ChartPosition, 2>> addendsOf(ChartPosition position)
{
    for (const Sum &sum : Sums) {
        if (sum.target == position)
            return std::array{sum.a, sum.b};
    }
    return std::nullopt;
}

const std::array<int, HouseCount> &revealOrder()
{
    // PositionCount equals HouseCount, so the position-to-house table read in casting order is the
    // reveal order.
    return HouseOfPosition;
}

QString positionName(ChartPosition position)
{
    const int p = static_cast<int>(position);
    // Each group of four is numbered from 1, e.g. p = 5 gives Daughter 2 and p = 9 gives Niece 2.
    if (p < 4)
        return QStringLiteral("Mother %1").arg(p + 1);
    if (p < 8)
        return QStringLiteral("Daughter %1").arg(p - 3);
    if (p < 12)
        return QStringLiteral("Niece %1").arg(p - 7);
    if (position == ChartPosition::LeftWitness)
        return QStringLiteral("Left Witness");
    if (position == ChartPosition::RightWitness)
        return QStringLiteral("Right Witness");
    return QStringLiteral("Judge");
}

} // namespace core
