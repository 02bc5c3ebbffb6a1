#include <testsupport/WindowFaults.h>

#include "ProbeConnection.h"
#include "ProcessWindows.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>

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

void LoseSharedConnection(void* display)
{
    int ends[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    // The far end has said its last, as a server that closed the connection: a read finds the
    // end. It stays open, so that what the child still writes goes somewhere rather than raising
    // SIGPIPE.
    shutdown(ends[1], SHUT_WR);
    const int connection = ConnectionNumber(static_cast<Display*>(display));
    const bool moved = dup2(ends[0], connection) == connection;
    const int error = errno;
    close(ends[0]);
    if (!moved)
    {
        throw std::system_error(error, std::generic_category(), "dup2");
    }
}

void AwaitAnswers(void* display)
{
    XSync(static_cast<Display*>(display), False);
}
} // namespace Test
