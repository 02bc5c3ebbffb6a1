#include "pools/TransientsPoolImpl.h"

#include <bedrock/TimeProvider.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
// Handing out and trimming; the draws are tested on the GPU.
class TransientsPool : public ::testing::Test
{
protected:
    std::vector<std::string> HandOut(int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
        {
            names.push_back(m_pool->NextInstance()->GetName());
        }
        return names;
    }

    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    boost::intrusive_ptr<Vulkan::TransientsPoolImpl> m_pool = new Vulkan::TransientsPoolImpl(nullptr, "Sparks", nullptr);
};

TEST_F(TransientsPool, TheStockGrowsByFiveMoreEachTimeAndHandsOutInOrder)
{
    EXPECT_EQ(HandOut(1), std::vector<std::string>{"/T0"});
    EXPECT_EQ(m_pool->GetCount(), 5u);
    const auto next = HandOut(5);
    EXPECT_EQ(next.front(), "/T1");
    EXPECT_EQ(next.back(), "/T5");
    EXPECT_EQ(m_pool->GetCount(), 15u);
    HandOut(9);
    EXPECT_EQ(m_pool->GetCount(), 15u);
    EXPECT_EQ(HandOut(1), std::vector<std::string>{"/T15"});
    EXPECT_EQ(m_pool->GetCount(), 30u);
}

TEST_F(TransientsPool, ClearingDropsTheStockAndStartsGrowthAgain)
{
    HandOut(6);
    m_pool->Clear();
    EXPECT_EQ(m_pool->GetCount(), 0u);
    EXPECT_EQ(HandOut(1), std::vector<std::string>{"/T0"});
    EXPECT_EQ(m_pool->GetCount(), 5u);
}

TEST_F(TransientsPool, TrimmingNeverDropsWhatThisFrameHandedOut)
{
    struct Case
    {
        int handedOut;
        std::uint32_t limit;
        std::uint64_t kept;
    };
    // The average use of a pool that has not drawn yet is 1.
    const Case cases[] = {
        {1, std::numeric_limits<std::uint32_t>::max(), 1},
        {3, std::numeric_limits<std::uint32_t>::max(), 3},
        {3, 0, 3},
        {7, 2, 7},
    };
    for (const Case& c : cases)
    {
        m_pool->Clear();
        HandOut(c.handedOut);
        EXPECT_EQ(m_pool->Trim(c.limit), c.kept) << c.handedOut << " handed out, limit " << c.limit;
        EXPECT_EQ(m_pool->GetCount(), c.kept);
    }
}
} // namespace
