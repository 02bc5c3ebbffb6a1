#pragma once
// The colour image an offline frame draws into and reads back: R8G8B8A8_SRGB, one level, with
// memory of its own, ready as a colour target from the start. Its colour view is made by the
// image source that files it. Reference counted; holds the logical device. Main thread only.
#include "device/LogicalDevice.h"
#include "images/ImageLayoutState.h"
#include "memory/DeviceMemoryAllocator.h"

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <string>

namespace Vulkan
{
class RenderTarget : public Vyko::Intrudable
{
public:
    RenderTarget(boost::intrusive_ptr<LogicalDevice> device, const DeviceMemoryAllocator::Image& made, std::uint32_t width,
                 std::uint32_t height);
    // The view first, then the image with its memory.
    ~RenderTarget() override;

    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    ImageLayoutState& GetLayoutState() { return m_layout; }
    VkImage GetImage() const { return m_image.m_image; }
    std::uint32_t GetWidth() const { return m_width; }
    std::uint32_t GetHeight() const { return m_height; }
    // Null until MakeView.
    VkImageView GetView() const { return m_view; }
    // The same view at every call. Throws "Failed to create swap chain!", as a swap-chain image's
    // view does.
    VkImageView MakeView();

private:
    ImageLayoutState m_layout;
    std::uint32_t m_width;
    std::uint32_t m_height;
    DeviceMemoryAllocator::Image m_image;
    boost::intrusive_ptr<LogicalDevice> m_device;
    VkImageView m_view = VK_NULL_HANDLE;
};

// Why a GPU of these limits cannot draw into a target of this size: a side of 0, or above the
// largest image or framebuffer it makes. Empty when it can.
std::string TargetSizeProblem(std::uint32_t width, std::uint32_t height, const VkPhysicalDeviceLimits& limits);
// TargetSizeProblem on the selected GPU.
std::string TargetSizeProblem(std::uint32_t width, std::uint32_t height);

// Left ColorTarget by a waited one-time submission, as the offline render pass expects at its
// start. A size TargetSizeProblem refuses is logged as an error and throws "Failed to create
// image!" before Vulkan sees it.
boost::intrusive_ptr<RenderTarget> MakeRenderTarget(const boost::intrusive_ptr<LogicalDevice>& device, std::uint16_t width,
                                                    std::uint16_t height);
} // namespace Vulkan
