#pragma once
// The top-level windows a process shows on an X server, found by the process id the window
// manager protocol asks every window to carry (_NET_WM_PID; SDL sets it).
#include <X11/Xlib.h>

#include <sys/types.h>

#include <vector>

namespace Test
{
// In the server's stacking order, bottom first.
std::vector<::Window> ViewableWindowsOf(Display* display, pid_t process);
} // namespace Test
