/*
 * Destroys the debug messenger, if one is held, by looking up the extension's destroy function
 * through the instance.
 */
#include "device/DebugAndValidationUtility.h"

#include "Log.h"

namespace Vulkan
{
DebugAndValidationUtility::~DebugAndValidationUtility()
{
    // An empty handle returns before any lookup, so the instance is not queried.
    if (m_messenger == VK_NULL_HANDLE)
    {
        return;
    }
    const auto destroy = reinterpret_cast<PFN_vkDestroyDebugUtilsMessengerEXT>(
        vkGetInstanceProcAddr(m_instance, "vkDestroyDebugUtilsMessengerEXT"));
    // The extension's entry point may be absent; then only an error is logged.
    if (destroy == nullptr)
    {
        Log().Error("Could not dispose messanger!");
        return;
    }
    destroy(m_instance, m_messenger, nullptr);
}
} // namespace Vulkan
