#pragma once
// A test's own connection to the X server of the test run, for looking at and acting on another
// window. Every test of the run shares that server, and their windows come and go while this one
// looks through the top-level windows: a request on one that has just gone fails with BadWindow.
// Xlib's default handler would end the test process on that error (leaving a program it watches
// running, and the test's output open, until ctest's timeout); a window handler of the process's
// own would take it for a failure of its own window. So errors on this connection are dropped
// while it is open, and those on any other connection go to the handler that was there before.
#include <X11/Xlib.h>

namespace Test
{
class ProbeConnection
{
public:
    ProbeConnection();
    ~ProbeConnection();
    ProbeConnection(const ProbeConnection&) = delete;
    ProbeConnection& operator=(const ProbeConnection&) = delete;

    // Null when the server cannot be reached.
    Display* Get() const { return m_display; }

private:
    Display* m_display = nullptr;
};
} // namespace Test
