/*
 * Wraps one SDL window made for Vulkan rendering. The constructor opens it at no less than 700
 * pixels a side, the setters change full screen, size and title, and the getters report sizes, a
 * native handle, the Vulkan instance extensions and a surface. Both size getters go through one
 * measuring helper, which reports {0,0} while the window is minimised. On destruction the last
 * size and full-screen state are written to the configuration file.
 */
#include "WindowImpl.h"

#include "NativeHandle.h"

#include <bedrock/ConfigFile.h>
#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <common/WindowKeys.h>
#include <toolbelt/Singleton.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_vulkan.h>

#include <algorithm>

namespace Window
{
namespace
{
// Shared by AtLeastMinimumSize for requested sizes and by SDL_SetWindowMinimumSize for resizing by
// the user.
constexpr unsigned short minimumSide = 700;

Common::Log::SMessageLog& Log()
{
    return *Vyko::Singleton<Common::Log::SMessageLog>::Instance();
}
} // namespace

Vyko::two_dimensional_coordinate<unsigned short> AtLeastMinimumSize(Vyko::two_dimensional_coordinate<unsigned short> size)
{
    // Each side is raised to 700 on its own: {640, 1080} becomes {700, 1080}.
    return {std::max(size.m_x, minimumSide), std::max(size.m_y, minimumSide)};
}

WindowImpl::WindowImpl(const std::string& title, Vyko::two_dimensional_coordinate<unsigned short> size, bool fullScreen)
    : m_title(title), m_fullScreen(fullScreen)
{
    Log().Message("Creating window: " + m_title);
    // Clamped before creation so the window never opens below the minimum it is given further
    // down.
    size = AtLeastMinimumSize(size);
    const Uint32 flags = SDL_WINDOW_VULKAN | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // SDL_WINDOWPOS_UNDEFINED leaves placement to the window manager; with the desktop full-screen
    // flag SDL covers the desktop at its own resolution instead of this size.
    SDL_Window* window = SDL_CreateWindow(m_title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.m_x, size.m_y, flags);
    if (window == nullptr)
    {
        throw Common::ApplicationErrorException("Failed to create window: " + m_title + "\n->\t" + SDL_GetError());
    }
    // From here the shared pointer owns the window and frees it with SDL_DestroyWindow; when the
    // throw above happens nothing was created, so nothing needs freeing.
    m_window.reset(window, SDL_DestroyWindow);
    SDL_SetWindowResizable(m_window.get(), SDL_TRUE);
    // Keeps resizing by the user at the same 700-pixel floor.
    SDL_SetWindowMinimumSize(m_window.get(), minimumSide, minimumSide);
    // The user interface draws its own cursor.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_CaptureMouse(SDL_FALSE);
}

WindowImpl::~WindowImpl()
{
    Log().Message("Destroying window: " + m_title + ".");
    // Measured before the reset below, which destroys the window and leaves nothing to measure.
    const auto size = GetSize();
    m_window.reset();
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    // A minimised window has no size worth keeping: the next start opens at the one stored before.
    if (size != Vyko::two_dimensional_coordinate<unsigned short>{})
    {
        config.Set(Common::Config::WindowResolution.name, Vyko::CoordinateToText(size));
    }
    // Written from the last requested state, whether or not SDL accepted it.
    config.Set(Common::Config::WindowFullScreen.name, m_fullScreen ? "1" : "0");
}

void WindowImpl::SetFullScreen(bool on)
{
    // Asking for the current state changes and logs nothing.
    if (on == m_fullScreen)
    {
        return;
    }
    // Set before the SDL call, so after a failure the flag, and what the destructor stores, still
    // follow the request.
    m_fullScreen = on;
    Log().Message("Setting window " + m_title + " to full screen.");
    if (SDL_SetWindowFullscreen(m_window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    {
        Log().Error("Failed to set window " + m_title + " to full screen " + "\n->\t" + SDL_GetError());
    }
    SDL_ShowCursor(SDL_ENABLE);
}

void WindowImpl::SetResolution(const Vyko::two_dimensional_coordinate<unsigned short>& size)
{
    if (GetSize() == size)
    {
        return;
    }
    Log().Message("Setting resolutioon of window: " + m_title + " to " + std::to_string(size.m_x) + "x" +
                  std::to_string(size.m_y) + " total pixels " +
                  std::to_string(static_cast<unsigned long>(size.m_x) * size.m_y) + ".");
    SDL_SetWindowSize(m_window.get(), size.m_x, size.m_y);
}

Vyko::two_dimensional_coordinate<unsigned short> WindowImpl::MeasuredSize(void (*measure)(SDL_Window*, int*, int*)) const
{
    // A minimised window reports {0,0} rather than its restored size.
    if ((SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) != 0)
    {
        return {};
    }
    int width = 0;
    int height = 0;
    measure(m_window.get(), &width, &height);
    // Narrowed to 16 bits, so a side of 70000 would come back as 4464.
    return {static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
}

Vyko::two_dimensional_coordinate<unsigned short> WindowImpl::GetSize()
{
    // Window size in screen coordinates, as SDL_GetWindowSize reports it.
    return MeasuredSize(SDL_GetWindowSize);
}

Vyko::two_dimensional_coordinate<unsigned short> WindowImpl::GetDrawableSize()
{
    // Drawable size in pixels, which on high-DPI displays can differ from the window size in
    // screen coordinates.
    return MeasuredSize(SDL_Vulkan_GetDrawableSize);
}

float WindowImpl::GetAspectRatio()
{
    const auto size = GetDrawableSize();
    // Width over height of the drawable: 1920 × 1080 gives about 1.778.
    return static_cast<float>(size.m_x) / static_cast<float>(size.m_y);
}

void* WindowImpl::GetNativeHandle()
{
    return Platform::NativeHandleOf(m_window.get());
}

void WindowImpl::SetTitleSuffix(const std::string& suffix)
{
    // m_title itself never changes: a suffix "FPS 60" on title "Demo" shows "Demo - FPS 60", and
    // an empty suffix puts back the plain title.
    const std::string shown = suffix.empty() ? m_title : m_title + " - " + suffix;
    SDL_SetWindowTitle(m_window.get(), shown.c_str());
}

InstanceExtensions WindowImpl::GetVulkanInstanceExtensions()
{
    // Two calls to SDL: the first, with no array, yields the count, and the second fills an array
    // of that size.
    InstanceExtensions extensions;
    unsigned int count = 0;
    if (SDL_Vulkan_GetInstanceExtensions(m_window.get(), &count, nullptr) != SDL_TRUE)
    {
        throw Common::ApplicationErrorException(std::string("Failed to obtain extension count") + "\n\t" + SDL_GetError());
    }
    if (count > 0)
    {
        // The array owns only the pointers; the names stay SDL's. With a count of 0 no array is
        // made and names stays empty.
        extensions.names.reset(new const char*[count]);
    }
    if (SDL_Vulkan_GetInstanceExtensions(m_window.get(), &count, extensions.names.get()) != SDL_TRUE)
    {
        throw Common::ApplicationErrorException(std::string("Failed to obtain extensions names") + "\n\t" + SDL_GetError());
    }
    // Taken after the second call, which may rewrite count.
    extensions.count = count;
    return extensions;
}

VkSurfaceKHR WindowImpl::CreateVulkanSurface(VkInstance instance)
{
    VkSurfaceKHR surface = VK_NULL_HANDLE;
    // A failure is logged and VK_NULL_HANDLE returned instead of thrown, so callers must check the
    // handle.
    if (SDL_Vulkan_CreateSurface(m_window.get(), instance, &surface) != SDL_TRUE)
    {
        Log().Error("Failed to create a Vulkan surface for window " + m_title + "\n->\t" + SDL_GetError());
        return VK_NULL_HANDLE;
    }
    return surface;
}
} // namespace Window
