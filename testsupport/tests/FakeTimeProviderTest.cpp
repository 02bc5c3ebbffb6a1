/*
 * Tests FakeTimeProvider. SetNow fixes the clock, and AdvanceOnEveryRead makes each Now add the
 * step before it returns. Advance moves the clock once, and a step of 0 holds it fixed again.
 * Reads from several threads at once must each get a distinct value.
 */
#include <testsupport/FakeTimeProvider.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
TEST(FakeTimeProvider, InTheAdvancingModeEveryReadMovesTheClockByTheStepFirst)
{
    ::Test::FakeTimeProvider clock;
    clock.SetNow(1000);
    EXPECT_EQ(clock.Now(), 1000u);
    EXPECT_EQ(clock.Now(), 1000u);

    clock.AdvanceOnEveryRead(5);
    EXPECT_EQ(clock.Now(), 1005u);
    EXPECT_EQ(clock.Now(), 1010u);
    clock.Advance(100);
    // 1010 plus the Advance of 100 is 1110, and this read adds its step of 5, giving 1115.
    EXPECT_EQ(clock.Now(), 1115u);

    clock.AdvanceOnEveryRead(0);
    EXPECT_EQ(clock.Now(), 1115u);
    EXPECT_EQ(clock.Now(), 1115u);
}

// Work farmed out to other threads stamps its results too.
TEST(FakeTimeProvider, ReadsFromSeveralThreadsAtOnceAllDiffer)
{
    ::Test::FakeTimeProvider clock;
    clock.AdvanceOnEveryRead(1);
    constexpr int Threads = 4;
    constexpr int Reads = 10'000;
    std::vector<std::vector<std::uint64_t>> seen(Threads);
    {
        // The jthreads join when this block ends, so every vector is complete before the merge
        // below.
        std::vector<std::jthread> readers;
        for (auto& times : seen)
        {
            readers.emplace_back([&clock, &times] {
                for (int read = 0; read < Reads; ++read)
                {
                    // Each thread writes only its own vector, so the clock is the only state the
                    // threads share.
                    times.push_back(clock.Now());
                }
            });
        }
    }

    std::vector<std::uint64_t> all;
    for (const auto& times : seen)
    {
        all.insert(all.end(), times.begin(), times.end());
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // Starting from 0, the 4 × 10,000 reads each add 1, so the last is 40000; with no duplicates,
    // no read lost its step.
    EXPECT_EQ(all.back(), static_cast<std::uint64_t>(Threads * Reads));
}
} // namespace
