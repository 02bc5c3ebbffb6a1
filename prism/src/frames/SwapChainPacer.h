#pragma once
// Turns one on-screen frame call into one GPU frame: acquire a target image, record every content
// kind into the render pass, submit, and hand the image back (present it) at the start of the next
// call. One frame in flight, guarded by one fence and two semaphores. A new pacer is made with
// every swap chain and released before it. Reference counted; main thread only.
#include "contexts/ContentRenderingContext.h"
#include "device/DeviceHandle.h"
#include "frames/FrameRecorder.h"
#include "frames/ImageSource.h"
#include "pipeline/RenderPass.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>

namespace Vulkan
{
class SwapChainPacer : public Vyko::Intrudable
{
public:
    // Throws "Failed to create image available semaphore!", "Failed to create frame finished
    // semaphore!", "Failed to create host barrier fence!" and "Device has no graphical queues!".
    SwapChainPacer(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<RenderPass> renderPass);
    // Hands the last submitted frame back, then waits until the graphics queue is idle.
    ~SwapChainPacer() override;

    SwapChainPacer(const SwapChainPacer&) = delete;
    SwapChainPacer& operator=(const SwapChainPacer&) = delete;

    // False when the source yields no image (the caller rebuilds it); nothing is submitted then.
    // Throws "Failed to submit command queue" and what recording throws.
    bool RenderOneFrame(const boost::intrusive_ptr<IImageSource>& source, const ContentRenderingContexts& contexts);

    const FrameRecorder& GetRecorder() const { return m_recorder; }
    FrameRecorder& GetRecorder() { return m_recorder; }
    VkFence GetFence() const { return m_fence.Get(); }

private:
    // An action runs once: afterwards the pending action does nothing, so a frame handed back
    // before a failed acquisition is not handed back again when the pacer goes.
    void RunPendingAction();

    std::function<void()> m_pending = [] {};
    OwnedSemaphore m_imageAvailable;
    OwnedSemaphore m_frameFinished;
    OwnedFence m_fence;
    FrameRecorder m_recorder;
};

boost::intrusive_ptr<SwapChainPacer> MakeSwapChainPacer(boost::intrusive_ptr<LogicalDevice> device,
                                                        boost::intrusive_ptr<RenderPass> renderPass);
} // namespace Vulkan
