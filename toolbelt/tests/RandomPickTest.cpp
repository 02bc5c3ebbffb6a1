/*
 * Tests RandomPick, which steps a minimal standard generator kept in the caller's seed and draws
 * an int between two bounds. The bounds may be given in either order; the lower one is included
 * and the upper one excluded.
 */
#include "RandomPick.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

TEST(RandomPick, EqualBoundsReturnTheBoundWithoutAStep)
{
    std::uint64_t seed = 1234;

    EXPECT_EQ(Vyko::RandomPick(5, 5, seed), 5);
    // Equal bounds leave the seed untouched.
    EXPECT_EQ(seed, 1234u);
}

TEST(RandomPick, StepsTheMinimalStandardGenerator)
{
    struct Case
    {
        std::uint64_t seed, next;
    };
    const Case cases[] = {
        {0, 48271},                  // a zero state restarts from 1
        {1, 48271},
        {2147483647, 48271},         // reduced modulo the prime first
        {48271, 182605794},          // 48271 * 48271 mod (2^31 - 1)
        {2147483646, 2147435376},    // -1 * 48271 mod (2^31 - 1)
    };
    for (const auto& c : cases)
    {
        std::uint64_t seed = c.seed;
        Vyko::RandomPick(0, 10, seed);
        EXPECT_EQ(seed, c.next) << c.seed;
    }
}

TEST(RandomPick, DrawsFromTheLowerBoundUpToButNotIncludingTheUpper)
{
    std::uint64_t seed = 0;
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
    {
        // Bounds 3 and 1, given in reverse order, still draw only 1 and 2.
        drawn.insert(Vyko::RandomPick(3, 1, seed));
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

TEST(RandomPick, FullIntRangeDoesNotOverflow)
{
    std::uint64_t seed = 0;

    // The span from the lowest to the highest int does not fit in an int. From seed 0 the state
    // becomes 48271, and the draw must be exactly that far above the lower bound.
    EXPECT_EQ(Vyko::RandomPick(-2147483647 - 1, 2147483647, seed), -2147483647 - 1 + 48271);
}
