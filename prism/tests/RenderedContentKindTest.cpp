/*
 * Checks DrawRank, which maps each content kind to a place in the draw order. It also checks the
 * kinds set, which orders its kinds and removes duplicates by that rank.
 */
#include <prism/RenderedContentKind.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
using Kind = Vulkan::RenderedContentKind;

TEST(DrawRank, RanksEveryKindAndTreatsOthersAsTheSkyBox)
{
    // The table is indexed by kind value. Value 13 and 0xFFFFFFFF both rank 0, like the sky box.
    const std::uint32_t ranks[] = {0, 5, 198, 6, 4, 7, 8, 1, 2, 3, 200, 199, 99999, 0};
    for (std::uint32_t value = 0; value < std::size(ranks); ++value)
    {
        EXPECT_EQ(Vulkan::DrawRank(Kind{value}), ranks[value]) << value;
    }
    EXPECT_EQ(Vulkan::DrawRank(Kind{0xFFFFFFFF}), 0u);
}

TEST(DrawRank, ASetOfKindsIsWalkedInDrawOrder)
{
    Vulkan::RenderedContentKinds kinds;
    for (std::uint32_t value = 0; value <= 12; ++value)
    {
        kinds.insert(Kind{value});
    }
    std::vector<std::uint32_t> walk;
    for (const Kind kind : kinds)
    {
        walk.push_back(static_cast<std::uint32_t>(kind));
    }
    EXPECT_THAT(walk, ::testing::ElementsAre(0, 7, 8, 9, 4, 1, 3, 5, 6, 2, 11, 10, 12));
}

// Kind 13 ranks the same as the sky box, so the set treats it as already present. For the same
// reason, another out-of-range kind such as 40 is found.
TEST(DrawRank, AKindAbove12IsTheSkyBoxInASet)
{
    Vulkan::RenderedContentKinds kinds{Kind::SkyBox};
    EXPECT_FALSE(kinds.insert(Kind{13}).second);
    EXPECT_EQ(kinds.count(Kind{40}), 1u);
}
} // namespace
