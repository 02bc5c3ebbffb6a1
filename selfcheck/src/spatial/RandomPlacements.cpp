/*
 * Derives item numbers and corner coordinates from chained seed steps. Each value takes one step,
 * and the last step is left as the next seed.
 */
#include "spatial/RandomPlacements.h"

#include "NextSeed.h"

namespace Selfcheck
{
float Fraction(std::uint64_t s)
{
    // For example, 123456789 leaves 56789, giving 5.6789.
    return static_cast<float>(s % 100000u) / 10000.0f;
}

RandomSquare NextSquare(std::uint64_t& seed)
{
    const std::uint64_t item = NextSeed(seed);
    const std::uint64_t x = NextSeed(item);
    seed = NextSeed(x);
    return {item % 229000u + 1000u, Fraction(x), Fraction(seed)};
}

RandomBox NextBox(std::uint64_t& seed)
{
    const std::uint64_t item = NextSeed(seed);
    const std::uint64_t x = NextSeed(item);
    const std::uint64_t y = NextSeed(x);
    seed = NextSeed(y);
    // The item's low eight digits divided by 200000 give 0 to 499, so items run from 100 to 599.
    return {item % 100000000u / 200000u + 100u, Fraction(x), Fraction(y), Fraction(seed)};
}
} // namespace Selfcheck
