// Apart from the window tests: X11's global Window type collides with the namespace Window.
#include "WindowManagerStandIn.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>

namespace WindowManagerStandIn
{
bool Minimise(SDL_Window* window)
{
    SDL_SysWMinfo info{};
    // SDL_GetWindowWMInfo reads the requested version from the struct, so it must be filled first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    {
        return false;
    }
    Display* display = info.info.x11.display;
    Atom hidden = XInternAtom(display, "_NET_WM_STATE_HIDDEN", False);
    // Replaces the whole state property with the one atom, in 32-bit format.
    XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&hidden), 1);
    XFlush(display);
    // Polls for up to 200 rounds of 5 ms, about one second; pumping events is what lets SDL take
    // in the state change and set its minimised flag.
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        SDL_PumpEvents();
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
        {
            return true;
        }
        SDL_Delay(5);
    }
    return false;
}
} // namespace WindowManagerStandIn
