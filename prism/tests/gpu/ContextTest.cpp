/*
 * Tests the rendering contexts held by a FrameDevice fixture, one per content kind, and their
 * renderables. It covers lookup by name, removal and the retiring list, and purges that drop dead
 * renderables in order. It also checks that a purge with nothing changed makes no heap allocation,
 * that line kinds draw outlines, and the order in which the context map is walked. Pipelines are
 * made for the first frames only, and only for kinds with renderables.
 */
#include "FrameDevice.h"
#include "ScriptedImageSource.h"
#include "frames/OfflinePacer.h"
#include "frames/OfflineRenderImageSource.h"
#include "frames/SwapChainPacer.h"

#include <testsupport/AllocationCount.h>
#include <testsupport/WorldPictures.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
using ::Test::clearColor;
using ::Test::Kind;

// Adds nothing to FrameDevice; it gives these tests their own suite name.
class Contexts : public ::Test::FrameDevice
{
};

TEST_F(Contexts, FindAndRemoveActOnTheFirstOfTwoEqualNames)
{
    ContentRenderingContext& context = Context(Kind::Lines);
    RenderableImpl* first = context.Add(MakeRenderable("Twin", m_device));
    RenderableImpl* other = context.Add(MakeRenderable("twin", m_device));
    // Two renderables share the name "Twin", so the lookups below show which one of them wins.
    RenderableImpl* second = context.Add(MakeRenderable("Twin", m_device));

    EXPECT_EQ(context.Find("Twin"), first);
    EXPECT_EQ(context.Find("twin"), other) << "names compare as bytes";
    EXPECT_EQ(context.Find("Twin "), nullptr);

    // Only the first "Twin" goes; it had no content and no instances, so it is dropped instead of
    // retiring.
    context.Remove("Twin");

    EXPECT_EQ(context.Find("Twin"), second);
    EXPECT_EQ(context.GetRenderables().size(), 2u);
    EXPECT_TRUE(context.GetRetiring().empty()) << "an empty renderable is dead and goes at once";
    // An unknown name changes nothing.
    context.Remove("Nobody");
    EXPECT_EQ(context.GetRenderables().size(), 2u);
}

TEST_F(Contexts, ARemovedRenderableWithLiveInstancesRetiresUndrawnUntilAPurgeFindsItDead)
{
    ContentRenderingContext& context = Context(Kind::OverlayTriangles);
    auto& quad = Renderable(Kind::OverlayTriangles, "Leaving");
    FillQuad(quad, {1, 1, 5, 5}, 0.5f, ::Test::Stored(255, 255, 255));
    quad.SetPersistent(true);
    // The renderable is kept alive twice: it is persistent and it has a live instance.
    auto instance = quad.CreateInstance("");

    // Removal clears persistence but the instance keeps it alive, so it moves to the retiring list
    // and can no longer be found.
    context.Remove("Leaving");

    EXPECT_FALSE(quad.IsPersistent());
    ASSERT_EQ(context.GetRetiring().size(), 1u);
    EXPECT_EQ(context.Find("Leaving"), nullptr);
    // The whole frame is expected to be the clear colour: a retiring renderable is not drawn.
    ExpectPicture(*Frame(), {0, 0, 0, 0}, clearColor, clearColor);
    context.Purge(ContentRenderingContext::Listing::Retiring);
    EXPECT_EQ(context.GetRetiring().size(), 1u) << "its instance is still held";

    instance.reset();
    context.Purge(ContentRenderingContext::Listing::Retiring);

    EXPECT_TRUE(context.GetRetiring().empty());
}

TEST_F(Contexts, APurgeDropsTheDeadAndKeepsTheOthersInOrder)
{
    ContentRenderingContext& context = Context(Kind::Triangles);
    std::vector<boost::intrusive_ptr<IInstance>> held;
    // After the instances below, "Held" and "AlsoHeld" hold instances and "Persistent" is pinned.
    // "Empty" holds nothing, and the instance of "Released" is dropped at once.
    for (const char* name : {"Held", "Empty", "Persistent", "Released", "AlsoHeld"})
    {
        context.Add(MakeRenderable(name, m_device));
    }
    held.push_back(context.Find("Held")->CreateInstance(""));
    held.push_back(context.Find("AlsoHeld")->CreateInstance(""));
    context.Find("Persistent")->SetPersistent(true);
    context.Find("Released")->CreateInstance("");

    // Only "Empty" and "Released" are dead, and the three survivors keep the order they were added
    // in.
    context.Purge(ContentRenderingContext::Listing::Renderables);

    std::vector<std::string> names;
    for (const auto& renderable : context.GetRenderables())
    {
        names.push_back(renderable->GetName());
    }
    EXPECT_THAT(names, testing::ElementsAre("Held", "Persistent", "AlsoHeld"));
}

TEST_F(Contexts, APurgeFindsWhateverDiedSinceTheLastOneAndTheNextOfANameTakesItsPlace)
{
    ContentRenderingContext& context = Context(Kind::Triangles);
    std::vector<boost::intrusive_ptr<IInstance>> held;
    for (const char* name : {"Twin", "Kept", "Unpinned", "Released", "Cleared", "Sparks", "Twin"})
    {
        RenderableImpl* renderable = context.Add(MakeRenderable(name, m_device));
        // All seven are pinned, so each is alive until it is unpinned and whatever it holds has
        // gone.
        renderable->SetPersistent(true);
    }
    RenderableImpl* firstTwin = context.Find("Twin");
    boost::intrusive_ptr<IInstance> released = context.Find("Released")->CreateInstance("");
    // "Cleared" is kept alive by an instance of its general pool rather than by one of its own.
    const auto cleared = context.Find("Cleared")->GetOrCreateGeneralPool("Wagons");
    held.push_back(cleared->CreateInstance(""));
    context.Find("Sparks")->GetOrCreateTransientsPool("Sparks");
    for (const char* name : {"Released", "Cleared", "Sparks"})
    {
        context.Find(name)->SetPersistent(false);
    }
    // Every one of them is alive at this purge, so the later deaths come after it.
    context.Purge(ContentRenderingContext::Listing::Renderables);
    ASSERT_EQ(context.GetRenderables().size(), 7u);

    // Five deaths follow: the first "Twin" and "Unpinned" lose their pin, the instance of
    // "Released" goes, the pool of "Cleared" is cleared, and time moves on for "Sparks".
    firstTwin->SetPersistent(false);
    context.Find("Unpinned")->SetPersistent(false);
    released.reset();
    cleared->Clear();
    // Moving the clock past transientsLifetime is the only change to "Sparks", so it is what lets
    // that renderable die.
    m_time->SetNow(m_time->Now() + RenderableImpl::transientsLifetime + 1);
    context.Purge(ContentRenderingContext::Listing::Renderables);

    std::vector<std::string> names;
    for (const auto& renderable : context.GetRenderables())
    {
        names.push_back(renderable->GetName());
    }
    EXPECT_THAT(names, testing::ElementsAre("Kept", "Twin"));
    // With the first "Twin" gone, the name now finds the one added last.
    EXPECT_EQ(context.Find("Twin"), context.GetRenderables().back().get());
    EXPECT_EQ(context.Find("Unpinned"), nullptr);
    // All five dead renderables move to the finishing list.
    EXPECT_EQ(context.GetFinishing().size(), 5u);
}

TEST_F(Contexts, APurgeOfRenderablesNothingChangedSinceTheLastOneCostsNoHeapWork)
{
    ContentRenderingContext& context = Context(Kind::Triangles);
    for (int i = 0; i < 1001; ++i)
    {
        context.Add(MakeRenderable("Brick " + std::to_string(i), m_device))->SetPersistent(true);
    }
    // The first purge may allocate; only the second, with nothing changed since, must not.
    context.Purge(ContentRenderingContext::Listing::Renderables);
    const std::uint64_t before = ::Test::AllocationsOnThisThread();

    context.Purge(ContentRenderingContext::Listing::Renderables);

    // The count comes from the replaced operator new, so any allocation on this thread during the
    // purge would show here.
    EXPECT_EQ(::Test::AllocationsOnThisThread(), before);
    EXPECT_EQ(context.GetRenderables().size(), 1001u);
}

TEST_F(Contexts, ALineKindDrawsAMeshOfTrianglesWithALineWidth)
{
    auto& lines = Renderable(Kind::OverlayLines);
    // The quad runs from (1, 1) to (11, 7), so its diagonal is the line between those corners.
    FillQuad(lines, {1, 1, 11, 7}, 0.5f, ::Test::Stored(255, 255, 255));
    Place(lines);

    // The validation layer fails the test when a line is drawn without a width.
    const auto pixels = Frame();

    const auto drawn = [](const Tools::Color& pixel) { return pixel != clearColor; };
    // Some pixel must differ from the clear colour, so the lines were drawn at all.
    EXPECT_GT(::Test::CountPixels(*pixels, {{0, 0}, {width, height}}, drawn), 0) << "the index pairs are drawn as lines";
    // Inside each triangle, off its edges and the diagonal (from (1, 1) to (11, 7)), a filled quad
    // would cover the pixel; lines leave it clear.
    for (const ::Test::PicturePoint inside : {::Test::PicturePoint{8, 3}, ::Test::PicturePoint{3, 5}})
    {
        EXPECT_EQ(At(*pixels, inside.m_x, inside.m_y), clearColor) << "at (" << inside.m_x << ", " << inside.m_y << ")";
    }
}

TEST_F(Contexts, TheContextMapIsWalkedInDrawOrderAndTakesAKindAbove12ForTheSkyBox)
{
    for (const Kind kind : {Kind::TrianglesPaletted, Kind::Triangles, Kind::TrianglesTranslucent, Kind::SkyBox})
    {
        // The contexts are made in an order different from the one the walk below expects.
        Context(kind);
    }

    std::vector<Kind> walk;
    for (const auto& [kind, context] : m_contexts)
    {
        walk.push_back(context->GetContentKind());
    }

    // The walk order is the map's, and it puts SkyBox before the triangle kinds.
    EXPECT_THAT(walk, testing::ElementsAre(Kind::SkyBox, Kind::Triangles, Kind::TrianglesPaletted, Kind::TrianglesTranslucent));
    // The entry stored under Kind{13} reports SkyBox as its content kind.
    EXPECT_EQ(m_contexts.at(Kind{13})->GetContentKind(), Kind::SkyBox);
}

TEST_F(Contexts, AnEmptyContextAndTheNullKindRecordNothingAndMakeNoPipeline)
{
    Context(Kind::Triangles);
    auto& ignored = Renderable(Kind::Null);
    FillQuad(ignored, {0, 0, width, height}, 0.5f, ::Test::Stored(255, 255, 255));
    // The renderable covers the whole frame under the Null kind, so any drawing of it would show
    // in the picture.
    Place(ignored);
    const auto renderPass = MakeRenderPass(m_device, OfflineColorAttachment());
    boost::intrusive_ptr<Tools::IPixelArray> pixels;
    // The source hands the rendered pixels to this callback, which keeps them for the checks.
    const auto source = MakeOfflineRenderImageSource(m_device, width, height, [&](auto delivered) { pixels = delivered; });

    MakeOfflinePacer(m_device, renderPass)->RenderOneFrame(*source, m_contexts);

    // No context has anything to draw, so no pipeline may be made.
    EXPECT_EQ(renderPass->PipelineCount(), 0u);
    ASSERT_NE(pixels, nullptr);
    SavePicture(*pixels, "");
    ExpectPicture(*pixels, {0, 0, 0, 0}, clearColor, clearColor);
}

TEST_F(Contexts, TheFirstFrameIntoAKeyMakesAPipelinePerKindWithRenderablesAndLaterFramesNone)
{
    for (const Kind kind : {Kind::OverlayTriangles, Kind::Triangles})
    {
        auto& quad = Renderable(kind);
        FillQuad(quad, {0, 0, 2, 2}, 0.5f, ::Test::Stored(255, 255, 255));
        Place(quad);
    }
    Context(Kind::OverlayTexturedTriangles);
    const auto renderPass = MakeRenderPass(m_device, OfflineColorAttachment());
    // The scripted source has two images, so the first two frames each go into a new image.
    const boost::intrusive_ptr<IImageSource> source = new ::Test::ScriptedImageSource(m_device, 2, width, height);
    const auto pacer = MakeSwapChainPacer(m_device, renderPass);
    std::vector<std::size_t> pipelines;

    for (int frame = 0; frame < 4; ++frame)
    {
        ASSERT_TRUE(pacer->RenderOneFrame(source, m_contexts));
        pipelines.push_back(renderPass->PipelineCount());
    }

    // Each of the first two frames adds one pipeline for each of the two kinds with renderables;
    // frames three and four reuse them.
    EXPECT_THAT(pipelines, testing::ElementsAre(2, 4, 4, 4));
    EXPECT_NE(renderPass->FindPipeline(Kind::Triangles, 101), VK_NULL_HANDLE);
    // The textured overlay context is empty, so no pipeline is made for it.
    EXPECT_EQ(renderPass->FindPipeline(Kind::OverlayTexturedTriangles, 101), VK_NULL_HANDLE);
}
} // namespace
} // namespace Vulkan
