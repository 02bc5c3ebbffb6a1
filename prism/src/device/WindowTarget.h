#pragma once
// The presentation surface of the application window on the renderer's instance. Destroying the
// target destroys the surface, which must happen before the instance goes. Main thread only.
#include <portal/Window.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

namespace Vulkan
{
class WindowTarget : public Vyko::Intrudable
{
public:
    // Takes over the surface.
    WindowTarget(VkInstance instance, VkSurfaceKHR surface) : m_instance(instance), m_surface(surface) {}
    ~WindowTarget() override;

    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    VkInstance GetInstance() const { return m_instance; }
    VkSurfaceKHR GetSurface() const { return m_surface; }

private:
    VkInstance m_instance;
    VkSurfaceKHR m_surface;
};

// The window makes the surface; a window that cannot gives "Failed to attach to a window!".
boost::intrusive_ptr<WindowTarget> MakeWindowTarget(VkInstance instance, Window::IWindow& window);
} // namespace Vulkan
