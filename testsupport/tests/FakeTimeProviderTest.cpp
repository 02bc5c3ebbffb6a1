#include <testsupport/FakeTimeProvider.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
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
        std::vector<std::jthread> readers;
        for (auto& times : seen)
        {
            readers.emplace_back([&clock, &times] {
                for (int read = 0; read < Reads; ++read)
                {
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
    EXPECT_EQ(all.back(), static_cast<std::uint64_t>(Threads * Reads));
}
} // namespace

namespace
{
struct WaveCase
{
    Common::PeriodicKind kind;
    float parameter;
    // At the phases 0, 0.25, 0.45 and 0.95 of a period of 1000.
    std::array<float, 4> values;
};

std::string KindName(const testing::TestParamInfo<WaveCase>& info)
{
    constexpr const char* names[] = {"Sine", "Square", "Triangle", "RisingSawtooth", "FallingSawtooth"};
    return names[static_cast<int>(info.param.kind)];
}

class FakeTimeProviderWaves : public testing::TestWithParam<WaveCase>
{
};

TEST_P(FakeTimeProviderWaves, FollowTheHandMovedClockWithTheRealShapes)
{
    ::Test::FakeTimeProvider clock;
    const auto wave = clock.MakePeriodic(static_cast<std::uint32_t>(GetParam().kind), 1000, GetParam().parameter);
    ASSERT_NE(wave, nullptr);
    const std::array<std::uint64_t, 4> times{3000, 3250, 3450, 3950};
    for (std::size_t i = 0; i < times.size(); ++i)
    {
        clock.SetNow(times[i]);
        EXPECT_NEAR(wave->Value(), GetParam().values[i], 1e-5f) << "at " << times[i];
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FakeTimeProviderWaves,
                         testing::Values(WaveCase{Common::PeriodicKind::Sine, 0.5f, {0.0f, 1.0f, 0.309017f, -0.309017f}},
                                         WaveCase{Common::PeriodicKind::Square, 0.4f, {1.0f, 1.0f, 0.0f, 0.0f}},
                                         WaveCase{Common::PeriodicKind::Triangle, 0.5f, {0.0f, 0.5f, 0.9f, 0.1f}},
                                         WaveCase{Common::PeriodicKind::RisingSawtooth, 0.5f, {0.0f, 0.25f, 0.45f, 0.95f}},
                                         WaveCase{Common::PeriodicKind::FallingSawtooth, 0.5f, {1.0f, 0.75f, 0.55f, 0.05f}}),
                         KindName);

TEST(FakeTimeProvider, MakesNoPeriodicOfAnUnknownKind)
{
    ::Test::FakeTimeProvider clock;
    EXPECT_EQ(clock.MakePeriodic(5, 1000, 0.5f), nullptr);
}
} // namespace
