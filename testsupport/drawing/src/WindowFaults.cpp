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

void LoseSharedConnection(void* display, FirstOnLostConnection first)
{
    int ends[2] = {-1, -1};
    // Non-blocking, as the connection it stands in for: Xlib also reads when nothing has come,
    // and a read of a blocking socket whose far end stays open would wait for ever.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
    {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    Display* const shared = static_cast<Display*>(display);
    const int connection = ConnectionNumber(shared);
    const bool moved = dup2(ends[0], connection) == connection;
    const int error = errno;
    close(ends[0]);
    if (!moved)
    {
        close(ends[1]);
        throw std::system_error(error, std::generic_category(), "dup2");
    }
    if (first == FirstOnLostConnection::Write)
    {
        // The far end takes nothing more while it stays open: the write fails, and no wait can
        // have found the connection hung up first.
        shutdown(ends[1], SHUT_RD);
        XNoOp(shared);
        XFlush(shared);
    }
    // As the server leaves it: every wait from now on finds the connection hung up.
    close(ends[1]);
}

void AwaitAnswers(void* display)
{
    XSync(static_cast<Display*>(display), False);
}
} // namespace Test
