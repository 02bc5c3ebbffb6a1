/*
 * Pins the values NextCleanUpValue steps to, including the one state where its divisor wraps to
 * zero.
 */
#include "contexts/DeadContentCleanUp.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Vulkan
{
namespace
{
TEST(CleanUpSequence, StepsFromAKnownStateWrapInSixtyFourBits)
{
    EXPECT_EQ(NextCleanUpValue(1), 1264685096776u);
    EXPECT_EQ(NextCleanUpValue(1264685096776u), 2648404188255884835u);
    EXPECT_EQ(NextCleanUpValue(2648404188255884835u), 14397485308823612784u);
}

TEST(CleanUpSequence, TheOneStateWhoseDivisorWrapsToZeroUsesTheDividendUnchanged)
{
    constexpr std::uint64_t state = 6098277594740742035u;
    // The assertion proves this state is the zero-divisor case, so the expectation below tests
    // that branch.
    ASSERT_EQ(state * 995613u + 94553u, 0u);
    // (dividend × 1232133 − 3321350) in 64 bits.
    EXPECT_EQ(NextCleanUpValue(state), 3494835467196005952u);
}
} // namespace
} // namespace Vulkan
