/*
 * Lists a GPU's device extension names and checks them against the required set, which holds only
 * the swap-chain extension.
 */
#include "device/DeviceExtensions.h"

#include "Log.h"

#include <common/ApplicationErrorException.h>

#include <set>

namespace Vulkan
{
std::vector<std::string> QueryDeviceExtensions(VkPhysicalDevice gpu)
{
    std::uint32_t count = 0;
    // Two-call enumeration: the first call gets the count, the second fills the array. The resize
    // keeps only as many entries as the second call reports.
    vkEnumerateDeviceExtensionProperties(gpu, nullptr, &count, nullptr);
    std::vector<VkExtensionProperties> properties(count);
    vkEnumerateDeviceExtensionProperties(gpu, nullptr, &count, properties.data());
    properties.resize(count);

    std::vector<std::string> names;
    names.reserve(count);
    for (const auto& extension : properties)
    {
        names.emplace_back(extension.extensionName);
    }
    return names;
}

bool CheckDeviceExtensions(const std::vector<std::string>& available)
{
    std::set<std::string> missing{VK_KHR_SWAPCHAIN_EXTENSION_NAME};
    for (const auto& name : available)
    {
        Log().Message("Querying physical device extension: " + name + ".");
        // Erasing a name that is not in the set does nothing, so extra or repeated extensions are
        // harmless.
        missing.erase(name);
    }
    for (const auto& name : missing)
    {
        Log().Error("Missing physical device extension: " + name + ".");
    }
    if (!missing.empty())
    {
        throw Common::ApplicationErrorException("Required physical device extensions missing!");
    }
    // Failure is reported only by the throw, so the result is always true.
    return true;
}

bool CheckDeviceExtensions(VkPhysicalDevice gpu)
{
    return CheckDeviceExtensions(QueryDeviceExtensions(gpu));
}
} // namespace Vulkan
