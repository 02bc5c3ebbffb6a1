#pragma once
// The semaphores and fences of the frame pacers, and the batches that wait on and signal them.
#include "device/DeviceHandle.h"

#include <vector>

namespace Vulkan
{
// Throws Common::ApplicationErrorException with failure when Vulkan refuses.
OwnedSemaphore CreateSemaphore(const boost::intrusive_ptr<LogicalDevice>& device, const char* failure);
OwnedFence CreateSignalledFence(const boost::intrusive_ptr<LogicalDevice>& device, const char* failure);

// One batch on the graphics queue: the buffers run once the wait semaphore is signalled (from the
// given stage on), then the signal semaphore and the fence are signalled. Null semaphores and
// fence, and no buffers, are left out. Vulkan's result.
VkResult SubmitToGraphicsQueue(const LogicalDevice& device, const std::vector<VkCommandBuffer>& buffers, VkSemaphore wait,
                               VkPipelineStageFlags waitStage, VkSemaphore signal, VkFence fence);
} // namespace Vulkan
