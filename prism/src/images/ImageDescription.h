#pragma once
// The images the engine makes: 2-D, one layer, one sample, optimal tiling, exclusive sharing,
// starting undefined.
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
inline VkImageCreateInfo ImageDescription2D(VkFormat format, std::uint32_t width, std::uint32_t height, std::uint32_t levelCount,
                                            VkImageUsageFlags usage)
{
    return {
        .sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .imageType = VK_IMAGE_TYPE_2D,
        .format = format,
        .extent = {width, height, 1},
        .mipLevels = levelCount,
        .arrayLayers = 1,
        .samples = VK_SAMPLE_COUNT_1_BIT,
        .tiling = VK_IMAGE_TILING_OPTIMAL,
        .usage = usage,
        .sharingMode = VK_SHARING_MODE_EXCLUSIVE,
        .queueFamilyIndexCount = 0,
        .pQueueFamilyIndices = nullptr,
        .initialLayout = VK_IMAGE_LAYOUT_UNDEFINED,
    };
}
} // namespace Vulkan
