/*
 * Tests a TransientsPoolImpl named "Sparks" with no device, with a fake time provider registered
 * for each test. Instances are handed out through NextInstance and known by their names "/T0",
 * "/T1" and so on. The tests check how the stock grows and is cleared, how Trim keeps this frame's
 * use, and how a frame boundary restarts the hand-out of a pool that is not drawn.
 */
#include "pools/FrameBoundary.h"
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
    // Collects the names of count instances in the order NextInstance hands them out.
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
    // The null arguments are enough here: handing out and trimming use no device, and drawing is
    // tried only on a hidden pool.
    boost::intrusive_ptr<Vulkan::TransientsPoolImpl> m_pool = new Vulkan::TransientsPoolImpl(nullptr, "Sparks", nullptr);
};

TEST_F(TransientsPool, TheStockGrowsByFiveMoreEachTimeAndHandsOutInOrder)
{
    EXPECT_EQ(HandOut(1), std::vector<std::string>{"/T0"});
    // The stock grows in steps of 5, 10, then 15, so it holds 5, 15 and then 30 instances, and
    // names follow the hand-out index.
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
        // Every row keeps exactly what was handed out, even with a limit of 0 or 2 under a count
        // of 3 or 7.
        EXPECT_EQ(m_pool->Trim(c.limit), c.kept) << c.handedOut << " handed out, limit " << c.limit;
        EXPECT_EQ(m_pool->GetCount(), c.kept);
    }
}
} // namespace

namespace
{
TEST_F(TransientsPool, APoolThatIsNotDrawnStartsOverAtEveryFrameBoundary)
{
    struct Case
    {
        const char* what;
        bool hidden;
        bool drawn;
    };
    // Drawing a hidden pool touches no buffer, so no device is needed; a shown one is not drawn
    // at all (a minimised window).
    for (const Case c : {Case{"hidden", true, true}, Case{"not drawn", false, false}})
    {
        m_pool->Clear();
        if (c.hidden)
        {
            m_pool->Hide();
        }
        for (int frame = 0; frame < 600; ++frame)
        {
            const auto names = HandOut(100);
            // Each frame boundary sends the hand-out back to "/T0", so the same stock serves every
            // frame instead of growing.
            ASSERT_EQ(names.front(), "/T0") << c.what << ", frame " << frame;
            if (c.drawn)
            {
                EXPECT_FALSE(m_pool->PrepareDraw(1)) << c.what;
            }
            Vulkan::PassFrameBoundary();
        }
        // Steps of 5, 10, ... 30 hold the 100 of one frame.
        EXPECT_EQ(m_pool->GetCount(), 105u) << c.what;
        // Shown again so that the next case starts from a visible pool.
        m_pool->Show();
    }
}
} // namespace
