#include "XErrorHandlers.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <utility>

namespace Platform
{
namespace
{
XFailureReport reported;
bool caught = false;
XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousIoErrorHandler = nullptr;

// Nothing may unwind through Xlib's frames: the report is the caller's, and what it cannot do is
// lost with it.
void Report(const std::string& text, bool connectionLost) noexcept
{
    try
    {
        reported(text, connectionLost);
    }
    catch (...)
    {
    }
}

// Xlib's own texts for the error and the request; the request's number where Xlib has no name
// (an extension's request).
std::string Describe(Display* display, const XErrorEvent& error)
{
    char description[256] = {};
    XGetErrorText(display, error.error_code, description, sizeof description);
    const std::string code = std::to_string(error.request_code);
    char request[128] = {};
    XGetErrorDatabaseText(display, "XRequest", code.c_str(), code.c_str(), request, sizeof request);
    char resource[32] = {};
    std::snprintf(resource, sizeof resource, "0x%lx", error.resourceid);
    return std::string("Window system error: ") + description + ", request " + request + ", resource " + resource + ".";
}

int OnError(Display* display, XErrorEvent* error)
{
    Report(Describe(display, *error), false);
    return 0;
}

// A window another program destroys is first unmapped, which SDL takes for the window hidden and
// minimised; from then on nothing is drawn into it, and whether any later request meets the
// window depended on what else SDL happened to do (whether the window had the keyboard's focus).
// Asked at once, the server answers that the window is gone, and that error reaches the report.
int OnWindowEvent(void*, SDL_Event* event)
{
    if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_HIDDEN)
    {
        return 0;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GetWindowFromID(event->window.windowID);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
    }
    return 0;
}

int OnIoError(Display* display)
{
    Report("Lost the connection to the window system (X server " + std::string(DisplayString(display)) + ").", true);
    // Xlib ends the process when this returns.
    return 0;
}
} // namespace

void CatchXErrors(XFailureReport report)
{
    reported = std::move(report);
    if (!caught)
    {
        previousErrorHandler = XSetErrorHandler(&OnError);
        previousIoErrorHandler = XSetIOErrorHandler(&OnIoError);
        SDL_AddEventWatch(&OnWindowEvent, nullptr);
        caught = true;
    }
}

void ReleaseXErrors(void* display)
{
    if (!caught)
    {
        return;
    }
    if (display != nullptr)
    {
        XSync(static_cast<Display*>(display), False);
    }
    SDL_DelEventWatch(&OnWindowEvent, nullptr);
    XSetErrorHandler(previousErrorHandler);
    XSetIOErrorHandler(previousIoErrorHandler);
    caught = false;
    reported = nullptr;
}
} // namespace Platform
