/*
 * Reads what a surface offers on one GPU: its capabilities, formats and present modes, all asked
 * of the GPU and surface the object was made with. The two list queries share one helper that
 * follows Vulkan's count-then-fill pattern and logs each failed step with its own text.
 */
#include "device/PhysicalDeviceFeatures.h"

#include "Log.h"

#include <string>

namespace Vulkan
{
namespace
{
// The two-call pattern: count, then the list, each failure logged with its own text.
template <class Item, class Query>
std::vector<Item> QueryList(const Query& query, const std::string& countFailure, const std::string& listFailure)
{
    // A failed count query returns an empty list at once, so the GPU test sees no formats or
    // modes.
    std::uint32_t count = 0;
    if (query(&count, nullptr) != VK_SUCCESS)
    {
        Log().Error(countFailure);
        return {};
    }
    std::vector<Item> items(count);
    // With a count of zero there is nothing to fill, so the second call is skipped.
    if (count == 0)
    {
        return items;
    }
    // A failed fill is logged but not returned early; the list still goes back, cut or padded to
    // whatever count the call left.
    if (query(&count, items.data()) != VK_SUCCESS)
    {
        Log().Error(listFailure);
    }
    // The second call may write a smaller count than the first gave, for example 3 after 5, so the
    // vector is trimmed to match.
    items.resize(count);
    return items;
}
} // namespace

void PhysicalDeviceFeatures::GetSurfaceCapabilities(VkSurfaceCapabilitiesKHR& capabilities) const
{
    // Queried into a local so the caller's struct is only overwritten on success.
    VkSurfaceCapabilitiesKHR queried{};
    if (vkGetPhysicalDeviceSurfaceCapabilitiesKHR(m_gpu, m_surface, &queried) != VK_SUCCESS)
    {
        Log().Error("Failed to obtain device capabiliteis!");
        return;
    }
    capabilities = queried;
}

std::vector<VkSurfaceFormatKHR> PhysicalDeviceFeatures::GetSurfaceFormats() const
{
    return QueryList<VkSurfaceFormatKHR>(
        [this](std::uint32_t* count, VkSurfaceFormatKHR* formats) {
            return vkGetPhysicalDeviceSurfaceFormatsKHR(m_gpu, m_surface, count, formats);
        },
        "Failed to obtain device surface format count!", "Failed to obtain device surface formats!");
}

std::vector<VkPresentModeKHR> PhysicalDeviceFeatures::GetPresentModes() const
{
    return QueryList<VkPresentModeKHR>(
        [this](std::uint32_t* count, VkPresentModeKHR* modes) {
            return vkGetPhysicalDeviceSurfacePresentModesKHR(m_gpu, m_surface, count, modes);
        },
        "Failed to obtain edvice surface modes count!", "Failed to obtain edvice surface modes!");
}
} // namespace Vulkan
