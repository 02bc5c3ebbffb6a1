#include <bedrock/SeedProvider.h>
#include <common/ApplicationErrorException.h>

#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The mixing function written out independently, every operation modulo 2^64.
std::uint64_t Mix(std::uint64_t x)
{
    const std::uint64_t divisor = x * 995613u + 94553u;
    const std::uint64_t dividend = x * 121483647u + 551201u;
    return (divisor == 0 ? dividend : dividend % divisor) * 1232133u - 3321350u;
}

// What NextSeed returns right after SetSeed(seed) with a seed whose mixes never reach 0.
std::uint64_t FirstSeedAfter(std::uint64_t seed)
{
    std::uint64_t current = Mix(seed);
    const std::uint64_t state = Mix(seed);
    current = state ^ (current << 16);
    return (0 - Mix(state)) ^ (current << 16);
}

// The one state for which x * 995613 + 94553 wraps to 0 modulo 2^64.
constexpr std::uint64_t g_zeroDivisor = 6098277594740742035u;

void MakeAndDrop()
{
    const std::unique_ptr<Common::SSeedProvider> made(Common::ManufactureSeedProvider());
}

class SeedProviderTest : public ::testing::Test
{
protected:
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
};

TEST_F(SeedProviderTest, TheReferenceMixGivesTheKnownValues)
{
    EXPECT_EQ(Mix(0), 96640262638u);
    EXPECT_EQ(Mix(1), 1264685096776u);
    EXPECT_EQ(FirstSeedAfter(1), 12611081982597786077u);
}

TEST_F(SeedProviderTest, ASeedFixesTheSequence)
{
    std::unique_ptr<Common::SSeedProvider> seeds(Common::ManufactureSeedProvider());
    seeds->SetSeed(1);
    const auto first = seeds->NextSeed();
    const auto second = seeds->NextSeed();
    const auto third = seeds->NextSeed();
    EXPECT_EQ(first, FirstSeedAfter(1));
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);

    // The clock does not enter a seeded sequence, and the sign is back at +1 for every NextSeed.
    m_clock->Advance(123456789);
    seeds->SetSeed(1);
    EXPECT_EQ(seeds->NextSeed(), first);
    EXPECT_EQ(seeds->NextSeed(), second);
    EXPECT_EQ(seeds->NextSeed(), third);
}

TEST_F(SeedProviderTest, WithoutASeedTheClockIsMixed)
{
    std::unique_ptr<Common::SSeedProvider> seeds(Common::ManufactureSeedProvider());
    for (const std::uint64_t now : {1000u, 2000u})
    {
        m_clock->SetNow(now);
        seeds->SetSeed(0);
        const std::uint64_t afterOne = now ^ (Mix(0) << 16);
        EXPECT_EQ(seeds->NextSeed(), (0 - now) ^ (afterOne << 16)) << now;
    }
}

TEST_F(SeedProviderTest, TheStateWhoseDivisorWrapsToZeroStillGivesASeed)
{
    std::unique_ptr<Common::SSeedProvider> seeds(Common::ManufactureSeedProvider());
    seeds->SetSeed(g_zeroDivisor);
    EXPECT_EQ(seeds->NextSeed(), FirstSeedAfter(g_zeroDivisor));
}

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
