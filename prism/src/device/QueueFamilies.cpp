/*
 * Sorts the queue families of one GPU into the graphics set, the families that both draw and
 * present, and the transfer set of the other families that can transfer, with fallbacks when that
 * set would be empty. The family getters pick the smallest index of each set, and IsShared and
 * UniqueFamilies build on them. QueryQueueFamilies reads the GPU's families and asks the surface
 * about present support.
 */
#include "device/QueueFamilies.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
QueueFamilies::QueueFamilies(const std::vector<QueueFamilyFacts>& families)
{
    for (std::uint32_t index = 0; index < families.size(); ++index)
    {
        if ((families[index].flags & VK_QUEUE_GRAPHICS_BIT) != 0 && families[index].presents)
        {
            m_graphics.insert(index);
        }
    }
    // Families already in G are skipped. Example: [graphics|transfer presenting, transfer] gives G
    // = {0} and T = {1}.
    for (std::uint32_t index = 0; index < families.size(); ++index)
    {
        if ((families[index].flags & VK_QUEUE_TRANSFER_BIT) != 0 && !m_graphics.contains(index))
        {
            m_transfer.insert(index);
        }
    }
    // Kept as the renderer has always chosen: any family without the transfer bit puts family 0
    // into T, whatever family 0 can do. Graphics families transfer implicitly, so on the GPUs this
    // meets family 0 is the graphics family and the queue is shared.
    if (m_transfer.empty())
    {
        for (const auto& family : families)
        {
            if ((family.flags & VK_QUEUE_TRANSFER_BIT) == 0)
            {
                m_transfer.insert(0);
            }
        }
    }
    // Example: a lone family [graphics|compute|transfer] that presents gives G = {0}. The first
    // loop skips it and the earlier fallback adds nothing, since it has the transfer bit, so T
    // becomes {0} and the queue is shared.
    if (m_transfer.empty())
    {
        m_transfer = m_graphics;
    }
}

std::uint32_t QueueFamilies::GraphicsFamily() const
{
    if (m_graphics.empty())
    {
        throw Common::ApplicationErrorException("Device has no graphical queues!");
    }
    return *m_graphics.begin();
}

std::uint32_t QueueFamilies::TransferFamily() const
{
    if (m_transfer.empty())
    {
        throw Common::ApplicationErrorException("Device has no transfer queues!");
    }
    return *m_transfer.begin();
}

bool QueueFamilies::IsShared() const
{
    // Calls both getters, so either of their exceptions can come from here.
    return GraphicsFamily() == TransferFamily();
}

std::vector<std::uint32_t> QueueFamilies::UniqueFamilies() const
{
    if (IsShared())
    {
        return {GraphicsFamily()};
    }
    return {GraphicsFamily(), TransferFamily()};
}

std::vector<QueueFamilyFacts> QueryQueueFamilies(VkPhysicalDevice gpu, VkSurfaceKHR surface)
{
    std::uint32_t count = 0;
    vkGetPhysicalDeviceQueueFamilyProperties(gpu, &count, nullptr);
    std::vector<VkQueueFamilyProperties> properties(count);
    vkGetPhysicalDeviceQueueFamilyProperties(gpu, &count, properties.data());
    properties.resize(count);

    std::vector<QueueFamilyFacts> families;
    families.reserve(count);
    for (std::uint32_t index = 0; index < count; ++index)
    {
        // With no surface every family counts as presenting; with one, presents stays false unless
        // asked and confirmed below.
        QueueFamilyFacts family{properties[index].queueFlags, surface == VK_NULL_HANDLE};
        if (surface != VK_NULL_HANDLE && (family.flags & VK_QUEUE_GRAPHICS_BIT) != 0)
        {
            VkBool32 supported = VK_FALSE;
            // Only graphics families are asked. A failed query counts as no present support.
            family.presents = vkGetPhysicalDeviceSurfaceSupportKHR(gpu, index, surface, &supported) == VK_SUCCESS &&
                              supported == VK_TRUE;
        }
        families.push_back(family);
    }
    return families;
}

boost::intrusive_ptr<QueueFamilies> MakeQueueFamilies(VkPhysicalDevice gpu, VkSurfaceKHR surface)
{
    if (gpu == VK_NULL_HANDLE)
    {
        return nullptr;
    }
    // The intrusive_ptr takes its reference on the new object.
    return new QueueFamilies(QueryQueueFamilies(gpu, surface));
}
} // namespace Vulkan
