#pragma once
// The device extensions the renderer needs of a GPU: the swap chain, also for offscreen work, so
// that one GPU serves both.
#include <vulkan/vulkan.h>

#include <string>
#include <vector>

namespace Vulkan
{
std::vector<std::string> QueryDeviceExtensions(VkPhysicalDevice gpu);

// Logs each available extension and each missing one; throws
// "Required physical device extensions missing!" when any is missing.
bool CheckDeviceExtensions(const std::vector<std::string>& available);
bool CheckDeviceExtensions(VkPhysicalDevice gpu);
} // namespace Vulkan
