/*
 * Drives a single frame through a FrameRecorder. It makes the framebuffers, acquires a key without
 * a semaphore, refreshes textures, records, submits signalling its own semaphore, waits the device
 * idle, then hands the set back. The destructor drops the framebuffers and the semaphore before
 * the members go.
 */
#include "frames/OfflinePacer.h"

#include "device/Synchronization.h"

namespace Vulkan
{
OfflinePacer::OfflinePacer(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<RenderPass> renderPass)
    : m_frameFinished(CreateSemaphore(device, "Failed to create frame finished semaphore!")),
      m_recorder(std::move(device), std::move(renderPass))
{
}

OfflinePacer::~OfflinePacer()
{
    m_recorder.ReleaseCarousel();
    m_frameFinished.Reset();
}

void OfflinePacer::RenderOneFrame(IImageSource& source, const ContentRenderingContexts& contexts)
{
    m_recorder.PrepareCarousel(source);
    // Resets earlier command buffers so the new recording starts from none.
    m_recorder.GetCommandBuffers().RecycleAll();
    const auto frameKey = source.Acquire(VK_NULL_HANDLE);
    // The offline source throws instead of returning nothing, so this return covers other sources.
    if (!frameKey)
    {
        return;
    }
    FrameRecorder::RefreshTextures(contexts, *frameKey);
    m_recorder.Record(source, contexts, *frameKey);
    m_recorder.Submit(VK_NULL_HANDLE, m_frameFinished.Get(), VK_NULL_HANDLE);
    // Waiting for idle replaces any fence: the target is fully written before Release reads it.
    vkDeviceWaitIdle(m_recorder.GetDevice()->GetDevice());
    source.Release(VK_NULL_HANDLE, *frameKey);
}

boost::intrusive_ptr<OfflinePacer> MakeOfflinePacer(boost::intrusive_ptr<LogicalDevice> device,
                                                    boost::intrusive_ptr<RenderPass> renderPass)
{
    return new OfflinePacer(std::move(device), std::move(renderPass));
}
} // namespace Vulkan
