/*
 * Tests the seed provider, which needs an STimeProvider registered; the fixture registers a fake
 * clock. A nonzero SetSeed fixes the NextSeed sequence whatever the clock says. SetSeed(0) makes
 * the seed depend on the clock reading. The factory counts even a call that failed.
 */
#include <bedrock/SeedProvider.h>
#include <common/ApplicationErrorException.h>

#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace
{
// The one state for which x * 995613 + 94553 wraps to 0 modulo 2^64.
constexpr std::uint64_t g_zeroDivisor = 6098277594740742035u;

// Makes a provider and drops it at once, so only the factory's checks run.
void MakeAndDrop()
{
    const std::unique_ptr<Common::SSeedProvider> made(Common::ManufactureSeedProvider());
}

class SeedProviderTest : public ::testing::Test
{
protected:
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
};

// Reference values worked out from the mixing function and the step, outside this code base.
TEST_F(SeedProviderTest, ASeedFixesTheSequence)
{
    std::unique_ptr<Common::SSeedProvider> seeds(Common::ManufactureSeedProvider());
    const std::uint64_t expected[] = {12611081982597786077u, 15223784524874362603u, 5600678109580786373u};

    seeds->SetSeed(1);
    for (const auto value : expected)
    {
        EXPECT_EQ(seeds->NextSeed(), value);
    }

    // The clock does not enter a seeded sequence, and the sign is back at +1 for every NextSeed.
    m_clock->Advance(123456789);
    seeds->SetSeed(1);
    for (const auto value : expected)
    {
        EXPECT_EQ(seeds->NextSeed(), value);
    }
}

TEST_F(SeedProviderTest, WithoutASeedTheClockIsMixed)
{
    std::unique_ptr<Common::SSeedProvider> seeds(Common::ManufactureSeedProvider());
    // The clock is set before each SetSeed(0), and readings 1000 apart give different seeds.
    const std::pair<std::uint64_t, std::uint64_t> readings[] = {{1000, 9208346188193463320u}, {2000, 9208346188127926320u}};
    for (const auto& [now, seed] : readings)
    {
        m_clock->SetNow(now);
        seeds->SetSeed(0);
        EXPECT_EQ(seeds->NextSeed(), seed) << now;
    }
}

TEST_F(SeedProviderTest, TheStateWhoseDivisorWrapsToZeroStillGivesASeed)
{
    std::unique_ptr<Common::SSeedProvider> seeds(Common::ManufactureSeedProvider());
    seeds->SetSeed(g_zeroDivisor);
    // That state still yields this fixed seed.
    EXPECT_EQ(seeds->NextSeed(), 8508362586714475169u);
}

// No fixture here, so no clock is registered at first. The later duplicate error shows that the
// failed call still counted as an instance.
TEST(SeedProviderFactory, NeedsTheTimeProviderAndCountsTheFailedCall)
{
    ::Test::ExpectApplicationError(MakeAndDrop, "SSeedProvider requires STimeProvider!");
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> clock;
    ::Test::ExpectApplicationError(MakeAndDrop, "Multiple instances of SSeedProvider");
}

TEST_F(SeedProviderTest, TheFactoryRefusesASecondCall)
{
    std::unique_ptr<Common::SSeedProvider> seeds(Common::ManufactureSeedProvider());
    ::Test::ExpectApplicationError(MakeAndDrop, "Multiple instances of SSeedProvider");
}
} // namespace
