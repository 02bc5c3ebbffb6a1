/*
 * Draws one offline frame and returns its pixels. The size is checked first, then the device is
 * waited idle. A render pass, an offline image source and a one-frame pacer are made for the call.
 * The pixels reach the caller through the source's delivery callback. A local guard releases the
 * frame key from the source, the contexts and the render pass however the call ends.
 */
#include "frames/OfflineFrame.h"

#include "Log.h"
#include "frames/FrameKeys.h"
#include "frames/OfflinePacer.h"
#include "frames/OfflineRenderImageSource.h"
#include "frames/RenderTarget.h"

#include <string>

namespace Vulkan
{
// Clear on load gives every frame a cleared start. Store keeps the result for the read-back. Both
// layouts are the colour-target layout that MakeRenderTarget leaves the image in, so no transition
// is needed around the pass.
VkAttachmentDescription OfflineColorAttachment()
{
    return {
        .flags = 0,
        .format = VK_FORMAT_R8G8B8A8_SRGB,
        .samples = VK_SAMPLE_COUNT_1_BIT,
        .loadOp = VK_ATTACHMENT_LOAD_OP_CLEAR,
        .storeOp = VK_ATTACHMENT_STORE_OP_STORE,
        .stencilLoadOp = VK_ATTACHMENT_LOAD_OP_DONT_CARE,
        .stencilStoreOp = VK_ATTACHMENT_STORE_OP_DONT_CARE,
        .initialLayout = VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL,
        .finalLayout = VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL,
    };
}

boost::intrusive_ptr<Tools::IPixelArray> RenderOfflineFrame(const boost::intrusive_ptr<LogicalDevice>& device,
                                                            const ContentRenderingContexts& contexts, std::uint16_t width,
                                                            std::uint16_t height)
{
    // Returns before waiting on the device or making anything.
    if (width == 0 || height == 0 || contexts.empty())
    {
        return nullptr;
    }
    // Zero sides have already returned, so this only catches a side above the GPU's image or
    // framebuffer limits.
    if (const std::string problem = TargetSizeProblem(width, height); !problem.empty())
    {
        Log().Error("Offline frame refused: " + problem);
        return nullptr;
    }
    vkDeviceWaitIdle(device->GetDevice());
    // Nothing is in flight now: what left the contexts may go.
    ReleaseFinished(contexts);
    const auto renderPass = MakeRenderPass(device, OfflineColorAttachment());
    // Filled by the lambda when the source hands its set back and reads it.
    boost::intrusive_ptr<Tools::IPixelArray> delivered;
    const auto source = MakeOfflineRenderImageSource(
        device, width, height, [&delivered](boost::intrusive_ptr<Tools::IPixelArray> pixels) { delivered = std::move(pixels); });
    // Released however the frame ends; the GPU is idle by then, since every submission of the
    // frame is waited for.
    struct Release
    {
        // The members are references; source and renderPass are declared before release, so they
        // are destroyed after it.
        ~Release() { ReleaseFrameKeys(source, contexts, renderPass); }
        const IImageSource& source;
        const ContentRenderingContexts& contexts;
        RenderPass& renderPass;
    } release{*source, contexts, *renderPass};
    // The pacer is a temporary, destroyed at the end of this statement, before release's
    // destructor runs.
    MakeOfflinePacer(device, renderPass)->RenderOneFrame(*source, contexts);
    return delivered;
}
} // namespace Vulkan
