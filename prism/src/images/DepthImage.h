#pragma once
// The depth buffer of one target image set, with memory of its own; its view is made on first
// request. Reference counted; holds the logical device. Main thread only.
#include "device/LogicalDevice.h"
#include "images/DepthFormat.h"
#include "memory/DeviceMemoryAllocator.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
class DepthImage : public Vyko::Intrudable
{
public:
    DepthImage(boost::intrusive_ptr<LogicalDevice> device, const DeviceMemoryAllocator::Image& made, DepthFormat format)
        : m_device(std::move(device)), m_image(made), m_format(format)
    {
    }
    ~DepthImage() override;

    DepthImage(const DepthImage&) = delete;
    DepthImage& operator=(const DepthImage&) = delete;

    // The same view at every call. Throws "Failed to create image view!".
    VkImageView GetView();
    VkImage GetImage() const { return m_image.m_image; }

private:
    boost::intrusive_ptr<LogicalDevice> m_device;
    DeviceMemoryAllocator::Image m_image;
    DepthFormat m_format;
    VkImageView m_view = VK_NULL_HANDLE;
};

// In the depth format of the selected GPU. Throws "Failed to create image!".
boost::intrusive_ptr<DepthImage> MakeDepthImage(boost::intrusive_ptr<LogicalDevice> device, std::uint32_t width, std::uint32_t height);
} // namespace Vulkan
