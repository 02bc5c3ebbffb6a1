#pragma once
// What the on-screen and the offline pacer do alike with one frame: the framebuffers of their
// image source, made on the first frame; the textures refreshed before recording; one command
// buffer holding the render pass with every content kind in draw order; its submission on the
// graphics queue. A member of each pacer. Main thread only.
#include "commands/PersistentCommandBuffer.h"
#include "contexts/ContentRenderingContext.h"
#include "device/LogicalDevice.h"
#include "frames/FrameBufferCarousel.h"
#include "frames/ImageSource.h"
#include "pipeline/RenderPass.h"

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
class FrameRecorder
{
public:
    // Command buffers of the selected GPU's graphics family ("Device has no graphical queues!").
    FrameRecorder(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<RenderPass> renderPass);

    // The carousel for the source, when there is none yet and the source is not the one it was
    // made for. A pacer therefore makes framebuffers once.
    void PrepareCarousel(const IImageSource& source);
    // Each context in draw order refreshes the frame key's texture.
    static void RefreshTextures(const ContentRenderingContexts& contexts, std::uint64_t frameKey);
    // One command buffer: the render pass over the frame key's framebuffer at the source's extent,
    // each context's drawing in draw order; filed for submission.
    void Record(const IImageSource& source, const ContentRenderingContexts& contexts, std::uint64_t frameKey);
    // The recorded buffers on the graphics queue, after the wait semaphore (at colour output) and
    // before the signal semaphore and the fence; each may be null. Throws
    // "Failed to submit command queue".
    void Submit(VkSemaphore wait, VkSemaphore signal, VkFence fence);

    PersistentCommandBuffer& GetCommandBuffers() { return *m_commands; }
    // Null before the first frame.
    const FrameBufferCarousel* GetCarousel() const { return m_carousel.get(); }
    void ReleaseCarousel() { m_carousel.reset(); }
    const boost::intrusive_ptr<LogicalDevice>& GetDevice() const { return m_device; }

private:
    boost::intrusive_ptr<PersistentCommandBuffer> m_commands;
    boost::intrusive_ptr<FrameBufferCarousel> m_carousel;
    boost::intrusive_ptr<LogicalDevice> m_device;
    boost::intrusive_ptr<RenderPass> m_renderPass;
    std::uint64_t m_generation = 0;
};
} // namespace Vulkan
