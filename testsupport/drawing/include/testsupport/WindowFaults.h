#pragma once
// Faults that another program can bring on a process's window, through a connection of its own to
// the X server of the test run: the window destroyed (the process's next request on it fails with
// BadWindow), or the process's connection closed by the server (as `xdotool windowkill` does);
// and that closed connection as a forked child alone meets it. Linked through
// hewmark_screen_testsupport, which keeps Xlib's names out of the test's own code.
#include <sys/types.h>

namespace Test
{
// Each acts on the process's first viewable top-level window; false when it shows none (yet).
// Throws std::runtime_error with the server's error when the server refuses the request.
bool DestroyWindowOf(pid_t process);
bool KillConnectionOf(pid_t process);

// How a process first meets its connection to the X server closed by the server. A wait for the
// server finds the connection closed both ways, hung up. A write that a wait before the close
// could not foresee (a request sent in the moment the server closes the connection) fails first,
// with EPIPE, and with SIGPIPE unless the process ignores it.
enum class FirstOnLostConnection
{
    Wait,
    Write,
};

// For a forked child, which shares its parent's connection to the X server (the X11 display a
// window's native handle gives): the child's end of it acts from now on as a connection the
// server has closed, while the parent's goes on. With Write, a request is flushed at once, before
// anything is read; with Wait, the child's next wait for the server (AwaitAnswers) meets the lost
// connection. Throws std::system_error when the descriptors cannot be made.
void LoseSharedConnection(void* display, FirstOnLostConnection first);

// Returns once the X server has answered every request made so far on the connection (the X11
// display a window's native handle gives): by then the error of each has reached the connection's
// error handler, however busy the server is.
void AwaitAnswers(void* display);
} // namespace Test
