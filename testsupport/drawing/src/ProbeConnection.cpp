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
OpenProbe theProbe;

int KeepProbeErrors(Display* display, XErrorEvent* error)
{
    if (display != theProbe.display)
    {
        return theProbe.before != nullptr ? theProbe.before(display, error) : 0;
    }
    if (theProbe.demandedFrom && error->serial >= *theProbe.demandedFrom && !theProbe.refused)
    {
        theProbe.refused = *error;
    }
    return 0;
}
} // namespace

ProbeConnection::ProbeConnection()
{
    if (theProbe.display != nullptr)
    {
        throw std::logic_error("A probe connection to the X server was opened while another one is open; the process "
                               "has one error handler, and only one probe can hold it.");
    }
    m_display = XOpenDisplay(nullptr);
    if (m_display != nullptr)
    {
        theProbe.display = m_display;
        theProbe.before = XSetErrorHandler(&KeepProbeErrors);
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
    XSetErrorHandler(theProbe.before);
    theProbe = {};
}

void ProbeConnection::Demand(const std::string& what, const std::function<void(Display*)>& act) const
{
    // Requests made before, whose errors may still be on their way, are not the demand's.
    theProbe.demandedFrom = NextRequest(m_display);
    act(m_display);
    XSync(m_display, False);
    const auto refused = std::exchange(theProbe.refused, std::nullopt);
    theProbe.demandedFrom.reset();
    if (refused)
    {
        char text[256] = {};
        XGetErrorText(m_display, refused->error_code, text, sizeof text);
        throw std::runtime_error("The X server refused to " + what + ": " + text + ".");
    }
}
} // namespace Test
