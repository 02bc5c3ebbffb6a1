#include <testsupport/WindowFaults.h>

#include "ProbeConnection.h"
#include "ProcessWindows.h"

#include <X11/Xlib.h>

#include <functional>

namespace Test
{
namespace
{
bool OnFirstWindowOf(pid_t process, const std::function<void(Display*, ::Window)>& fault)
{
    const ProbeConnection connection;
    if (connection.Get() == nullptr)
    {
        return false;
    }
    const auto windows = ViewableWindowsOf(connection.Get(), process);
    if (!windows.empty())
    {
        fault(connection.Get(), windows.front());
        XSync(connection.Get(), False);
    }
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
