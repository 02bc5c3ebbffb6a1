#include "frames/SwapChainPacer.h"

#include "Log.h"
#include "device/CheckResult.h"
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
    FinishFrame(contexts);

    const auto frameKey = source->Acquire(m_imageAvailable.Get());
    if (!frameKey)
    {
        return false;
    }
    try
    {
        FrameRecorder::RefreshTextures(contexts, *frameKey);
        m_recorder.Record(*source, contexts, *frameKey);
    }
    catch (...)
    {
        // The acquisition has signalled its semaphore and the image is ours: an empty frame (the
        // clear colour) waits for the one and leaves the other ready to present, so the next
        // frame neither waits for ever nor runs out of images.
        try
        {
            m_recorder.GetCommandBuffers().DiscardRecorded();
            m_recorder.Record(*source, {}, *frameKey);
            Submit(source, *frameKey);
        }
        catch (const std::exception& failure)
        {
            Log().Error(failure.what());
        }
        throw;
    }
    Submit(source, *frameKey);
    return true;
}

void SwapChainPacer::FinishFrame(const ContentRenderingContexts& contexts)
{
    if (m_inFlight)
    {
        const VkFence fence = m_fence.Get();
        CheckResult(vkWaitForFences(m_recorder.GetDevice()->GetDevice(), 1, &fence, VK_TRUE, std::numeric_limits<std::uint64_t>::max()),
                    "vkWaitForFences");
        m_inFlight = false;
    }
    ReleaseFinished(contexts);
}

void SwapChainPacer::Submit(const boost::intrusive_ptr<IImageSource>& source, std::uint64_t frameKey)
{
    // Reset only now: a fence reset with nothing submitted would never be signalled.
    const VkFence fence = m_fence.Get();
    CheckResult(vkResetFences(m_recorder.GetDevice()->GetDevice(), 1, &fence), "vkResetFences");
    m_recorder.Submit(m_imageAvailable.Get(), m_frameFinished.Get(), fence);
    m_inFlight = true;
    m_pending = [source, finished = m_frameFinished.Get(), frameKey] { source->Release(finished, frameKey); };
}

boost::intrusive_ptr<SwapChainPacer> MakeSwapChainPacer(boost::intrusive_ptr<LogicalDevice> device,
                                                        boost::intrusive_ptr<RenderPass> renderPass)
{
    return new SwapChainPacer(std::move(device), std::move(renderPass));
}
} // namespace Vulkan
