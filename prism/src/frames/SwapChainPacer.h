#pragma once
// Turns one on-screen frame call into one GPU frame: acquire a target image, record every content
// kind into the render pass, submit, and hand the image back (present it) at the start of the next
// call. One frame in flight, guarded by one fence and two semaphores; once the fence shows it done,
// the contents that left the contexts meanwhile go. A frame whose recording fails still submits
// (an empty frame), so the image is handed back and the next frame finds the fence signalled. A
// new pacer is made with every swap chain and released before it. Reference counted; main thread
// only.
#include "contexts/ContentRenderingContext.h"
#include "device/DeviceHandle.h"
#include "frames/FrameRecorder.h"
#include "frames/ImageSource.h"
#include "pipeline/RenderPass.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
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

    // False when the source yields no image; nothing is submitted then. Throws "Failed to submit
    // command queue", what recording throws (after submitting an empty frame in its place) and
    // the failure of the fence's wait or reset.
    bool RenderOneFrame(const boost::intrusive_ptr<IImageSource>& source, const ContentRenderingContexts& contexts);
    // Waits for the frame in flight, if any; then what left the contexts since it was recorded
    // goes.
    void FinishFrame(const ContentRenderingContexts& contexts);
    // Submitted and not yet waited for.
    bool HasFrameInFlight() const { return m_inFlight; }

    const FrameRecorder& GetRecorder() const { return m_recorder; }
    FrameRecorder& GetRecorder() { return m_recorder; }
    VkFence GetFence() const { return m_fence.Get(); }

private:
    // An action runs once: afterwards the pending action does nothing, so a frame handed back
    // before a failed acquisition is not handed back again when the pacer goes.
    void RunPendingAction();
    // The recorded buffers, after the acquisition and before the hand-back; the image goes back at
    // the start of the next call.
    void Submit(const boost::intrusive_ptr<IImageSource>& source, std::uint64_t frameKey);

    std::function<void()> m_pending = [] {};
    bool m_inFlight = false;
    OwnedSemaphore m_imageAvailable;
    OwnedSemaphore m_frameFinished;
    OwnedFence m_fence;
    FrameRecorder m_recorder;
};

boost::intrusive_ptr<SwapChainPacer> MakeSwapChainPacer(boost::intrusive_ptr<LogicalDevice> device,
                                                        boost::intrusive_ptr<RenderPass> renderPass);
} // namespace Vulkan
