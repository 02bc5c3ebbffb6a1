/*
 * Allocates a device-local depth image in the selected GPU's depth format. The view is made the
 * first time it is asked for and then reused. When the last reference goes, the view is destroyed
 * first, then the image and its memory.
 */
#include "images/DepthImage.h"

#include "images/ImageDescription.h"
#include "images/ImageView.h"

namespace Vulkan
{
DepthImage::~DepthImage()
{
    // The view exists only if GetView was called, so an image that was never viewed frees only its
    // memory.
    if (m_view != VK_NULL_HANDLE)
    {
        vkDestroyImageView(m_device->GetDevice(), m_view, nullptr);
    }
    m_device->GetAllocator().GetMemory().DestroyImage(m_image.m_image, m_image.m_allocation);
}

VkImageView DepthImage::GetView()
{
    if (m_view == VK_NULL_HANDLE)
    {
        // The aspect comes with the format: depth alone for D32_SFLOAT, depth and stencil for the
        // two packed formats.
        m_view = CreateImageView(m_device->GetDevice(), m_image.m_image, m_format.m_format, m_format.m_aspect, 1);
    }
    return m_view;
}

boost::intrusive_ptr<DepthImage> MakeDepthImage(boost::intrusive_ptr<LogicalDevice> device, std::uint32_t width, std::uint32_t height)
{
    const DepthFormat format = FindDepthFormat();
    const auto description = ImageDescription2D(format.m_format, width, height, 1, VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT);
    const auto made = device->GetAllocator().GetMemory().CreateImage(description, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    return new DepthImage(std::move(device), made, format);
}
} // namespace Vulkan
