#pragma once
// The instance extensions of the Vulkan loader, and the check that it offers every extension the
// window's surface needs. Main thread, during bring-up.
#include <portal/InstanceExtensions.h>

#include <vulkan/vulkan.h>

#include <vector>

namespace Vulkan
{
// Throws "Failed to enumerate vulkan extensions!" with the result's name on a second line.
std::vector<VkExtensionProperties> LoaderInstanceExtensions();

bool LoaderOffers(const std::vector<VkExtensionProperties>& offered, const char* name);

// Logs every extension the loader offers and each required one found; logs the missing ones in
// lexicographic order and throws "Required features missing!". A list of no extension throws
// "Vulkan extensions not found!".
bool CheckInstanceExtensions(const Window::InstanceExtensions& required);
} // namespace Vulkan
