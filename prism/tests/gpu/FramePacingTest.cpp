/*
 * Tests a swap-chain pacer against a scripted image source that logs each "acquire" and "release"
 * it sees, so the order in which images come and go can be compared as a list of strings. Each
 * test first makes a source, adds overlay content through the inherited helpers, and drives frames
 * through RenderOneFrame. The pacer is reset inside a test when its final hand-back matters, and
 * the source's images are then read back and compared with the expected picture. The last test
 * builds a framebuffer carousel directly from the source to check which keys it accepts.
 */
#include "FrameDevice.h"
#include "ScriptedImageSource.h"
#include "frames/FrameBufferCarousel.h"
#include "frames/OfflineFrame.h"
#include "frames/SwapChainPacer.h"

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
using ::Test::Kind;
using Events = std::vector<std::string>;

class FramePacing : public ::Test::FrameDevice
{
protected:
    // m_source starts null, so every test calls this before its first RenderOneFrame.
    void MakeSource(int imageCount) { m_source = new ::Test::ScriptedImageSource(m_device, imageCount, width, height); }

    // Every context made so far is drawn, including empty ones.
    bool RenderOneFrame() { return m_pacer->RenderOneFrame(m_source, m_contexts); }

    // The scripted targets stay colour targets, as the offline pass keeps them.
    boost::intrusive_ptr<RenderPass> m_renderPass = MakeRenderPass(m_device, OfflineColorAttachment());
    boost::intrusive_ptr<::Test::ScriptedImageSource> m_source;
    // Declared after the source and render pass, so the fixture destroys the pacer first, and the
    // pacer's last hand-back still reaches a live source.
    boost::intrusive_ptr<SwapChainPacer> m_pacer = MakeSwapChainPacer(m_device, m_renderPass);
};

TEST_F(FramePacing, EachFrameIsHandedBackAtTheStartOfTheNextCallAndTheLastWhenThePacerGoes)
{
    MakeSource(3);
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {2, 2, 6, 6}, 0.5f, ::Test::Stored(0, 255, 0));
    Place(quad);

    ASSERT_TRUE(RenderOneFrame());
    // The first call only acquires, because there is no earlier frame to return.
    EXPECT_EQ(m_source->Events(), (Events{"acquire 101"})) << "the first frame hands nothing back";
    const FrameBufferCarousel* carousel = m_pacer->GetRecorder().GetCarousel();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->GetCount(), 3u);

    ASSERT_TRUE(RenderOneFrame());
    ASSERT_TRUE(RenderOneFrame());
    // From the second call on, each call releases the previous image before acquiring the next, so
    // three calls give five events.
    EXPECT_EQ(m_source->Events(), (Events{"acquire 101", "release 101", "acquire 102", "release 102", "acquire 103"}));
    EXPECT_EQ(m_pacer->GetRecorder().GetCarousel(), carousel) << "framebuffers are made once";

    // Destroying the pacer returns the one image it still holds, which brings the total to six
    // events.
    m_pacer.reset();
    EXPECT_EQ(m_source->Events().back(), "release 103");
    EXPECT_EQ(m_source->Events().size(), 6u);
    // Each of the three images has been drawn once, and each holds the same green quad on the
    // clear colour.
    for (const std::uint64_t frameKey : {101u, 102u, 103u})
    {
        const auto pixels = Saved(m_source->ReadBack(frameKey), "_" + std::to_string(frameKey));
        ExpectPicture(*pixels, {2, 2, 6, 6}, {0, 255, 0, 255}, ::Test::clearColor);
    }
}

TEST_F(FramePacing, AFailedAcquisitionSubmitsNothingAndLeavesTheFenceSignalled)
{
    MakeSource(2);
    ASSERT_TRUE(RenderOneFrame());
    m_source->FailNextAcquisition();

    EXPECT_FALSE(RenderOneFrame());

    // The release of 101 comes before the attempt, so the failed acquisition leaves no image held.
    EXPECT_EQ(m_source->Events(), (Events{"acquire 101", "release 101", "acquire none"}));
    const PersistentCommandBuffer& commands = m_pacer->GetRecorder().GetCommandBuffers();
    EXPECT_TRUE(commands.SubmittedBuffers().empty());
    EXPECT_TRUE(commands.RecordedBuffers().empty());
    // VK_SUCCESS from vkGetFenceStatus means the fence is signalled.
    EXPECT_EQ(vkGetFenceStatus(m_device->GetDevice(), m_pacer->GetFence()), VK_SUCCESS);
    // A fence left unsignalled would make this call wait for ever.
    ASSERT_TRUE(RenderOneFrame());
    // The failed attempt used up no key, so the next image is 102.
    EXPECT_EQ(m_source->Events(), (Events{"acquire 101", "release 101", "acquire none", "acquire 102"}));
}

TEST_F(FramePacing, APacerGoingRightAfterAFailedAcquisitionHandsNothingBackTwice)
{
    MakeSource(2);
    ASSERT_TRUE(RenderOneFrame());
    m_source->FailNextAcquisition();
    ASSERT_FALSE(RenderOneFrame());

    m_pacer.reset();

    // 101 was already released at the start of the failed call, so the reset adds no second
    // release.
    EXPECT_EQ(m_source->Events(), (Events{"acquire 101", "release 101", "acquire none"}));
}

TEST_F(FramePacing, ARenderableRemovedBetweenFramesGoesOnlyOnceTheFrameThatDrewItHasFinished)
{
    // One image, so every frame draws under the same key and makes nothing new.
    MakeSource(1);
    ContentRenderingContext& context = Context(Kind::OverlayTriangles);
    ASSERT_TRUE(RenderOneFrame());
    // The baseline count is taken after a first frame, once the context's own allocations are in
    // place.
    const std::uint64_t before = m_device->GetAllocator().GetMemory().GetStatistics().m_allocations;
    auto& quad = Renderable(Kind::OverlayTriangles, "Leaving");
    FillQuad(quad, {2, 2, 6, 6}, 0.5f, ::Test::Stored(0, 255, 0));
    // The instance is held here rather than through Place, so the test can drop it before the
    // removal.
    auto instance = quad.CreateInstance("");
    ASSERT_TRUE(RenderOneFrame());
    const std::uint64_t drawing = m_device->GetAllocator().GetMemory().GetStatistics().m_allocations;
    ASSERT_GT(drawing, before) << "its geometry and instance records";

    instance.reset();
    context.Remove("Leaving");

    EXPECT_EQ(context.Find("Leaving"), nullptr);
    // Removal takes the name away at once, but the memory stays while the frame that drew it may
    // still be in flight.
    EXPECT_EQ(m_device->GetAllocator().GetMemory().GetStatistics().m_allocations, drawing) << "the frame in flight still reads them";
    ASSERT_TRUE(RenderOneFrame());
    // After the next frame, the allocation count is back to the baseline and nothing is left
    // waiting to finish.
    EXPECT_EQ(m_device->GetAllocator().GetMemory().GetStatistics().m_allocations, before);
    EXPECT_TRUE(context.GetFinishing().empty());
    m_pacer.reset();
    // The rectangle {0, 0, 0, 0} is empty, so every pixel must be the clear colour: the last frame
    // drew nothing.
    ExpectPicture(*Saved(m_source->ReadBack(101), ""), {0, 0, 0, 0}, ::Test::clearColor, ::Test::clearColor);
}

TEST_F(FramePacing, AFrameWhoseRecordingFailsHandsItsImageBackOnceAndTheNextFrameDraws)
{
    MakeSource(2);
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {2, 2, 6, 6}, 0.5f, ::Test::Stored(0, 255, 0));
    Place(quad);
    const std::filesystem::path shader = m_installation / "content/shaders/compiled/plain_fragment_main.spv";
    const std::filesystem::path aside = shader.string() + ".aside";
    // Without this compiled shader, recording the frame throws.
    std::filesystem::rename(shader, aside);

    EXPECT_THROW(RenderOneFrame(), Common::ApplicationErrorException);

    std::filesystem::rename(aside, shader);
    ASSERT_TRUE(RenderOneFrame());
    m_pacer.reset();
    // The failed frame's image 101 is released exactly once, and the pacer's reset returns 102.
    EXPECT_EQ(m_source->Events(), (Events{"acquire 101", "release 101", "acquire 102", "release 102"}));
    ExpectPicture(*Saved(m_source->ReadBack(101), "_failed"), {0, 0, 0, 0}, ::Test::clearColor, ::Test::clearColor);
    ExpectPicture(*Saved(m_source->ReadBack(102), "_next"), {2, 2, 6, 6}, {0, 255, 0, 255}, ::Test::clearColor);
}

TEST_F(FramePacing, TheCarouselHoldsAFramebufferForEveryListedKeyOnly)
{
    MakeSource(2);
    // Built directly from the scripted source, with one framebuffer for each key the source lists.
    const FrameBufferCarousel carousel(*m_source, m_renderPass->Get(), m_device);

    EXPECT_EQ(carousel.GetCount(), 2u);
    EXPECT_NE(carousel.Get(101), carousel.Get(102));
    ::Test::ExpectApplicationError([&] { carousel.Get(103); }, "Invalid ID for framebuffer 103");
}
} // namespace
} // namespace Vulkan
