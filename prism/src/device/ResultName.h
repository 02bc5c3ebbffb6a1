#pragma once
// The enumerator name of a Vulkan result, for error messages.
#include <vulkan/vulkan.h>

#include <string>

namespace Vulkan
{
// "Unhandled VkResult" for a value the installed headers do not name.
std::string ResultName(VkResult result);
} // namespace Vulkan
