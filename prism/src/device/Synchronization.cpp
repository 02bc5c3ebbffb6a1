#include "device/Synchronization.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
OwnedSemaphore CreateSemaphore(const boost::intrusive_ptr<LogicalDevice>& device, const char* failure)
{
    const VkSemaphoreCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
    };
    VkSemaphore semaphore = VK_NULL_HANDLE;
    if (vkCreateSemaphore(device->GetDevice(), &description, nullptr, &semaphore) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException(failure);
    }
    return {device, semaphore};
}

OwnedFence CreateSignalledFence(const boost::intrusive_ptr<LogicalDevice>& device, const char* failure)
{
    const VkFenceCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO,
        .pNext = nullptr,
        .flags = VK_FENCE_CREATE_SIGNALED_BIT,
    };
    VkFence fence = VK_NULL_HANDLE;
    if (vkCreateFence(device->GetDevice(), &description, nullptr, &fence) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException(failure);
    }
    return {device, fence};
}
} // namespace Vulkan
