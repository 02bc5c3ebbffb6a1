#pragma once
// The size of the host-visible buffer a copy between an image's level 0 and the host goes
// through. The copy moves tightly packed 4-byte pixels, which an image's memory requirement
// (its size on the GPU, padded or compressed as the driver likes) need not cover.
#include "device/LogicalDevice.h"
#include "images/ImageLayoutState.h"

#include <vulkan/vulkan.h>

#include <cstdint>

namespace Vulkan
{
// The larger of the requirement and width × height × 4.
VkDeviceSize StagingBytes(VkDeviceSize requirement, std::uint32_t width, std::uint32_t height);
// For the state's image, whose requirement the driver gives.
VkDeviceSize StagingBytes(const LogicalDevice& device, const ImageLayoutState& state);
} // namespace Vulkan
