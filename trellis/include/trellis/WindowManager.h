#pragma once
// The top-level widgets on screen: their order, focus and modal loops. Made once by the host,
// which owns it, hands it the frame function and updates it every frame. Main thread only.
#include <common/Export.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>

namespace Ui
{
class VYKO_API SWindowManager
{
public:
    virtual ~SWindowManager() = default;

    // Adds a non-modal window in the given layer; a window with the same id is replaced. The
    // caller shows the window itself.
    virtual void Show(const boost::intrusive_ptr<IWidget>& window, std::uint8_t layer) = 0;
    virtual bool HasWindow(std::uint64_t windowId) const = 0;
    virtual void Update() = 0;
    // Drops the windows closed since the last call.
    virtual void ReleaseClosed() = 0;
    // Keeps a copy; a modal window runs it again and again while it stays the active window.
    virtual void SetFrameFunction(const std::function<bool()>& frameFunction) = 0;
};

// One call per process; refuses a second call and missing services with an application error.
VYKO_API SWindowManager* ManufactureWindowManager();
} // namespace Ui
