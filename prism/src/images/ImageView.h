#pragma once
// A 2-D view of an image's first layer, identity swizzle.
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
// Throws failure.
VkImageView CreateImageView(VkDevice device, VkImage image, VkFormat format, VkImageAspectFlags aspect, std::uint32_t levelCount,
                            const char* failure = "Failed to create image view!");

// The colour view of a target image a frame draws into, a swap-chain image or an offline render
// target alike. Throws "Failed to create swap chain!".
VkImageView CreateTargetView(VkDevice device, VkImage image, VkFormat format);
} // namespace Vulkan
