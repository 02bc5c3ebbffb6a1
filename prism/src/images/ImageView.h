#pragma once
// A 2-D view of an image's first layer, identity swizzle.
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
// Throws "Failed to create image view!".
VkImageView CreateImageView(VkDevice device, VkImage image, VkFormat format, VkImageAspectFlags aspect, std::uint32_t levelCount);
} // namespace Vulkan
