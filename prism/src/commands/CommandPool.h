#pragma once
// The command pool of a recorder, for one queue family.
#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
// Throws Common::ApplicationErrorException with failure when Vulkan refuses.
VkCommandPool CreateCommandPool(VkDevice device, std::uint32_t queueFamily, VkCommandPoolCreateFlags flags, const char* failure);
} // namespace Vulkan
