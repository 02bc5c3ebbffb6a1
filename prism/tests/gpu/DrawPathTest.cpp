// What a draw does to meshes and pools, seen in the pictures the frames make and in the GPU
// memory they leave behind.
#include "FrameDevice.h"
#include "ScriptedImageSource.h"
#include "decorators/BaseDecorator.h"
#include "frames/SwapChainPacer.h"
#include "memory/InstanceRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Vulkan
{
namespace
{
using ::Test::clearColor;
using ::Test::Kind;
using ::Test::PixelRect;
using Tools::Color;

// The colour every quad in these tests is filled with, to set them apart from the clear colour.
constexpr Color white{255, 255, 255, 255};

// Fixture on a frame device that renders offline frames, letting tests inspect both the pixels and
// the allocator's statistics.
class DrawPaths : public ::Test::FrameDevice
{
protected:
    AllocatorStatistics Statistics() const { return m_device->GetAllocator().GetMemory().GetStatistics(); }

    // Assumes the renderable's mesh is the concrete Mesh type, to reach its baked buffers.
    static Mesh& MeshOf(IRenderable& renderable) { return static_cast<Mesh&>(*renderable.GetMesh()); }

    // Moves an instance by whole pixels of the picture.
    static void MoveBy(IInstance& instance, int x, int y)
    {
        auto& placement = instance.GetTransformer();
        // NDC spans 2 units across the picture, so one pixel is 2/width horizontally and 2/height
        // vertically.
        placement.SetOp({TransformOpKind::Translate, 2.0f * x / width, 2.0f * y / height, 0.0f}, placement.TranslateIndex());
    }

    // Every pixel in one of the rectangles is white, every other the clear colour.
    static void ExpectWhite(const Tools::IPixelArray& pixels, const std::vector<PixelRect>& rects)
    {
        // Checks the whole picture pixel by pixel, so a stray drawn pixel fails the test just as a
        // missing one does.
        ExpectEverywhere(pixels, [&](int x, int y) {
            const bool inside = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& rect) { return rect.Contains(x, y); });
            return inside ? white : clearColor;
        });
    }

    void Pace(::Test::ScriptedImageSource& source, SwapChainPacer& pacer)
    {
        // Renders one frame through the pacer and the fixture's contexts; each call uses the
        // source's next image, and so its next frame key.
        ASSERT_TRUE(pacer.RenderOneFrame(&source, m_contexts));
    }
};

TEST_F(DrawPaths, TheFirstDrawBakesTheMeshAndFreesItsStaging)
{
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {1, 1, 4, 4}, 0.5f, ::Test::Stored(255, 255, 255));
    Place(quad);
    const AllocatorStatistics before = Statistics();

    ExpectWhite(*Frame(), {{1, 1, 4, 4}});

    EXPECT_TRUE(MeshOf(quad).IsBaked());
    EXPECT_EQ(MeshOf(quad).GetBakedBuffers().size(), 1u);
    EXPECT_EQ(Statistics().m_allocations, before.m_allocations - 1) << "two staging buffers out, one baked buffer in";
}

// The source has two images, whose frame keys are 101 and 102; after two paces both keys have
// drawn the first geometry.
TEST_F(DrawPaths, ARefilledMeshKeepsItsOldGeometryUntilEveryKeyDrewTheNewOne)
{
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {1, 1, 4, 4}, 0.5f, ::Test::Stored(255, 255, 255));
    Place(quad);
    const boost::intrusive_ptr<::Test::ScriptedImageSource> source = new ::Test::ScriptedImageSource(m_device, 2, width, height);
    const auto pacer = MakeSwapChainPacer(m_device, MakeRenderPass(m_device, OfflineColorAttachment()));
    Pace(*source, *pacer);
    Pace(*source, *pacer);
    const MemoryBuffer* old = MeshOf(quad).GetBakedBuffers().front().get();

    FillQuad(quad, {6, 3, 10, 7}, 0.5f, ::Test::Stored(255, 255, 255));
    // The third pace uses key 101, which draws the new quad while key 102 still marks the old
    // buffer.
    Pace(*source, *pacer);

    ASSERT_EQ(MeshOf(quad).GetBakedBuffers().size(), 2u) << "key 102 last drew the old geometry";
    EXPECT_EQ(MeshOf(quad).GetBakedBuffers().back().get(), old);
    // The old buffer is now marked only by the key that has not redrawn yet.
    EXPECT_THAT(old->FrameMarks(), testing::ElementsAre(102u));
    ExpectWhite(*Saved(source->ReadBack(101), "_101_new"), {{6, 3, 10, 7}});

    // Key 102 now draws the new geometry, so no key marks the old buffer, and it is freed.
    Pace(*source, *pacer);

    ASSERT_EQ(MeshOf(quad).GetBakedBuffers().size(), 1u);
    EXPECT_THAT(MeshOf(quad).GetBakedBuffers().front()->FrameMarks(), testing::ElementsAre(101u, 102u));
    ExpectWhite(*Saved(source->ReadBack(102), "_102_new"), {{6, 3, 10, 7}});
}

// Two instances of one static pool, the second moved 6 right and 4 down, each drawing a 2-pixel
// quad.
TEST_F(DrawPaths, AStaticPoolWhoseInstancesAreAllReleasedDrawsNothingUntilOneIsAskedForAgain)
{
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {0, 0, 2, 2}, 0.5f, ::Test::Stored(255, 255, 255));
    const auto pool = quad.GetOrCreateStaticPool("Signals");
    auto first = pool->CreateInstance("");
    auto second = pool->CreateInstance("");
    MoveBy(*second, 6, 4);
    ExpectWhite(*Frame("_both"), {{0, 0, 2, 2}, {6, 4, 8, 6}});

    // With no live instance the pool draws nothing, so the picture is all clear colour.
    first.reset();
    second.reset();
    ExpectWhite(*Frame("_released"), {});

    // A new instance brings back both quads.
    const auto again = pool->CreateInstance("");
    ExpectWhite(*Frame("_again"), {{0, 0, 2, 2}, {6, 4, 8, 6}});
}

// The records of a static pool are rewritten only after a change, and each frame key's buffer is
// written once.
TEST_F(DrawPaths, StaticRecordsAreWrittenOnlyAfterAChangeAndOncePerFrameKey)
{
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {0, 0, 2, 2}, 0.5f, ::Test::Stored(255, 255, 255));
    auto& pool = static_cast<StaticPoolImpl&>(*quad.GetOrCreateStaticPool("Signals"));
    const auto instance = pool.CreateInstance("");
    const boost::intrusive_ptr<::Test::ScriptedImageSource> source = new ::Test::ScriptedImageSource(m_device, 2, width, height);
    const auto pacer = MakeSwapChainPacer(m_device, MakeRenderPass(m_device, OfflineColorAttachment()));
    // Overwrites key 101's record behind the pool's back: the instance shows there only while the
    // pool leaves that buffer alone.
    const auto scribble = [&] {
        // Waits for the GPU so the record buffer is not overwritten while a frame still reads it.
        vkDeviceWaitIdle(m_device->GetDevice());
        InstanceRecord moved = pool.GetRecords().front();
        // Row 3 holds the translation; this shifts the copy 10 pixels to the right.
        moved.m_rows[3] += 2.0f * 10 / width;
        // Gets key 101's batch so the copy lands in exactly that key's instance buffer.
        const auto batch = pool.PrepareDraw(101);
        std::memcpy(m_device->GetAllocator().GetMemory().Map(batch->m_instances->GetAllocation()), &moved, sizeof(moved));
    };
    Pace(*source, *pacer);
    Pace(*source, *pacer);

    scribble();
    Pace(*source, *pacer);
    // The quad shows at x 10 to 12, so the pool did not rewrite key 101's buffer when nothing had
    // changed.
    ExpectWhite(*Saved(source->ReadBack(101), "_101_scribbled"), {{10, 0, 12, 2}});

    // A real move marks the pool changed, so both keys' buffers are rewritten on their next
    // frames.
    MoveBy(*instance, 0, 4);
    Pace(*source, *pacer);
    Pace(*source, *pacer);
    ExpectWhite(*Saved(source->ReadBack(102), "_102_moved"), {{0, 4, 2, 6}});
    ExpectWhite(*Saved(source->ReadBack(101), "_101_moved"), {{0, 4, 2, 6}});

    scribble();
    Pace(*source, *pacer);
    Pace(*source, *pacer);
    // After the move has been written to both keys the pool leaves them alone again, so the second
    // scribble shows too.
    ExpectWhite(*Saved(source->ReadBack(101), "_101_scribbled_again"), {{10, 4, 12, 6}});
}

// A transients pool draws the instances handed out since its last draw; after a draw it hands them
// out again from the first.
TEST_F(DrawPaths, ATransientsPoolDrawsExactlyWhatWasHandedOutSinceItsLastDraw)
{
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {0, 0, 2, 2}, 0.5f, ::Test::Stored(255, 255, 255));
    ITransientsPool& pool = *quad.GetOrCreateTransientsPool("Sparks");
    IInstance& left = *pool.NextInstance();
    IInstance& right = *pool.NextInstance();
    MoveBy(right, 8, 2);
    right.Hide();

    ExpectWhite(*Frame("_two"), {{0, 0, 2, 2}, {8, 2, 10, 4}});

    // After a draw, the first instance handed out is the left one again.
    EXPECT_EQ(pool.NextInstance(), &left);
    ExpectWhite(*Frame("_one"), {{0, 0, 2, 2}});
    // Nothing was handed out since the last frame, so the pool draws nothing.
    ExpectWhite(*Frame("_none"), {});
}

// Draws a hundred offline frames with placed, static, transient, textured and paletted geometry,
// and checks the allocator's statistics and the frame keys filed stay flat after the first.
TEST_F(DrawPaths, NothingIsLeftBehindOverAHundredOfflineFrames)
{
    auto& shapes = Renderable(Kind::OverlayTriangles);
    FillQuad(shapes, {0, 0, 3, 3}, 0.5f, ::Test::Stored(255, 255, 255));
    Place(shapes);
    const auto statics = shapes.GetOrCreateStaticPool("Signals");
    const auto fixed = statics->CreateInstance("");
    MoveBy(*fixed, 3, 0);
    ITransientsPool& sparks = *shapes.GetOrCreateTransientsPool("Sparks");
    auto& icons = Renderable(Kind::OverlayTexturedTriangles);
    FillQuad(icons, {6, 0, 9, 3}, 0.5f, ::Test::Stored(255, 255, 255));
    Place(icons);
    auto& bricks = Renderable(Kind::TrianglesPaletted);
    IMeshBuilder& builder = *bricks.GetMeshBuilder(true);
    std::vector<PalettedVertex> vertices(4);
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Corners at x 9,12,12,9 and y 4,4,8,8 give a quad covering pixels 9 to 12 across and 4 to
        // 8 down.
        vertices[i].position = Unproject(NdcX(i == 1 || i == 2 ? 12 : 9), NdcY(i < 2 ? 4 : 8), 0.5f);
        vertices[i].palette = {1.0f, 2.0f, 8.0f, 0.0f};
    }
    builder.SetPalettedVertices(vertices);
    builder.SetTriangles(QuadTriangles());
    Place(bricks);
    int frames = 0;
    const auto frame = [&] {
        // A frame of the program: atlases left alone since an earlier frame are not uploaded again.
        m_totem->FrameNumber.Write(static_cast<std::uint64_t>(frames) + 1);
        m_totem->FrameNumber.Commit();
        MoveBy(*sparks.NextInstance(), 0, 4);
        // New geometry every frame: the old goes once no live frame key marks it.
        FillQuad(icons, {6, 0, 9, 3 - frames++ % 2}, 0.5f, ::Test::Stored(255, 255, 255));
        return Frame();
    };
    // Sums the frame keys each context's decorator has filed; zero after a frame means none stay
    // behind.
    const auto frameKeysFiled = [&] {
        std::size_t filed = 0;
        for (const auto& [kind, context] : m_contexts)
        {
            filed += static_cast<const BaseDecorator&>(*context->GetDecorator()).GetFrameKeyCount();
        }
        return filed;
    };
    const auto first = frame();
    // Taken after the first frame, which makes the allocations that later frames must reuse.
    const AllocatorStatistics after = Statistics();
    EXPECT_EQ(frameKeysFiled(), 0u);

    for (int i = 1; i < 100; ++i)
    {
        frame();
        ASSERT_EQ(Statistics(), after) << "frame " << i;
        ASSERT_EQ(frameKeysFiled(), 0u) << "frame " << i;
    }

    // Points inside the placed quad, the moved static instance and the moved transient instance.
    for (const auto& [x, y] : {std::pair{1, 1}, {4, 1}, {1, 5}})
    {
        EXPECT_EQ(At(*first, x, y), white) << "every pool drew, at (" << x << ", " << y << ")";
    }
    // The paletted quad's colour comes from its palette, so the test only checks that it differs
    // from the clear colour.
    EXPECT_NE(At(*first, 10, 6), clearColor) << "the paletted quad drew";
}
} // namespace
} // namespace Vulkan
