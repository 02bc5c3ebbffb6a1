#include <testsupport/WindowFaults.h>

#include "ProcessWindows.h"

#include <X11/Xlib.h>

#include <functional>

namespace Test
{
namespace
{
bool OnFirstWindowOf(pid_t process, const std::function<void(Display*, ::Window)>& fault)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        return false;
    }
    const auto windows = ViewableWindowsOf(display, process);
    if (!windows.empty())
    {
        fault(display, windows.front());
        XSync(display, False);
    }
    XCloseDisplay(display);
    return !windows.empty();
}
} // namespace

bool DestroyWindowOf(pid_t process)
{
    return OnFirstWindowOf(process, [](Display* display, ::Window window) { XDestroyWindow(display, window); });
}

bool KillConnectionOf(pid_t process)
{
    return OnFirstWindowOf(process, [](Display* display, ::Window window) { XKillClient(display, window); });
}

void AwaitAnswers(void* display)
{
    XSync(static_cast<Display*>(display), False);
}
} // namespace Test
