/*
 * Records and submits one frame's commands into a persistent command buffer on the selected GPU's
 * graphics family. PrepareCarousel must run before Record, which needs the carousel's framebuffer
 * for the frame key, and Submit then sends what was recorded. The carousel is built only when none
 * exists and the source's generation differs from the one last seen.
 */
#include "frames/FrameRecorder.h"

#include "device/SelectedPhysicalDevice.h"
#include "device/Synchronization.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
FrameRecorder::FrameRecorder(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<RenderPass> renderPass)
    : m_commands(new PersistentCommandBuffer(SelectedPhysicalDevice().m_queueFamilies->GraphicsFamily(), device)),
      m_device(std::move(device)), m_renderPass(std::move(renderPass))
{
}

void FrameRecorder::PrepareCarousel(const IImageSource& source)
{
    // Both conditions must hold; the stored generation stops the same source from being built
    // twice.
    if (m_carousel == nullptr && source.GetGeneration() != m_generation)
    {
        m_carousel = new FrameBufferCarousel(source, m_renderPass->Get(), m_device);
        m_generation = source.GetGeneration();
    }
}

void FrameRecorder::RefreshTextures(const ContentRenderingContexts& contexts, std::uint64_t frameKey)
{
    for (const auto& [kind, context] : contexts)
    {
        context->RefreshTexture(frameKey);
    }
}

void FrameRecorder::Record(const IImageSource& source, const ContentRenderingContexts& contexts, std::uint64_t frameKey)
{
    const VkFramebuffer framebuffer = m_carousel->Get(frameKey);
    const VkExtent2D extent = source.GetExtent();
    const auto recording = m_commands->GetBuffer();
    const VkCommandBuffer commands = recording->Get();
    // The pass is begun before the try, so every path below, normal or throwing, must end it
    // exactly once.
    m_renderPass->Begin(commands, framebuffer, extent.width, extent.height);
    try
    {
        for (const auto& [kind, context] : contexts)
        {
            context->Record(commands, *m_renderPass, frameKey);
        }
    }
    catch (...)
    {
        // The buffer is ended as it goes; a pass left open would make it invalid.
        vkCmdEndRenderPass(commands);
        throw;
    }
    vkCmdEndRenderPass(commands);
}

void FrameRecorder::Submit(VkSemaphore wait, VkSemaphore signal, VkFence fence)
{
    // The wait applies from the colour-attachment-output stage, so earlier stages of the batch can
    // run before the wait semaphore is signalled.
    if (SubmitToGraphicsQueue(*m_device, m_commands->TakeRecorded(), wait, VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT, signal, fence) !=
        VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to submit command queue");
    }
}
} // namespace Vulkan
