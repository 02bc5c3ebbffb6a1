#pragma once
// The multisample image of a target image set. The engine draws without multisampling, so the
// holder is always disabled, owns nothing and has no view; it exists so that every image set has
// the same members. Reference counted. Main thread only.
#include "device/LogicalDevice.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

namespace Vulkan
{
class MultisampledAntialiasingImage : public Vyko::Intrudable
{
public:
    explicit MultisampledAntialiasingImage(boost::intrusive_ptr<LogicalDevice> device) : m_device(std::move(device)) {}

    bool IsEnabled() const { return m_enabled; }
    VkFormat GetFormat() const { return m_format; }
    // Both always VK_NULL_HANDLE.
    VkImage GetImage() const { return m_image; }
    VkImageView GetView() const { return m_view; }

private:
    bool m_enabled = false;
    VkImage m_image = VK_NULL_HANDLE;
    VkImageView m_view = VK_NULL_HANDLE;
    boost::intrusive_ptr<LogicalDevice> m_device;
    VkFormat m_format = VK_FORMAT_R8G8B8A8_SRGB;
};

boost::intrusive_ptr<MultisampledAntialiasingImage> MakeMultisampledAntialiasingImage(boost::intrusive_ptr<LogicalDevice> device);
} // namespace Vulkan
