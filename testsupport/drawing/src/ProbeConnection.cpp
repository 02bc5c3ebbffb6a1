#include "ProbeConnection.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Test
{
namespace
{
// Xlib's handler takes no user data, so the one open probe is kept here.
struct OpenProbe
{
    Display* display = nullptr;
    XErrorHandler before = nullptr;
    // While Demand waits: its first request, and the first of its requests the server refused.
    std::optional<unsigned long> demandedFrom;
    std::optional<XErrorEvent> refused;
};
OpenProbe open;

int KeepProbeErrors(Display* display, XErrorEvent* error)
{
    if (display != open.display)
    {
        return open.before != nullptr ? open.before(display, error) : 0;
    }
    if (open.demandedFrom && error->serial >= *open.demandedFrom && !open.refused)
    {
        open.refused = *error;
    }
    return 0;
}
} // namespace

ProbeConnection::ProbeConnection()
{
    if (open.display != nullptr)
    {
        throw std::logic_error("A probe connection to the X server was opened while another one is open; the process "
                               "has one error handler, and only one probe can hold it.");
    }
    m_display = XOpenDisplay(nullptr);
    if (m_display != nullptr)
    {
        open.display = m_display;
        open.before = XSetErrorHandler(&KeepProbeErrors);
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
    XSetErrorHandler(open.before);
    open = {};
}

void ProbeConnection::Demand(const std::string& what, const std::function<void(Display*)>& act) const
{
    // Requests made before, whose errors may still be on their way, are not the demand's.
    open.demandedFrom = NextRequest(m_display);
    act(m_display);
    XSync(m_display, False);
    const auto refused = std::exchange(open.refused, std::nullopt);
    open.demandedFrom.reset();
    if (refused)
    {
        char text[256] = {};
        XGetErrorText(m_display, refused->error_code, text, sizeof text);
        throw std::runtime_error("The X server refused to " + what + ": " + text + ".");
    }
}
} // namespace Test
