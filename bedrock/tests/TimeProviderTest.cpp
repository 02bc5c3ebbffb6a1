/*
 * Tests the time provider from ManufactureTimeProvider. Now starts near zero at creation and never
 * decreases. WaitFor and a scoped filler block for at least their duration. The sleep benchmark
 * prints one measured line per requested sleep. MakePeriodic reads the clock that is registered,
 * which in these tests is a fake one, so phase values can be chosen exactly.
 */
#include <bedrock/TimeProvider.h>
#include <common/ApplicationErrorException.h>

#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <sstream>

namespace
{
using Common::PeriodicKind;

class TimeProviderTest : public ::testing::Test
{
protected:
    // The factory refuses a second call, so each test has this one provider.
    std::unique_ptr<Common::STimeProvider> m_time{Common::ManufactureTimeProvider()};
};

TEST_F(TimeProviderTest, NowCountsFromCreationAndNeverGoesBack)
{
    auto previous = m_time->Now();
    // Generous: only shows that the count starts at creation, not at some distant epoch.
    EXPECT_LT(previous, 60000000u);
    for (int reading = 0; reading < 1000; ++reading)
    {
        const auto now = m_time->Now();
        ASSERT_GE(now, previous);
        previous = now;
    }
}

TEST_F(TimeProviderTest, WaitForReturnsOnlyOnceTheDurationHasPassed)
{
    // A zero wait returns.
    m_time->WaitFor(0);
    const auto start = m_time->Now();
    m_time->WaitFor(5000);
    EXPECT_GE(m_time->Now() - start, 5000u);
}

TEST_F(TimeProviderTest, ReleasingAFillerWaitsOutItsDuration)
{
    const auto start = m_time->Now();
    {
        const auto filler = m_time->MakeScopedFiller(20000);
        m_time->WaitFor(5000);
    }
    // Only 5000 passed inside the scope; releasing the filler waits out the rest of its 20000.
    EXPECT_GE(m_time->Now() - start, 20000u);
}

TEST_F(TimeProviderTest, TheSleepBenchmarkPrintsSixLines)
{
    ::Test::Registered<Common::STimeProvider> registered = ::Test::Registered<Common::STimeProvider>::Adopt(m_time.release());
    ::testing::internal::CaptureStdout();
    registered->RunSleepBenchmark();
    std::istringstream output(::testing::internal::GetCapturedStdout());
    const std::regex shape(R"((\d+)us : [0-9.e+-]+s)");
    const std::uint64_t milliseconds[] = {1000, 500, 250, 125, 75, 30};
    std::string line;
    for (const auto expected : milliseconds)
    {
        ASSERT_TRUE(std::getline(output, line));
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
        // Each sleep of 1000, 500, 250, 125, 75 and 30 ms is measured at no less than what was
        // asked.
        EXPECT_GE(std::stoull(match[1]), expected * 1000) << line;
    }
    EXPECT_FALSE(std::getline(output, line)) << line;
}

struct PeriodicCase
{
    // A raw number, so the cases can also pass kinds outside PeriodicKind.
    std::uint32_t kind;
    float parameter;
    std::uint64_t period;
    std::uint64_t now;
    float value;
};

TEST_F(TimeProviderTest, PeriodicFunctionsFollowTheRegisteredClock)
{
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> clock;
    const auto sine = static_cast<std::uint32_t>(PeriodicKind::Sine);
    const auto square = static_cast<std::uint32_t>(PeriodicKind::Square);
    const auto triangle = static_cast<std::uint32_t>(PeriodicKind::Triangle);
    const auto rising = static_cast<std::uint32_t>(PeriodicKind::RisingSawtooth);
    const auto falling = static_cast<std::uint32_t>(PeriodicKind::FallingSawtooth);
    // Phase is the fraction of the period elapsed: 2250000 with a period of 1000000 gives 0.25.
    // Rising gives 0.25 and falling gives 0.75. Square is 1 before the parameter and 0 from it on.
    // The triangle rises to 1 at the parameter and falls after it: a peak of 0.25 at phase 0.625
    // gives (1 - 0.625) / 0.75 = 0.5.
    const PeriodicCase cases[] = {
        {rising, 0, 1000000, 2250000, 0.25f},
        {falling, 0, 1000000, 2250000, 0.75f},
        {square, 0.5f, 1000000, 2250000, 1.0f},
        {square, 0.5f, 1000000, 2500000, 0.0f},
        {triangle, 0.5f, 1000000, 2250000, 0.5f},
        {triangle, 0.5f, 1000000, 2750000, 0.5f},
        {triangle, 0.25f, 1000000, 2625000, 0.5f},
        {sine, 0, 1000000, 2250000, std::sin(0.25f * 6.2831855f)},
        {sine, 0, 1000000, 2500000, std::sin(0.5f * 6.2831855f)},
        // Out-of-range parameters are clamped.
        {square, 1.7f, 1000000, 2999999, 1.0f},
        {square, -0.2f, 1000000, 2000000, 0.0f},
        {triangle, 1.0f, 1000000, 2750000, 0.75f},
        {triangle, 3.0f, 1000000, 2250000, 0.25f},
        // Peak 0: the fall starts at 1 at phase 0.
        {triangle, 0.0f, 1000000, 2000000, 1.0f},
        {triangle, 0.0f, 1000000, 2250000, 0.75f},
        // Period 0 stays at phase 0.
        {rising, 0, 0, 2250000, 0.0f},
        {falling, 0, 0, 2250000, 1.0f},
        {sine, 0, 0, 2250000, 0.0f},
        {triangle, 0.5f, 0, 2250000, 0.0f},
        // Unknown kinds are constantly 1.
        {5, 0.5f, 1000000, 2250000, 1.0f},
        {0xFFFFFFFF, 0.5f, 0, 0, 1.0f},
    };
    for (const auto& entry : cases)
    {
        clock->SetNow(entry.now);
        // MakePeriodic is called on the provider under test, yet the value follows clock's SetNow.
        const auto periodic = m_time->MakePeriodic(entry.kind, entry.period, entry.parameter);
        EXPECT_FLOAT_EQ(periodic->Value(), entry.value)
            << "kind " << entry.kind << " parameter " << entry.parameter << " period " << entry.period << " at " << entry.now;
    }
}

TEST_F(TimeProviderTest, TheFactoryRefusesASecondCall)
{
    ::Test::ExpectApplicationError([] { const std::unique_ptr<Common::STimeProvider> made(Common::ManufactureTimeProvider()); },
                                   "Multiple instances of STimeProvider!");
}
} // namespace
