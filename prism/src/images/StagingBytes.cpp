/*
 * Sizes the staging buffer for an image's level 0: the driver's memory requirement or the packed
 * pixel bytes, whichever is larger.
 */
#include "images/StagingBytes.h"

#include <algorithm>

namespace Vulkan
{
VkDeviceSize StagingBytes(VkDeviceSize requirement, std::uint32_t width, std::uint32_t height)
{
    // Widened to VkDeviceSize before multiplying, so width × height × 4 cannot wrap at 32 bits.
    return std::max(requirement, VkDeviceSize{width} * height * 4);
}

VkDeviceSize StagingBytes(const LogicalDevice& device, const ImageLayoutState& state)
{
    VkMemoryRequirements requirements{};
    vkGetImageMemoryRequirements(device.GetDevice(), state.GetImage(), &requirements);
    return StagingBytes(requirements.size, state.GetWidth(), state.GetHeight());
}
} // namespace Vulkan
