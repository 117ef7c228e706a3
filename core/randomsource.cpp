// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomsource.h"

#include <chrono>

namespace core
{

// The constructor seeds at once, so next() can be called straight after construction.
RandomSource::RandomSource()
{
    reseed();
}

void RandomSource::reseed()
{
    std::random_device device;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // The 64-bit clock count is split into its low and high halves, so both reach the seed
    // sequence beside two words from the device.
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                      device(), device()};
    m_engine.seed(seq);
}

void RandomSource::seed(std::uint64_t value)
{
    m_engine.seed(value);
}

double RandomSource::next()
{
    return std::generate_canonical<double, 53>(m_engine);
}

int RandomSource::below(int n)
{
    // Truncation toward zero maps [0, 1) onto 0..n-1; for n = 6 and next() = 0.5 the value is 3.
    const int value = static_cast<int>(next() * n);
    return value < n ? value : n - 1; // generate_canonical may round up to 1.0
}

} // namespace core
