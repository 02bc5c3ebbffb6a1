/*
 * Checks how instance records reach per-frame-key GPU buffers: through FrameInstanceBuffers
 * directly and through the general, static and transients pools, on a headless device with a fake
 * clock. Expected builds the record a shader should read from an instance's composed matrix and
 * effect word. Records maps a buffer and copies records back, so each test compares what the host
 * wrote with Expected. The static-pool tests check that each key is written only when behind. The
 * transients tests follow growth of the stock, the average use, trimming, and how long a
 * renderable lives after its last draw.
 */
#include "HeadlessDevice.h"
#include "memory/FrameInstanceBuffers.h"
#include "pools/GeneralPoolImpl.h"
#include "pools/StaticPoolImpl.h"
#include "pools/TransientsPoolImpl.h"
#include "renderables/RenderableImpl.h"

#include <bedrock/TimeProvider.h>
#include <flourish/Effects.h>
#include <testsupport/FakeTimeProvider.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace Vulkan
{
namespace
{
// Two distinct frame keys. The tests switch between them to show that each key keeps its own
// buffer.
constexpr std::uint64_t keyA = 21;
constexpr std::uint64_t keyB = 22;

// The record a shader should read for an instance, built here from its parts.
InstanceRecord Expected(const IInstance& instance)
{
    // Only the first 12 of the composed matrix's elements are copied into the record's rows.
    const Matrix4x4 matrix = instance.GetTransformer().Compose();
    InstanceRecord record;
    std::copy_n(matrix.m_elements.begin(), 12, record.m_rows.begin());
    record.m_effects = instance.GetEffects();
    return record;
}

void ExpectRecordsEqual(const std::vector<InstanceRecord>& actual, const std::vector<InstanceRecord>& expected)
{
    // Checked first, and fatal, so the loop never indexes past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_EQ(actual[i].m_rows, expected[i].m_rows) << "record " << i;
        EXPECT_EQ(actual[i].m_effects, expected[i].m_effects) << "record " << i;
    }
}

// Gives an instance a translation, a rotation about Z and half that rotation about X, so records
// differ in rotation as well as position.
void Place(IInstance& instance, float x, float angle)
{
    auto& placement = instance.GetTransformer();
    placement.SetOp({TransformOpKind::Translate, x, 2.0f, -3.0f}, placement.TranslateIndex());
    placement.SetOp({TransformOpKind::RotateZ, 0.0f, 0.0f, angle}, placement.RotateZIndex());
    placement.SetOp({TransformOpKind::RotateX, angle / 2.0f, 0.0f, 0.0f}, placement.RotateXIndex());
}

class PoolDraws : public ::Test::HeadlessDevice
{
protected:
    // The records in a frame key's buffer as the host wrote them.
    std::vector<InstanceRecord> Records(const MemoryBuffer* buffer, std::size_t count) const
    {
        // count must not exceed the records the buffer holds, or the copy reads past its end.
        std::vector<InstanceRecord> records(count);
        std::memcpy(records.data(), m_device->GetAllocator().GetMemory().Map(buffer->GetAllocation()),
                    count * sizeof(InstanceRecord));
        return records;
    }
    std::uint64_t Allocations() const { return m_device->GetAllocator().GetMemory().GetStatistics().m_allocations; }

    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    // Every pool in a test shares this mesh.
    boost::intrusive_ptr<Mesh> m_mesh = new Mesh(m_device, "Shape");
};

TEST_F(PoolDraws, InstancesAreWrittenAsTheirMatrixRowsAndEffectWordsInListOrder)
{
    boost::intrusive_ptr<InstanceImpl> first = new InstanceImpl("first", 1, &NullTether());
    boost::intrusive_ptr<InstanceImpl> second = new InstanceImpl("second", 2, &NullTether());
    boost::intrusive_ptr<InstanceImpl> third = new InstanceImpl("third", 3, &NullTether());
    Place(*first, 1.0f, 0.0f);
    Place(*second, -4.0f, 0.7f);
    second->SetEffect(Sfx::EffectKind::NoLight, 1);
    third->GetTransformer().SetOp({TransformOpKind::Scale, 2.0f, 3.0f, 4.0f});
    third->SetEffectFraction(Sfx::EffectKind::Translucency, 0.5f);
    FrameInstanceBuffers buffers(m_device);

    // Written in list order, not creation order: third, then first, then second.
    const std::vector<InstanceImpl*> list{third.get(), first.get(), second.get()};
    const auto buffer = buffers.WriteInstances(list, keyA);

    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer, buffers.Find(keyA));
    EXPECT_EQ(buffer->GetSize(), 3 * sizeof(InstanceRecord));
    ExpectRecordsEqual(Records(buffer.get(), 3), {Expected(*third), Expected(*first), Expected(*second)});
    // An empty list must produce no buffer.
    EXPECT_EQ(buffers.WriteInstances(std::vector<InstanceImpl*>{}, keyB), nullptr) << "no buffer for no instances";
}

TEST_F(PoolDraws, AGeneralPoolWritesItsDrawnInstancesInAddressOrder)
{
    boost::intrusive_ptr<GeneralPoolImpl> pool = new GeneralPoolImpl(m_mesh, "/Main", m_device);
    std::vector<boost::intrusive_ptr<IInstance>> held;
    for (int i = 0; i < 6; ++i)
    {
        held.push_back(pool->CreateInstance(""));
        Place(*held.back(), static_cast<float>(i), 0.1f * static_cast<float>(i));
    }
    // Showing the fifth instance again after hiding it leaves the drawn list unsorted, as the
    // check below requires.
    held[2]->Hide();
    held[4]->Hide();
    held[4]->Show();
    EXPECT_FALSE(pool->DrawnList().IsSorted());

    // The draw must sort the drawn list and write only the five shown instances.
    const auto batch = pool->PrepareDraw(keyA);

    ASSERT_TRUE(batch.has_value());
    EXPECT_EQ(batch->m_count, 5u);
    ASSERT_TRUE(pool->DrawnList().IsSorted());
    std::vector<InstanceRecord> expected;
    for (InstanceImpl* instance : pool->DrawnList().Items())
    {
        expected.push_back(Expected(*instance));
    }
    ExpectRecordsEqual(Records(batch->m_instances, 5), expected);

    pool->HideAll();
    // With every instance hidden there is nothing to draw and no batch.
    EXPECT_FALSE(pool->PrepareDraw(keyA).has_value());
}

TEST_F(PoolDraws, AStaticPoolRebuildsChangedRecordsAndUploadsOnlyToKeysThatAreBehind)
{
    boost::intrusive_ptr<StaticPoolImpl> pool = new StaticPoolImpl(m_mesh, "Signals", m_device);
    const auto first = pool->CreateInstance("");
    const auto second = pool->CreateInstance("");
    Place(*second, 3.0f, 0.25f);

    const auto drawnA = pool->PrepareDraw(keyA);
    ASSERT_TRUE(drawnA.has_value());
    EXPECT_EQ(drawnA->m_count, 2u);
    ExpectRecordsEqual(Records(drawnA->m_instances, 2), {Expected(*first), Expected(*second)});

    // Scribbled over: a key that is up to date is not written again.
    std::memset(m_device->GetAllocator().GetMemory().Map(drawnA->m_instances->GetAllocation()), 0, sizeof(InstanceRecord));
    pool->PrepareDraw(keyA);
    // The rows are still zero, so key A, already up to date, was not written again.
    EXPECT_EQ(Records(drawnA->m_instances, 1)[0].m_rows, (std::array<float, 12>{}));
    // Key B has never been written, so it receives both records.
    const auto drawnB = pool->PrepareDraw(keyB);
    ExpectRecordsEqual(Records(drawnB->m_instances, 2), {Expected(*first), Expected(*second)});

    // A hidden instance keeps its slot. Key A's record 0 must match Expected(*first) and carry the
    // Discard effect set to 1.
    first->Hide();
    second->SetEffect(Sfx::EffectKind::WaterSparkling, 1);
    pool->PrepareDraw(keyA);
    ExpectRecordsEqual(Records(drawnA->m_instances, 2), {Expected(*first), Expected(*second)});
    EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::Discard, Records(drawnA->m_instances, 1)[0].m_effects), 1u);
    // Key B was behind on both changes and catches up on its own draw.
    pool->PrepareDraw(keyB);
    ExpectRecordsEqual(Records(drawnB->m_instances, 2), {Expected(*first), Expected(*second)});
}

TEST_F(PoolDraws, AStaticInstanceMadeAfterAnUploadIsUploadedToo)
{
    boost::intrusive_ptr<StaticPoolImpl> pool = new StaticPoolImpl(m_mesh, "Signals", m_device);
    const auto first = pool->CreateInstance("");
    Place(*first, 1.0f, 0.5f);
    pool->PrepareDraw(keyA);

    const auto second = pool->CreateInstance("");
    second->SetEffect(Sfx::EffectKind::NoLight, 1);
    // The instance made after key A's upload must be added to key A's buffer.
    const auto batch = pool->PrepareDraw(keyA);

    ASSERT_TRUE(batch.has_value());
    ExpectRecordsEqual(Records(batch->m_instances, 2), {Expected(*first), Expected(*second)});
}

TEST_F(PoolDraws, AStaticPoolWhoseInstancesAreAllReleasedDrawsNothingUntilOneIsTakenUpAgain)
{
    boost::intrusive_ptr<StaticPoolImpl> pool = new StaticPoolImpl(m_mesh, "Signals", m_device);
    // A pool that never had an instance draws nothing.
    EXPECT_FALSE(pool->PrepareDraw(keyA).has_value()) << "nor does an empty one";
    auto first = pool->CreateInstance("");
    auto second = pool->CreateInstance("");
    Place(*second, 5.0f, 0.0f);
    first.reset();
    second.reset();
    EXPECT_FALSE(pool->PrepareDraw(keyA).has_value());

    // Taking an instance up again draws two records. Record 1 still holds the released second
    // instance's placement, with its x translation of 5 in the fourth float of the first row.
    const auto reused = pool->CreateInstance("");
    const auto batch = pool->PrepareDraw(keyA);

    ASSERT_TRUE(batch.has_value());
    EXPECT_EQ(batch->m_count, 2u) << "the released record is drawn as last placed";
    const auto records = Records(batch->m_instances, 2);
    EXPECT_EQ(records[1].m_rows[3], 5.0f);
}

TEST_F(PoolDraws, ATransientsStockGrowsByFiveMoreEachTimeUpToFiftyAcrossFrames)
{
    boost::intrusive_ptr<TransientsPoolImpl> pool = new TransientsPoolImpl(m_mesh, "Sparks", m_device);
    std::vector<std::uint64_t> growths;
    for (int frame = 0; frame < 12; ++frame)
    {
        // Each frame hands out one instance more than the stock, forcing growth. Growth is 5 on
        // frame 0 (stock 0 to 5), then 10 (to 15), and so on, capped at 50 from frame 9 onwards.
        const std::uint64_t before = pool->GetCount();
        for (std::uint64_t i = 0; i <= before; ++i)
        {
            pool->NextInstance();
        }
        growths.push_back(pool->GetCount() - before);
        // Alternating keys shows that growth carries across frames whichever key draws.
        const auto batch = pool->PrepareDraw(frame % 2 == 0 ? keyA : keyB);
        ASSERT_TRUE(batch.has_value());
        EXPECT_EQ(batch->m_count, before + 1);
    }
    EXPECT_EQ(growths, (std::vector<std::uint64_t>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 50, 50}));
}

TEST_F(PoolDraws, ATransientsDrawRecordsTheHandedOutInstancesAndStartsAgainFromTheFirst)
{
    boost::intrusive_ptr<TransientsPoolImpl> pool = new TransientsPoolImpl(m_mesh, "Sparks", m_device);
    IInstance* first = pool->NextInstance();
    Place(*first, 7.0f, 0.3f);
    IInstance* second = pool->NextInstance();
    second->Hide();
    second->SetEffect(Sfx::EffectKind::NoLight, 1);

    const auto batch = pool->PrepareDraw(keyA);

    ASSERT_TRUE(batch.has_value());
    // Both handed-out instances are drawn, the hidden second one included.
    EXPECT_EQ(batch->m_count, 2u) << "handed out means drawn, hidden or not";
    ExpectRecordsEqual(Records(batch->m_instances, 2), {Expected(*first), Expected(*second)});
    // After a draw, handing out starts again from the first instance.
    EXPECT_EQ(pool->NextInstance(), first);
}

TEST_F(PoolDraws, TrimmingAfterAnAverageOfAboutFourAndAHalfKeepsFive)
{
    boost::intrusive_ptr<TransientsPoolImpl> pool = new TransientsPoolImpl(m_mesh, "Sparks", m_device);
    for (const int used : {4, 6, 5})
    {
        for (int i = 0; i < used; ++i)
        {
            pool->NextInstance();
        }
        pool->PrepareDraw(keyA);
    }
    // The expected figures agree with an average that starts at 1 and moves halfway to each draw's
    // use: (1+4)/2 = 2.5, then (2.5+6)/2 = 4.25, then (4.25+5)/2 = 4.625. The stock of 15 is 5
    // grown for 4 and then 10 for 6.
    EXPECT_FLOAT_EQ(pool->GetAverageUse(), 4.625f);
    EXPECT_EQ(pool->GetCount(), 15u);

    // The maximum allowed trim leaves five instances, so trimming is set by the average and not by
    // the argument.
    EXPECT_EQ(pool->Trim(std::numeric_limits<std::uint32_t>::max()), 5u);
}

TEST_F(PoolDraws, ATransientsDrawWithNothingHandedOutMakesNoBufferButCountsAsDrawn)
{
    boost::intrusive_ptr<TransientsPoolImpl> pool = new TransientsPoolImpl(m_mesh, "Sparks", m_device);
    pool->NextInstance();
    pool->NextInstance();
    pool->PrepareDraw(keyA);
    EXPECT_FLOAT_EQ(pool->GetAverageUse(), 1.5f);
    const std::uint64_t allocations = Allocations();

    m_clock->SetNow(4'000'000);
    // A draw with nothing handed out creates no batch and no allocation. It still halves the
    // average from 1.5 to 0.75 and records the draw time.
    EXPECT_FALSE(pool->PrepareDraw(keyB).has_value());

    EXPECT_EQ(Allocations(), allocations);
    EXPECT_FLOAT_EQ(pool->GetAverageUse(), 0.75f);
    EXPECT_EQ(pool->GetLastDrawTime(), 4'000'000u);

    pool->Hide();
    m_clock->SetNow(5'000'000);
    EXPECT_FALSE(pool->PrepareDraw(keyB).has_value());
    // A hidden pool's draw changes neither the draw time nor the average.
    EXPECT_EQ(pool->GetLastDrawTime(), 4'000'000u) << "a hidden pool does not draw";
    EXPECT_FLOAT_EQ(pool->GetAverageUse(), 0.75f);
}

TEST_F(PoolDraws, ARenderableWhoseOnlyContentIsATransientsPoolLivesTwentyFiveSecondsPastItsDraw)
{
    const auto renderable = MakeRenderable("Sparks", m_device);
    auto& pool = static_cast<TransientsPoolImpl&>(*renderable->GetOrCreateTransientsPool("Sparks"));
    m_clock->SetNow(30'000'000);
    // A renderable never drawn is dead once the clock is 30 s past its making.
    EXPECT_TRUE(renderable->IsDead()) << "made 30 s ago and never drawn";
    pool.NextInstance();
    pool.PrepareDraw(keyA);

    // After a draw at 30 s, the renderable is alive at +10 s and at exactly +25 s, and dead one
    // microsecond later.
    for (const auto& [since, dead] : {std::pair{10'000'000u, false}, {25'000'000u, false}, {25'000'001u, true}})
    {
        m_clock->SetNow(30'000'000 + since);
        EXPECT_EQ(renderable->IsDead(), dead) << since << " us after the draw";
    }
}
} // namespace
} // namespace Vulkan
