/*
 * Asks SDL for the window's window-manager info and returns its X11 or Wayland display pointer, or
 * null when SDL fails or another subsystem is in use.
 */
#include "NativeHandle.h"

#include <SDL2/SDL_syswm.h>

namespace Platform
{
void* NativeHandleOf(SDL_Window* window)
{
    SDL_SysWMinfo info{};
    // SDL checks these version fields before it fills the struct.
    info.version.major = 2;
    info.version.minor = 28;
    info.version.patch = 5;
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE)
    {
        return nullptr;
    }
    switch (info.subsystem)
    {
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWM_X11:
        return info.info.x11.display;
#endif
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    case SDL_SYSWM_WAYLAND:
        return info.info.wl.display;
#endif
    default:
        return nullptr;
    }
}
} // namespace Platform
