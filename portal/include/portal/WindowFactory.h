#pragma once
// Starts SDL's video subsystem for the life of the process, makes the application window from
// the configuration ("Window/Resolution", "Window/FullScreen") and hands on the window system's
// failures. Made and owned by the host before the input collector; destroying it stops SDL, so
// every window must be gone by then. Main thread only.
#include <common/Export.h>
#include <portal/Window.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>

namespace Window
{
// The window system failing the program: an error one of its requests met (another program
// destroyed the window), or its connection lost, after which no window operation works any more.
struct WindowSystemFailure
{
    // For the log: what failed, in the window system's words.
    std::string text;
    bool connectionLost = false;
};

// Runs on the main thread from inside the window system's library, where no window operation may
// be called. After a lost connection the window system ends the process once the handler returns,
// so a handler that has work to save does it first and ends the process itself.
using WindowSystemFailureHandler = std::function<void(const WindowSystemFailure&)>;

class VYKO_API SWindowFactory
{
public:
    virtual ~SWindowFactory() = default;

    // The caller holds the only reference. Throws Common::ApplicationErrorException when the
    // stored resolution is not a coordinate or SDL makes no window.
    virtual boost::intrusive_ptr<IWindow> CreateWindow() = 0;
    // Replaces the handler; without one a failure is logged as an error.
    virtual void SetFailureHandler(WindowSystemFailureHandler handler) = 0;
};

// The caller owns the result and registers it. Throws "Multiple instances of SWindowFactory" at a
// second call and "Failed to initialize SDL: " + SDL's reason + "." when video does not start.
VYKO_API SWindowFactory* ManufactureWindowFactory();
} // namespace Window
