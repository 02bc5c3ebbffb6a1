/*
 * Owns a colour image allocated through the device's allocator, a layout tracker for it, and a
 * view made on demand. MakeRenderTarget refuses sizes the selected GPU cannot draw into. Otherwise
 * it allocates a device-local image usable as colour attachment and transfer source. It then moves
 * the image to the colour-target layout in a one-time graphics submission. TargetSizeProblem takes
 * the largest allowed side as the smaller of the image and framebuffer limits.
 */
#include "frames/RenderTarget.h"

#include "Log.h"
#include "commands/TransientCommandBuffer.h"
#include "device/SelectedPhysicalDevice.h"
#include "images/ImageDescription.h"
#include "images/ImageView.h"

#include <common/ApplicationErrorException.h>

#include <algorithm>

namespace Vulkan
{
namespace
{
constexpr VkFormat targetFormat = VK_FORMAT_R8G8B8A8_SRGB;
} // namespace

RenderTarget::RenderTarget(boost::intrusive_ptr<LogicalDevice> device, const DeviceMemoryAllocator::Image& made, std::uint32_t width,
                           std::uint32_t height)
    : m_layout(made.m_image, 1, width, height), m_width(width), m_height(height), m_image(made), m_device(std::move(device))
{
}

// The view refers to the image, so it goes first; the allocation is freed with the image.
RenderTarget::~RenderTarget()
{
    if (m_view != VK_NULL_HANDLE)
    {
        vkDestroyImageView(m_device->GetDevice(), m_view, nullptr);
    }
    m_device->GetAllocator().GetMemory().DestroyImage(m_image.m_image, m_image.m_allocation);
}

// Made at the first call; later calls return the same handle, destroyed with the target.
VkImageView RenderTarget::MakeView()
{
    if (m_view == VK_NULL_HANDLE)
    {
        m_view = CreateTargetView(m_device->GetDevice(), m_image.m_image, targetFormat);
    }
    return m_view;
}

std::string TargetSizeProblem(std::uint32_t width, std::uint32_t height, const VkPhysicalDeviceLimits& limits)
{
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    // For example 0 x 5 gives "0 x 5 has no area."
    if (width == 0 || height == 0)
    {
        return size + " has no area.";
    }
    // With maxImageDimension2D 16384 and framebuffer limits of 8192 each, a side may be at most
    // 8192. 10000 x 100 then gives "10000 x 100 is larger than the 8192 x 8192 the GPU can draw
    // into."
    const std::uint32_t widest = std::min(limits.maxImageDimension2D, limits.maxFramebufferWidth);
    const std::uint32_t highest = std::min(limits.maxImageDimension2D, limits.maxFramebufferHeight);
    if (width > widest || height > highest)
    {
        return size + " is larger than the " + std::to_string(widest) + " x " + std::to_string(highest) + " the GPU can draw into.";
    }
    return {};
}

std::string TargetSizeProblem(std::uint32_t width, std::uint32_t height)
{
    // Queried on each call, so the check follows the GPU selected now.
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(SelectedPhysicalDevice().m_gpu, &properties);
    return TargetSizeProblem(width, height, properties.limits);
}

boost::intrusive_ptr<RenderTarget> MakeRenderTarget(const boost::intrusive_ptr<LogicalDevice>& device, std::uint16_t width,
                                                    std::uint16_t height)
{
    if (const std::string problem = TargetSizeProblem(width, height); !problem.empty())
    {
        Log().Error("Render target refused: " + problem);
        throw Common::ApplicationErrorException("Failed to create image!");
    }
    const auto description =
        ImageDescription2D(targetFormat, width, height, 1, VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT);
    const auto made = device->GetAllocator().GetMemory().CreateImage(description, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    boost::intrusive_ptr<RenderTarget> target = new RenderTarget(device, made, width, height);
    {
        const auto transition = MakeGraphicsCommandBuffer(device)->Begin(device->GetGraphicsQueue());
        // The transition is recorded in the target's layout state, so the read-back sees
        // ColorTarget.
        target->GetLayoutState().TransitionAll(ImageLayoutKind::ColorTarget, transition->Get());
        transition->Finish();
    }
    return target;
}
} // namespace Vulkan
