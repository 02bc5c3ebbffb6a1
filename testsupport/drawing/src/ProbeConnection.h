#pragma once
// A test's own connection to the X server of the test run, for looking at and acting on another
// window. Every test of the run shares that server, and their windows come and go while this one
// looks through the top-level windows: a request on one that has just gone fails with BadWindow.
// Xlib's default handler would end the test process on that error (leaving a program it watches
// running, and the test's output open, until ctest's timeout); a window handler of the process's
// own would take it for a failure of its own window. So errors on this connection are dropped
// while it is open, unless Demand asked for them, and those on any other connection go to the
// handler that was there before.
#include <X11/Xlib.h>

#include <functional>
#include <string>

namespace Test
{
class ProbeConnection
{
public:
    // Throws std::logic_error while another probe is open: Xlib has one error handler for the
    // process, and a second probe would take the first one's for the handler before it.
    ProbeConnection();
    ~ProbeConnection();
    ProbeConnection(const ProbeConnection&) = delete;
    ProbeConnection& operator=(const ProbeConnection&) = delete;

    // Null when the server cannot be reached.
    Display* Get() const { return m_display; }

    // Makes the requests act makes on the open connection and waits for the server's answers;
    // throws std::runtime_error, saying what was asked, if the server refused one of them, so that
    // a fault that did not happen fails the test at once instead of at its timeout.
    void Demand(const std::string& what, const std::function<void(Display*)>& act) const;

private:
    Display* m_display = nullptr;
};
} // namespace Test
