/*
 * Checks that the refresh period read from the configuration is a million divided by the UI
 * refresh rate, rounded down, and that the default rate of 30 is used when the rate is missing or
 * gives no whole period.
 */
#include "base/RefreshPeriod.h"

#include <testsupport/FakeConfigFile.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
struct RateCase
{
    const char* rate;
    std::uint64_t period;
};

TEST(RefreshPeriod, IsAMillionOverTheRateAndTheDefaultRateWhereTheRateMakesNoPeriod)
{
    // 60 gives 16'666, not 16'667, so the division truncates; 1000001 and above would give 0, so
    // they fall back to 30 like zero and negative rates do.
    const RateCase cases[] = {
        {"30", 33'333},
        {"1", 1'000'000},
        {"60", 16'666},
        {"1000000", 1},
        {"0", 33'333},
        {"-5", 33'333},
        {"2000000", 33'333},
        {"1000001", 33'333},
    };
    for (const auto& entry : cases)
    {
        ::Test::FakeConfigFile config(Common::Config::ValueMap{{"Editor/EditorUiRefreshRate", entry.rate}});
        EXPECT_EQ(Editor::ReadRefreshPeriod(config), entry.period) << entry.rate;
    }
}

TEST(RefreshPeriod, AMissingRateIsAddedWithItsDefault)
{
    ::Test::FakeConfigFile config;
    EXPECT_EQ(Editor::ReadRefreshPeriod(config), 33'333u);
    // Reading the period also writes the default back into the configuration.
    EXPECT_EQ(config.Values().at("Editor/EditorUiRefreshRate"), "30");
}
} // namespace
