/*
 * Creates the logical device on the physical device that SelectedPhysicalDevice returns, with one
 * queue per unique family, wide lines and the swap-chain extension. It then fetches the graphics
 * and transfer queues and makes the memory allocator and a pipeline cache. The destructor releases
 * the cache and the allocator before destroying the device.
 */
#include "device/LogicalDevice.h"

#include "device/SelectedPhysicalDevice.h"

#include <common/ApplicationErrorException.h>

#include <vector>

namespace Vulkan
{
LogicalDevice::LogicalDevice(VkInstance instance)
{
    const auto& selected = SelectedPhysicalDevice();
    const auto families = selected.m_queueFamilies->UniqueFamilies();

    // Every queue description points at this one priority, which lives until the end of the
    // constructor and so outlasts vkCreateDevice.
    const float priority = 1.0f;
    std::vector<VkDeviceQueueCreateInfo> queues;
    for (const auto family : families)
    {
        queues.push_back({
            .sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO,
            .pNext = nullptr,
            .flags = 0,
            .queueFamilyIndex = family,
            .queueCount = 1,
            .pQueuePriorities = &priority,
        });
    }

    // Zero-filled, so only the features the GPU reports read as set.
    VkPhysicalDeviceFeatures offered{};
    vkGetPhysicalDeviceFeatures(selected.m_gpu, &offered);
    // A GPU without wide lines throws here, after it has already been selected.
    if (offered.wideLines != VK_TRUE)
    {
        throw Common::ApplicationErrorException("LUM requires wide line support!");
    }
    m_enabledFeatures.wideLines = VK_TRUE;

    const char* const extensions[] = {VK_KHR_SWAPCHAIN_EXTENSION_NAME};
    const VkDeviceCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .queueCreateInfoCount = static_cast<std::uint32_t>(queues.size()),
        .pQueueCreateInfos = queues.data(),
        .enabledLayerCount = 0,
        .ppEnabledLayerNames = nullptr,
        .enabledExtensionCount = 1,
        .ppEnabledExtensionNames = extensions,
        .pEnabledFeatures = &m_enabledFeatures,
    };
    if (vkCreateDevice(selected.m_gpu, &description, nullptr, &m_device) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("Failed to create logical device!");
    }
    // The graphics queue comes from the first unique family. With a single family the transfer
    // queue is that same queue; otherwise it comes from the last family.
    vkGetDeviceQueue(m_device, families.front(), 0, &m_graphicsQueue);
    m_transferQueue = m_graphicsQueue;
    if (families.size() > 1)
    {
        vkGetDeviceQueue(m_device, families.back(), 0, &m_transferQueue);
    }
    // Made only once the device exists, and reset in the destructor before the device goes.
    m_allocator = MakeAllocator(instance, m_device);
    // Offline frames make their pipelines anew under every new frame key; the cache lets the
    // driver reuse what it compiled for an earlier key. Without one the device still works.
    const VkPipelineCacheCreateInfo cache{.sType = VK_STRUCTURE_TYPE_PIPELINE_CACHE_CREATE_INFO, .pNext = nullptr, .flags = 0,
                                          .initialDataSize = 0, .pInitialData = nullptr};
    if (vkCreatePipelineCache(m_device, &cache, nullptr, &m_pipelineCache) != VK_SUCCESS)
    {
        // On failure the cache stays null, and the destructor checks for that.
        m_pipelineCache = VK_NULL_HANDLE;
    }
}

LogicalDevice::~LogicalDevice()
{
    if (m_pipelineCache != VK_NULL_HANDLE)
    {
        vkDestroyPipelineCache(m_device, m_pipelineCache, nullptr);
    }
    // The allocator and the cache are released while the device handle is still valid, and
    // vkDestroyDevice comes last.
    m_allocator.reset();
    vkDestroyDevice(m_device, nullptr);
}
} // namespace Vulkan
