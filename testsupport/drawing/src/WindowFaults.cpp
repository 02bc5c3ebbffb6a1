#include <testsupport/WindowFaults.h>

#include "ProbeConnection.h"
#include "ProcessWindows.h"

#include <X11/Xlib.h>

#include <functional>
#include <sstream>
#include <string>

namespace Test
{
namespace
{
bool OnFirstWindowOf(pid_t process, const std::string& fault, const std::function<void(Display*, ::Window)>& bring)
{
    const ProbeConnection connection;
    if (connection.Get() == nullptr)
    {
        return false;
    }
    const auto windows = ViewableWindowsOf(connection.Get(), process);
    if (windows.empty())
    {
        return false;
    }
    std::ostringstream what;
    what << fault << " 0x" << std::hex << windows.front() << std::dec << " of process " << process;
    connection.Demand(what.str(), [&](Display* display) { bring(display, windows.front()); });
    return true;
}
} // namespace

bool DestroyWindowOf(pid_t process)
{
    return OnFirstWindowOf(process, "destroy the window",
                           [](Display* display, ::Window window) { XDestroyWindow(display, window); });
}

bool KillConnectionOf(pid_t process)
{
    return OnFirstWindowOf(process, "close the connection of the window",
                           [](Display* display, ::Window window) { XKillClient(display, window); });
}

void AwaitAnswers(void* display)
{
    XSync(static_cast<Display*>(display), False);
}
} // namespace Test
