// The renderer service without a window, as offscreen tests of every module use it.
#include "PrismImpl.h"
#include "contexts/DeadContentCleanUp.h"
#include "decorators/BaseDecorator.h"
#include "device/SelectedPhysicalDevice.h"

#include <testsupport/HeadlessRenderer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
using Kind = RenderedContentKind;

class HeadlessEngine : public testing::Test
{
protected:
    // Engine() downcasts the SPrism interface to PrismImpl to reach the contexts, device and image
    // source; a dynamic_cast on a reference throws std::bad_cast if the stage holds another
    // renderer type.
    PrismImpl& Engine() { return dynamic_cast<PrismImpl&>(m_stage.Renderer()); }
    // Memory() is a snapshot of the device allocator's statistics, so a test can compare the
    // values taken before and after a step.
    AllocatorStatistics Memory() { return Engine().GetDevice()->GetAllocator().GetMemory().GetStatistics(); }

    ::Test::HeadlessRenderer m_stage;
};

TEST_F(HeadlessEngine, RenderablesAreFiledByNameAndKindWithAboveTwelveAmongTheSkyBox)
{
    SPrism& renderer = m_stage.Renderer();
    IRenderable* world = renderer.GetOrCreateRenderable("Box", Kind::Triangles);

    // The same name and kind give back the same object, while the same name under another kind
    // makes a separate renderable.
    EXPECT_EQ(renderer.GetOrCreateRenderable("Box", Kind::Triangles), world);
    EXPECT_NE(renderer.GetOrCreateRenderable("Box", Kind::OverlayTriangles), world);
    // A kind value of 13, above the last one meant by the test name, is expected to be filed under
    // the SkyBox context, as both the direct context lookup and FindRenderable with Kind::SkyBox
    // confirm.
    IRenderable* beyond = renderer.GetOrCreateRenderable("Sky", static_cast<Kind>(13));
    EXPECT_EQ(Engine().GetContexts().at(Kind::SkyBox)->Find("Sky"), beyond);
    EXPECT_EQ(renderer.FindRenderable("Sky", Kind::SkyBox), beyond);
    EXPECT_EQ(renderer.FindRenderable("Box", Kind::Triangles), world);
    EXPECT_EQ(renderer.FindRenderable("Absent", Kind::Triangles), nullptr);

    // Removing a name that was never created has no effect the test can see, and it does not
    // disturb the later checks.
    renderer.RemoveRenderable("Absent", Kind::Triangles);
    renderer.RemoveRenderable("Box", Kind::Triangles);
    EXPECT_EQ(renderer.FindRenderable("Box", Kind::Triangles), nullptr);
    // Removal is per kind, so the overlay renderable named Box survives the removal of the
    // Triangles one.
    EXPECT_NE(renderer.FindRenderable("Box", Kind::OverlayTriangles), nullptr);
}

TEST_F(HeadlessEngine, ARemovedRenderableGoesAtOnceSinceNoFrameIsInFlight)
{
    SPrism& renderer = m_stage.Renderer();
    const AllocatorStatistics before = Memory();
    IRenderable* box = renderer.GetOrCreateRenderable("Box", Kind::OverlayTriangles);
    // Three default vertices and one triangle are the smallest mesh that gives the offline frame
    // something to bake.
    box->GetMeshBuilder(true)->SetVertices(std::vector<Vertex>(3));
    box->GetMeshBuilder(false)->SetTriangles({{0, 1, 2}});
    auto instance = box->CreateInstance("");
    // A 4 by 4 frame drawing only the overlay kind bakes the geometry, which is what raises the
    // memory statistics above the snapshot.
    ASSERT_NE(renderer.RunOfflineFrame({4, 4}, {Kind::OverlayTriangles}), nullptr);
    ASSERT_NE(Memory(), before) << "its baked geometry";

    // The instance is dropped first so nothing still refers to the renderable when it is removed.
    instance.reset();
    renderer.RemoveRenderable("Box", Kind::OverlayTriangles);

    // Memory returns to the snapshot taken before the renderable existed, so its buffers were
    // released inside RemoveRenderable rather than deferred to a later frame.
    EXPECT_EQ(Memory(), before);
}

TEST_F(HeadlessEngine, HasNoWindowDrawsNothingOnScreenAndMakesItsRenderTestsOnce)
{
    SPrism& renderer = m_stage.Renderer();
    // With no window, the onscreen frame must draw nothing and leave the drawable-size and
    // window-resized flags unset.
    renderer.RunOnscreenFrame();

    EXPECT_EQ(renderer.GetWindow(), nullptr);
    EXPECT_EQ(Engine().GetImageSource(), nullptr);
    EXPECT_FALSE(m_stage.Totem().DrawableSize.pending);
    EXPECT_FALSE(m_stage.Totem().WindowResized.pending);
    IUnitTests* tests = renderer.GetUnitTests();
    EXPECT_NE(tests, nullptr);
    // A second call returns the same unit-test object, so it is made only once.
    EXPECT_EQ(renderer.GetUnitTests(), tests);
}

TEST_F(HeadlessEngine, ContextsAreMadeForEveryKindAndWalkedInDrawOrder)
{
    std::vector<Kind> walked;
    for (const auto& [kind, context] : Engine().GetContexts())
    {
        walked.push_back(kind);
        // Each context reports the kind it is filed under.
        EXPECT_EQ(context->GetContentKind(), kind);
    }
    const std::vector<Kind> drawOrder{Kind::SkyBox,
                                      Kind::OverlayTriangles,
                                      Kind::OverlayLines,
                                      Kind::OverlayTexturedTriangles,
                                      Kind::Lines,
                                      Kind::Triangles,
                                      Kind::TrianglesPaletted,
                                      Kind::Billboard,
                                      Kind::Particle,
                                      Kind::TrianglesTranslucent,
                                      Kind::OverlayText,
                                      Kind::OverlayCursor,
                                      Kind::Null};
    // Walking the contexts container must yield exactly this sequence, with Null last.
    EXPECT_EQ(walked, drawOrder);
}

TEST_F(HeadlessEngine, AnOfflineFrameWithoutAreaOrKindsIsNothingAndTouchesNoGpuObject)
{
    SPrism& renderer = m_stage.Renderer();
    renderer.GetOrCreateRenderable("Box", Kind::OverlayTriangles);
    const AllocatorStatistics before = Memory();

    EXPECT_EQ(renderer.RunOfflineFrame({0, 8}, {Kind::OverlayTriangles}), nullptr);
    EXPECT_EQ(renderer.RunOfflineFrame({8, 0}, {Kind::OverlayTriangles}), nullptr);
    // A zero width, a zero height or an empty kind list each return nullptr.
    EXPECT_EQ(renderer.RunOfflineFrame({8, 8}, {}), nullptr);

    // The refused calls allocated nothing.
    EXPECT_EQ(Memory(), before);
    for (const auto& [kind, context] : Engine().GetContexts())
    {
        // The Null kind's decorator files nothing.
        if (const auto* decorator = dynamic_cast<const BaseDecorator*>(context->GetDecorator().get()))
        {
            // No decorator holds a frame key, so none of the refused calls began a frame for any
            // kind.
            EXPECT_EQ(decorator->GetFrameKeyCount(), 0u) << static_cast<int>(kind);
        }
    }
}

TEST_F(HeadlessEngine, AnOfflineFrameLargerThanTheGpuDrawsIntoIsRefusedBeforeVulkanSeesIt)
{
    SPrism& renderer = m_stage.Renderer();
    renderer.GetOrCreateRenderable("Box", Kind::OverlayTriangles);
    const AllocatorStatistics before = Memory();
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(SelectedPhysicalDevice().m_gpu, &properties);
    // The test needs the GPU's image limit below 20000, so that both requests below exceed it.
    ASSERT_LT(properties.limits.maxImageDimension2D, 20'000u);

    EXPECT_EQ(renderer.RunOfflineFrame({20'000, 20'000}, {Kind::OverlayTriangles}), nullptr);
    // Exceeding the limit on the width alone is enough for a refusal.
    EXPECT_EQ(renderer.RunOfflineFrame({20'000, 8}, {Kind::OverlayTriangles}), nullptr);

    // The refusals happen before any GPU object is made, so memory is unchanged.
    EXPECT_EQ(Memory(), before);
    std::vector<std::string> refusals;
    for (const std::string& error : m_stage.Log().Errors())
    {
        if (error.starts_with("Offline frame refused: "))
        {
            refusals.push_back(error);
        }
    }
    ASSERT_EQ(refusals.size(), 2u);
    const VkPhysicalDeviceLimits& limits = properties.limits;
    // Each axis of the expected message is the lesser of the image-dimension limit and that axis's
    // framebuffer limit; for example, limits of 8192 and 4096 give 4096.
    const std::string widest = std::to_string(std::min(limits.maxImageDimension2D, limits.maxFramebufferWidth));
    const std::string highest = std::to_string(std::min(limits.maxImageDimension2D, limits.maxFramebufferHeight));
    // Only the first refusal's text is checked, but the count above requires the second to be
    // logged as well.
    EXPECT_EQ(refusals.front(), "Offline frame refused: 20000 x 20000 is larger than the " + widest + " x " + highest + " the GPU can draw into.");
}

TEST_F(HeadlessEngine, AnOfflineFrameDrawsOnlyTheRequestedKindsAtTheRequestedSize)
{
    // An unlit overlay quad over the left half of the picture, in normalised device coordinates.
    const Vyko::four_dimensional_coordinate<float> green{0.0f, 1.0f, 0.0f, 1.0f};
    std::vector<Vertex> quad(4);
    // The corners span x from -1 to 0 over the full height, which is the left half of the frame.
    const float corners[4][2] = {{-1.0f, -1.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}};
    for (std::size_t i = 0; i < quad.size(); ++i)
    {
        quad[i].position = {corners[i][0], corners[i][1], 0.5f, 1.0f};
        quad[i].color = green;
        quad[i].normal = {0.0f, 0.0f, 1.0f, 1.0f};
        // Each vertex gets the NoLight effect so that the green is drawn unshaded.
        m_stage.Effects().SetEffect(Sfx::EffectKind::NoLight, 1, quad[i].effects);
    }
    IRenderable* overlay = m_stage.Renderer().GetOrCreateRenderable("Half", Kind::OverlayTriangles);
    overlay->GetMeshBuilder(true)->SetVertices(quad);
    overlay->GetMeshBuilder(false)->SetTriangles({{0, 1, 2}, {0, 2, 3}});
    const auto instance = overlay->CreateInstance("");

    const auto drawn = m_stage.Picture(12, 8, {Kind::OverlayTriangles}, "prism", "HeadlessEngine.OverlayQuad");
    // A frame that asks only for Triangles has no renderable of that kind here, so it shows what
    // the frame looks like where nothing is drawn.
    const auto without = m_stage.Renderer().RunOfflineFrame({12, 8}, {Kind::Triangles});

    ASSERT_TRUE(drawn && without);
    EXPECT_EQ(drawn->GetSize().m_x, 12);
    EXPECT_EQ(drawn->GetSize().m_y, 8);
    // In a 12 pixel wide frame the left half is x 0 to 5, so (2, 4) is green and (9, 4) keeps the
    // undrawn colour, the same colour the Triangles-only frame shows at (2, 4).
    EXPECT_EQ(drawn->GetPixel(2, 4), (Tools::Color{0, 255, 0, 255}));
    EXPECT_EQ(drawn->GetPixel(9, 4), (Tools::Color{170, 124, 124, 255}));
    EXPECT_EQ(without->GetPixel(2, 4), (Tools::Color{170, 124, 124, 255}));
}

// Renderables that nobody keeps are dead at the first purge.
class DeadContent : public HeadlessEngine, public testing::WithParamInterface<std::pair<int, std::size_t>>
{
};

TEST_P(DeadContent, AListIsPurgedOnlyWhenItHoldsMoreThanAThousand)
{
    // Each parameter pair gives how many dead renderables to make and how many must remain after
    // one purge.
    const auto [listed, left] = GetParam();
    for (int i = 0; i < listed; ++i)
    {
        m_stage.Renderer().GetOrCreateRenderable("Dead " + std::to_string(i), Kind::Lines);
    }
    // Any value but a multiple of 3600 allows a purge.
    CleanUpDeadContent(Engine().GetContexts(), [] { return std::uint64_t{1}; });

    // 1000 dead renderables stay untouched, while 1001 go away entirely.
    EXPECT_EQ(Engine().GetContexts().at(Kind::Lines)->GetRenderables().size(), left);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeadContent, testing::Values(std::pair{1000, std::size_t{1000}}, std::pair{1001, std::size_t{0}}));

// 7200 is twice 3600, so the purge is skipped even though 1001 dead renderables exceed the
// threshold.
TEST_F(HeadlessEngine, ADrawnMultipleOf3600PurgesNothing)
{
    for (int i = 0; i < 1001; ++i)
    {
        m_stage.Renderer().GetOrCreateRenderable("Dead " + std::to_string(i), Kind::Lines);
    }
    CleanUpDeadContent(Engine().GetContexts(), [] { return std::uint64_t{7200}; });

    EXPECT_EQ(Engine().GetContexts().at(Kind::Lines)->GetRenderables().size(), 1001u);
}
} // namespace
} // namespace Vulkan
