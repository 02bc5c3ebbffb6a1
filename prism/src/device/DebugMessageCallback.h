#pragma once
// Routes the loader's and the drivers' debug messages into the message log. The messenger
// description is chained to instance creation only, so messages arrive while the instance is made
// and destroyed; they may come on any thread, and the callback only writes log lines.
#include <vulkan/vulkan.h>

namespace Vulkan
{
// Severities verbose, info, warning and error; types general, validation, performance and
// device-address binding; no user data.
const VkDebugUtilsMessengerCreateInfoEXT& DebugMessengerDescription();

// Never aborts the Vulkan call that raised the message: the answer is always VK_FALSE.
VKAPI_ATTR VkBool32 VKAPI_CALL DebugMessageCallback(VkDebugUtilsMessageSeverityFlagBitsEXT severity,
                                                    VkDebugUtilsMessageTypeFlagsEXT types,
                                                    const VkDebugUtilsMessengerCallbackDataEXT* data, void* userData);
} // namespace Vulkan
