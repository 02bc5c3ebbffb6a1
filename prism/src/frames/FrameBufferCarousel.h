#pragma once
// The framebuffer of every image set of one image source, filed under its frame key: the colour
// view, then the depth view, at the source's extent. A pacer makes it on its first frame.
// Reference counted; holds the logical device. Main thread only.
#include "device/DeviceHandle.h"
#include "frames/ImageSource.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstddef>
#include <cstdint>
#include <map>

namespace Vulkan
{
class FrameBufferCarousel : public Vyko::Intrudable
{
public:
    // Throws "Failed to create framebuffer for frame pacer:" + key + "." and leaves nothing made.
    FrameBufferCarousel(const IImageSource& source, VkRenderPass renderPass, const boost::intrusive_ptr<LogicalDevice>& device);

    // Throws "Invalid ID for framebuffer " + key for a key the source did not list.
    VkFramebuffer Get(std::uint64_t frameKey) const;
    std::size_t GetCount() const { return m_framebuffers.size(); }

private:
    std::map<std::uint64_t, OwnedFramebuffer> m_framebuffers;
};
} // namespace Vulkan
