#include "ProbeConnection.h"

#include <cassert>

namespace Test
{
namespace
{
// Xlib's handler takes no user data; one probe is open at a time.
Display* probe = nullptr;
XErrorHandler beforeProbe = nullptr;

int DropProbeErrors(Display* display, XErrorEvent* error)
{
    if (display == probe)
    {
        return 0;
    }
    return beforeProbe != nullptr ? beforeProbe(display, error) : 0;
}
} // namespace

ProbeConnection::ProbeConnection()
{
    assert(probe == nullptr);
    m_display = XOpenDisplay(nullptr);
    if (m_display != nullptr)
    {
        probe = m_display;
        beforeProbe = XSetErrorHandler(&DropProbeErrors);
    }
}

ProbeConnection::~ProbeConnection()
{
    if (m_display == nullptr)
    {
        return;
    }
    // Closing waits for the server's answers, so the errors of this connection's last requests
    // still meet the handler that drops them.
    XCloseDisplay(m_display);
    XSetErrorHandler(beforeProbe);
    probe = nullptr;
    beforeProbe = nullptr;
}
} // namespace Test
