#pragma once
// The semaphores and fences of the frame pacers.
#include "device/DeviceHandle.h"

namespace Vulkan
{
// Throws Common::ApplicationErrorException with failure when Vulkan refuses.
OwnedSemaphore CreateSemaphore(const boost::intrusive_ptr<LogicalDevice>& device, const char* failure);
OwnedFence CreateSignalledFence(const boost::intrusive_ptr<LogicalDevice>& device, const char* failure);
} // namespace Vulkan
