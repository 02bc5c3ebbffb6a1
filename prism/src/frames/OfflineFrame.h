#pragma once
// One offline frame of the renderer: the given contexts drawn into an image of the given size and
// read back, with nothing of the frame left behind. The renderer's RunOfflineFrame picks the
// contexts of the requested kinds and hands them here. Main thread only.
#include "contexts/ContentRenderingContext.h"
#include "device/LogicalDevice.h"

#include <artkit/PixelArray.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
// The colour attachment of an offline frame's render pass: the render target stays a colour
// target before and after the pass, as the read-back expects.
VkAttachmentDescription OfflineColorAttachment();

// Null, touching nothing, for a size without area or no contexts, and for a side larger than the
// GPU draws into (logged as an error). Otherwise waits until the device is idle (so the contexts'
// finishing content goes), then draws the contexts in draw order through a render pass, an
// offline image source and an offline pacer made for this call, and releases the source's frame
// key everywhere before all three go. The pixels as stored, every alpha 255. Throws what
// the frame's objects throw; needs the runtime unique ids and the asset tools.
boost::intrusive_ptr<Tools::IPixelArray> RenderOfflineFrame(const boost::intrusive_ptr<LogicalDevice>& device,
                                                            const ContentRenderingContexts& contexts, std::uint16_t width,
                                                            std::uint16_t height);
} // namespace Vulkan
