#pragma once
// Xlib's error handlers, which SDL's X11 video leaves at Xlib's defaults: those print a line and
// end the process at the first request that meets a window destroyed by another program, and at
// a lost connection, with nothing saved and no log written. Kept apart from the rest of the window
// layer, like NativeHandle.h: X11's global Window type collides with the namespace Window.
#include <functional>
#include <string>

namespace Platform
{
// text names the failure for the log; connectionLost tells a lost connection, after which Xlib
// ends the process once the report returns, from an error a single request met.
using XFailureReport = std::function<void(const std::string& text, bool connectionLost)>;

// Installs handlers that hand every X error and a lost connection to report, and asks the server
// after a window as SDL hides it, so that a window destroyed from outside is reported even when
// nothing else would touch it again; the handlers found are kept for ReleaseXErrors. Only once SDL's X11 video runs, which installs handlers of its own
// while it starts.
void CatchXErrors(XFailureReport report);
// Puts back the handlers CatchXErrors found; nothing when it has not run. The errors of requests
// already sent on display (the X display connection the windows were made on; may be null) reach
// the report first: those found there later would meet handlers that end the process.
void ReleaseXErrors(void* display);
} // namespace Platform
