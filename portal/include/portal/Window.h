#pragma once
// The one desktop window the system draws into. The renderer makes it through the window factory
// and owns it through intrusive pointers; when the last goes, the window stores its size and
// full-screen state in the configuration. Main thread only (the thread that started SDL).
#include <common/Coordinates.h>
#include <common/Export.h>
#include <portal/InstanceExtensions.h>
#include <toolbelt/Intrudable.h>

#include <vulkan/vulkan.h>

#include <string>

namespace Window
{
class VYKO_API IWindow : public Vyko::Intrudable
{
public:
    // Desktop full screen, or back to a window.
    virtual void SetFullScreen(bool on) = 0;
    // Width and height in pixels; the window never gets smaller than 700 by 700.
    virtual void SetResolution(const Vyko::two_dimensional_coordinate<unsigned short>& size) = 0;
    // {0,0} while the window is minimised.
    virtual Vyko::two_dimensional_coordinate<unsigned short> GetSize() = 0;
    // The Vulkan drawable in pixels (larger than GetSize on high-density displays); {0,0} while minimised.
    virtual Vyko::two_dimensional_coordinate<unsigned short> GetDrawableSize() = 0;
    // Drawable width over height; not a number while minimised.
    virtual float GetAspectRatio() = 0;
    // The window system's connection (the X11 display here); null when SDL cannot tell.
    virtual void* GetNativeHandle() = 0;
    // Shows the title followed by " - " and suffix; an empty suffix shows the title alone.
    virtual void SetTitleSuffix(const std::string& suffix) = 0;
    // Throws Common::ApplicationErrorException when SDL cannot name them.
    virtual InstanceExtensions GetVulkanInstanceExtensions() = 0;
    // A presentation surface of this window on an instance made with the extensions above, so the
    // renderer needs no window-system code of its own. The caller owns the surface and destroys it
    // before the instance. VK_NULL_HANDLE when SDL cannot make one; its reason is logged.
    virtual VkSurfaceKHR CreateVulkanSurface(VkInstance instance) = 0;
};
} // namespace Window
