/*
 * Checks how a static pool names, indexes, reuses and records its instances, without drawing
 * anything. Each instance has an index into the pool's list of records. The pool keeps sets of
 * changed and released indices, and a new request takes the smallest released index before the
 * list grows.
 */
#include "pools/StaticPoolImpl.h"

#include <flourish/Effects.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <set>

namespace
{
using InstancePtr = boost::intrusive_ptr<Vulkan::IInstance>;
using Indices = std::set<std::uint64_t>;

// Bookkeeping only: nothing here is drawn, so the pool needs no device.
class StaticPool : public ::testing::Test
{
protected:
    // GetIndex is on the implementation type, so the handle is cast first.
    static std::uint64_t IndexOf(const InstancePtr& instance)
    {
        return static_cast<Vulkan::StaticInstanceImpl&>(*instance).GetIndex();
    }

    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    boost::intrusive_ptr<Vulkan::StaticPoolImpl> m_pool = new Vulkan::StaticPoolImpl(nullptr, "Static", nullptr);
};

// Only unnamed requests advance the "/S" counter, so the second unnamed instance is "/S2" even
// though it sits at index 2. Each new instance adds a record and marks its index as changed.
TEST_F(StaticPool, UnnamedRequestsCountNamesAndEachNewInstanceAddsARecordToUpload)
{
    const InstancePtr first = m_pool->CreateInstance("");
    const InstancePtr named = m_pool->CreateInstance("Signal");
    const InstancePtr second = m_pool->CreateInstance("");

    EXPECT_EQ(first->GetName(), "/S1");
    EXPECT_EQ(named->GetName(), "Signal");
    EXPECT_EQ(second->GetName(), "/S2");
    EXPECT_EQ(IndexOf(second), 2u);
    EXPECT_EQ(m_pool->GetCount(), 3u);
    ASSERT_EQ(m_pool->GetRecords().size(), 3u);
    // A new record's rows are the identity, written as three rows of four.
    EXPECT_EQ(m_pool->GetRecords()[2].m_rows, (std::array<float, 12>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(m_pool->GetChanged(), (Indices{0, 1, 2}));
}

TEST_F(StaticPool, ReleasedInstancesKeepTheirRecords)
{
    InstancePtr first = m_pool->CreateInstance("");
    const InstancePtr second = m_pool->CreateInstance("");
    first.reset();

    EXPECT_EQ(m_pool->GetCount(), 2u);
    EXPECT_EQ(m_pool->GetReleased(), Indices{0});
}

// With indices 1 and 2 released, the request takes index 1 and keeps that slot's old name "/S2",
// ignoring "Signal". Effects, visibility and the standard translate step are reset. The extra
// scale step at 4 survives, and the record at index 1 is rebuilt from the reset state.
TEST_F(StaticPool, ANewRequestTakesUpTheSmallestReleasedIndexUnderItsOldNameReset)
{
    std::vector<InstancePtr> held{m_pool->CreateInstance(""), m_pool->CreateInstance(""), m_pool->CreateInstance("")};
    held[1]->GetTransformer().SetOp({Vulkan::TransformOpKind::Translate, 5.0f, 6.0f, 7.0f}, 3);
    held[1]->GetTransformer().SetOp({Vulkan::TransformOpKind::Scale, 2.0f, 2.0f, 2.0f});
    held[1]->SetEffect(Sfx::EffectKind::NoLight, 1);
    held[1]->Hide();
    held[2].reset();
    held[1].reset();

    const InstancePtr reused = m_pool->CreateInstance("Signal");

    EXPECT_EQ(IndexOf(reused), 1u);
    EXPECT_EQ(reused->GetName(), "/S2");
    EXPECT_EQ(reused->GetEffects(), Sfx::EffectWords{});
    EXPECT_TRUE(reused->IsVisible());
    const auto& placement = reused->GetTransformer();
    EXPECT_EQ(placement.GetOp(3), Vulkan::TransformOp{Vulkan::TransformOpKind::Translate});
    EXPECT_EQ(placement.GetOp(4), (Vulkan::TransformOp{Vulkan::TransformOpKind::Scale, 2.0f, 2.0f, 2.0f}))
        << "steps behind the standard ones stay";
    EXPECT_EQ(m_pool->GetReleased(), Indices{2});
    EXPECT_EQ(m_pool->GetCount(), 3u);
    const auto rebuilt = static_cast<Vulkan::StaticInstanceImpl&>(*reused).MakeRecord();
    EXPECT_EQ(m_pool->GetRecords()[1].m_rows, rebuilt.m_rows);
    EXPECT_EQ(m_pool->GetRecords()[1].m_effects, Sfx::EffectWords{});
}

// Index 9 is out of range, and Released(1, first) names an instance other than the one at index 1,
// so neither report changes anything.
TEST_F(StaticPool, ReportsForIndicesOrInstancesThePoolDoesNotHoldAreIgnored)
{
    const InstancePtr first = m_pool->CreateInstance("");
    const InstancePtr second = m_pool->CreateInstance("");
    m_pool->TransformerChanged(9);
    m_pool->Released(9, first.get());
    m_pool->Released(1, first.get());
    EXPECT_EQ(m_pool->GetChanged(), (Indices{0, 1}));
    EXPECT_EQ(m_pool->GetReleased(), Indices{});
}

// After the pool is dropped, hiding, moving and releasing a held instance still work.
TEST_F(StaticPool, InstancesHeldWhenThePoolGoesStayUsable)
{
    InstancePtr held = m_pool->CreateInstance("");
    m_pool->CreateInstance("");
    m_pool.reset();

    held->Hide();
    held->GetTransformer().SetOp({Vulkan::TransformOpKind::Translate, 1.0f, 0.0f, 0.0f}, 3);
    EXPECT_FALSE(held->IsVisible());
    held.reset();
}
} // namespace
