#include "Termination.h"

#include <csignal>

#include <signal.h>

namespace Core
{
namespace
{
volatile std::sig_atomic_t requested = 0;

extern "C" void OnTerminationRequest(int)
{
    requested = 1;
}

void Catch(int signal)
{
    struct sigaction current = {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
    {
        return;
    }
    struct sigaction action = {};
    action.sa_handler = &OnTerminationRequest;
    sigemptyset(&action.sa_mask);
    // Interrupted waits (for the shader compilers, for the window system) go on; the request is
    // looked at by the frame loop.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}
} // namespace

void CatchTerminationRequests()
{
    Catch(SIGTERM);
    Catch(SIGINT);
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGTERM);
    sigaddset(&both, SIGINT);
    sigprocmask(SIG_UNBLOCK, &both, nullptr);
}

bool TerminationRequested()
{
    return requested != 0;
}
} // namespace Core
