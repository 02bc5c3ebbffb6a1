/*
 * Destroys the window surface on the instance it was made on, and makes it through the window,
 * refusing a null surface.
 */
#include "device/WindowTarget.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
WindowTarget::~WindowTarget()
{
    vkDestroySurfaceKHR(m_instance, m_surface, nullptr);
}

boost::intrusive_ptr<WindowTarget> MakeWindowTarget(VkInstance instance, Window::IWindow& window)
{
    const VkSurfaceKHR surface = window.CreateVulkanSurface(instance);
    // Checked before any WindowTarget exists, so the destructor never sees a null surface.
    if (surface == VK_NULL_HANDLE)
    {
        throw Common::ApplicationErrorException("Failed to attach to a window!");
    }
    return new WindowTarget(instance, surface);
}
} // namespace Vulkan
