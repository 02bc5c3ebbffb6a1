/*
 * Tries the candidates in their fixed order and returns the first that qualifies, so a GPU that
 * supports all three gets the 32-bit float depth with 8-bit stencil.
 */
#include "images/DepthFormat.h"

#include "device/SelectedPhysicalDevice.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
DepthFormat FindDepthFormat()
{
    const VkPhysicalDevice gpu = SelectedPhysicalDevice().m_gpu;
    for (const auto& candidate : DepthFormatCandidates)
    {
        VkFormatProperties properties{};
        vkGetPhysicalDeviceFormatProperties(gpu, candidate.m_format, &properties);
        // Only optimal tiling is checked, the tiling every image from ImageDescription2D is made
        // with.
        if ((properties.optimalTilingFeatures & VK_FORMAT_FEATURE_DEPTH_STENCIL_ATTACHMENT_BIT) != 0)
        {
            return candidate;
        }
    }
    throw Common::ApplicationErrorException("Failed to find compatible format!");
}
} // namespace Vulkan
