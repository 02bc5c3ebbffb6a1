/*
 * Creates the semaphores and signalled fences that pace frames and submits one batch to the
 * graphics queue. Each creator returns the handle together with the device pointer in an owning
 * wrapper and throws the caller's text when Vulkan fails.
 */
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

VkResult SubmitToGraphicsQueue(const LogicalDevice& device, const std::vector<VkCommandBuffer>& buffers, VkSemaphore wait,
                               VkPipelineStageFlags waitStage, VkSemaphore signal, VkFence fence)
{
    const VkSubmitInfo submit{
        .sType = VK_STRUCTURE_TYPE_SUBMIT_INFO,
        .pNext = nullptr,
        .waitSemaphoreCount = wait == VK_NULL_HANDLE ? 0u : 1u,
        .pWaitSemaphores = &wait,
        .pWaitDstStageMask = &waitStage,
        .commandBufferCount = static_cast<std::uint32_t>(buffers.size()),
        .pCommandBuffers = buffers.data(),
        .signalSemaphoreCount = signal == VK_NULL_HANDLE ? 0u : 1u,
        .pSignalSemaphores = &signal,
    };
    // Exactly one submit info, and the fence may be VK_NULL_HANDLE.
    return vkQueueSubmit(device.GetGraphicsQueue(), 1, &submit, fence);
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
