#pragma once
// For the Vulkan calls whose failure leaves nothing to go on with (a lost device, no memory): the
// caller would otherwise read data never written or wait for work never submitted.
#include <vulkan/vulkan.h>

namespace Vulkan
{
// Throws Common::ApplicationErrorException "<call> failed: <result name>" unless the result is
// VK_SUCCESS.
void CheckResult(VkResult result, const char* call);
} // namespace Vulkan
