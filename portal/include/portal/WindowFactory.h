#pragma once
// Starts SDL's video subsystem for the life of the process and makes the application window from
// the configuration ("Window/Resolution", "Window/FullScreen"). Made and owned by the host before
// the input collector; destroying it stops SDL, so every window must be gone by then.
// Main thread only.
#include <common/Export.h>
#include <portal/Window.h>

#include <boost/intrusive_ptr.hpp>

namespace Window
{
class VYKO_API SWindowFactory
{
public:
    virtual ~SWindowFactory() = default;

    // The caller holds the only reference. Throws Common::ApplicationErrorException when the
    // stored resolution is not a coordinate or SDL makes no window.
    virtual boost::intrusive_ptr<IWindow> CreateWindow() = 0;
};

// The caller owns the result and registers it. Throws "Multiple instances of SWindowFactory" at a
// second call and "Failed to initialize SDL: " + SDL's reason + "." when video does not start.
VYKO_API SWindowFactory* ManufactureWindowFactory();
} // namespace Window
