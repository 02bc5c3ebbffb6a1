#include "device/InstanceExtensions.h"

#include "Log.h"
#include "device/ResultName.h"

#include <common/ApplicationErrorException.h>

#include <cstring>
#include <set>
#include <string>

namespace Vulkan
{
std::vector<VkExtensionProperties> LoaderInstanceExtensions()
{
    std::uint32_t count = 0;
    vkEnumerateInstanceExtensionProperties(nullptr, &count, nullptr);
    std::vector<VkExtensionProperties> extensions(count);
    const VkResult result = vkEnumerateInstanceExtensionProperties(nullptr, &count, extensions.data());
    if (result != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to enumerate vulkan extensions!\n\t" + ResultName(result));
    }
    extensions.resize(count);
    return extensions;
}

bool LoaderOffers(const std::vector<VkExtensionProperties>& offered, const char* name)
{
    for (const auto& extension : offered)
    {
        if (std::strcmp(extension.extensionName, name) == 0)
        {
            return true;
        }
    }
    return false;
}

bool CheckInstanceExtensions(const Window::InstanceExtensions& required)
{
    if (required.count == 0)
    {
        throw Common::ApplicationErrorException("Vulkan extensions not found!");
    }
    const auto offered = LoaderInstanceExtensions();

    std::set<std::string> missing(required.names.get(), required.names.get() + required.count);
    for (const auto& extension : offered)
    {
        const std::string name = extension.extensionName;
        Log().Message("Extension: " + name + " is available.");
        if (missing.erase(name) > 0)
        {
            Log().Message("Found required feature: " + name + ".");
        }
    }
    for (const auto& name : missing)
    {
        Log().Error("Missing feature: " + name + ".");
    }
    if (!missing.empty())
    {
        throw Common::ApplicationErrorException("Required features missing!");
    }
    return true;
}
} // namespace Vulkan
