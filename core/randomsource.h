// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace core
{

// Uniform numbers in [0, 1), shared by the windows that cast or draw at random.
class RandomSource
{
public:
    RandomSource();

    // Seeds from the clock (sub-second) mixed with the system's entropy, so that two
    // loads within the same second still draw independently.
    void reseed();
    void seed(std::uint64_t value);

    double next();
    // Int(next() * n): a whole number in [0, n).
    int below(int n);

private:
    std::mt19937_64 m_engine;
};

} // namespace core
