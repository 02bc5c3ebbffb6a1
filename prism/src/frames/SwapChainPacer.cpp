#include "frames/SwapChainPacer.h"

#include "Log.h"
#include "device/Synchronization.h"

#include <exception>
#include <limits>
#include <utility>

namespace Vulkan
{
SwapChainPacer::SwapChainPacer(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<RenderPass> renderPass)
    : m_imageAvailable(CreateSemaphore(device, "Failed to create image available semaphore!")),
      m_frameFinished(CreateSemaphore(device, "Failed to create frame finished semaphore!")),
      m_fence(CreateSignalledFence(device, "Failed to create host barrier fence!")), m_recorder(std::move(device), std::move(renderPass))
{
}

SwapChainPacer::~SwapChainPacer()
{
    // A destructor cannot pass a failed hand-back on; the log keeps it.
    try
    {
        RunPendingAction();
    }
    catch (const std::exception& failure)
    {
        Log().Error(failure.what());
    }
    m_recorder.GetCommandBuffers().RecycleAll();
    vkQueueWaitIdle(m_recorder.GetDevice()->GetGraphicsQueue());
    m_recorder.ReleaseCarousel();
    m_fence.Reset();
    m_frameFinished.Reset();
    m_imageAvailable.Reset();
}

void SwapChainPacer::RunPendingAction()
{
    const auto action = std::exchange(m_pending, [] {});
    action();
}

bool SwapChainPacer::RenderOneFrame(const boost::intrusive_ptr<IImageSource>& source, const ContentRenderingContexts& contexts)
{
    m_recorder.GetCommandBuffers().RecycleAll();
    m_recorder.PrepareCarousel(*source);
    RunPendingAction();
    const VkDevice device = m_recorder.GetDevice()->GetDevice();
    const VkFence fence = m_fence.Get();
    vkWaitForFences(device, 1, &fence, VK_TRUE, std::numeric_limits<std::uint64_t>::max());

    const auto frameKey = source->Acquire(m_imageAvailable.Get());
    if (!frameKey)
    {
        return false;
    }
    FrameRecorder::RefreshTextures(contexts, *frameKey);
    vkResetFences(device, 1, &fence);
    m_recorder.Record(*source, contexts, *frameKey);
    m_recorder.Submit(m_imageAvailable.Get(), m_frameFinished.Get(), fence);
    m_pending = [source, finished = m_frameFinished.Get(), key = *frameKey] { source->Release(finished, key); };
    return true;
}

boost::intrusive_ptr<SwapChainPacer> MakeSwapChainPacer(boost::intrusive_ptr<LogicalDevice> device,
                                                        boost::intrusive_ptr<RenderPass> renderPass)
{
    return new SwapChainPacer(std::move(device), std::move(renderPass));
}
} // namespace Vulkan
