#pragma once
// The one region every copy between a buffer and an image of the engine uses: level 0, tightly
// packed rows from buffer offset 0, the whole extent.
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
inline VkBufferImageCopy Level0Region(std::uint32_t width, std::uint32_t height)
{
    return {
        .bufferOffset = 0,
        .bufferRowLength = 0,
        .bufferImageHeight = 0,
        .imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1},
        .imageOffset = {0, 0, 0},
        .imageExtent = {width, height, 1},
    };
}
} // namespace Vulkan
