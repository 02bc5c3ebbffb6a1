#pragma once
// Renders the one frame of an offline frame: records every content kind into the render pass over
// the source's one image set, submits, waits until the device is idle and hands the set back,
// which reads it back. Lives for one offline frame. Reference counted; main thread only.
#include "contexts/ContentRenderingContext.h"
#include "device/DeviceHandle.h"
#include "frames/FrameRecorder.h"
#include "frames/ImageSource.h"
#include "pipeline/RenderPass.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

namespace Vulkan
{
class OfflinePacer : public Vyko::Intrudable
{
public:
    // Throws "Failed to create frame finished semaphore!" and "Device has no graphical queues!".
    OfflinePacer(boost::intrusive_ptr<LogicalDevice> device, boost::intrusive_ptr<RenderPass> renderPass);
    ~OfflinePacer() override;

    OfflinePacer(const OfflinePacer&) = delete;
    OfflinePacer& operator=(const OfflinePacer&) = delete;

    // Once in the pacer's life: its semaphore is signalled and never waited on. Throws
    // "Failed to submit command queue" and what recording and the source throw.
    void RenderOneFrame(IImageSource& source, const ContentRenderingContexts& contexts);

    const FrameRecorder& GetRecorder() const { return m_recorder; }

private:
    OwnedSemaphore m_frameFinished;
    FrameRecorder m_recorder;
};

boost::intrusive_ptr<OfflinePacer> MakeOfflinePacer(boost::intrusive_ptr<LogicalDevice> device,
                                                    boost::intrusive_ptr<RenderPass> renderPass);
} // namespace Vulkan
