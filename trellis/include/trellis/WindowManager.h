#pragma once
// The top-level widgets on screen: their order, focus and modal loops. Made once by the host,
// which owns it, hands it the frame function and updates it every frame. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>
#include <trellis/Pixels.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace Ui
{
// Higher layers lie in front of lower ones: the menu bar uses 2, everything else 0.
using WindowLayer = std::uint8_t;

// An object that owns a window. The window manager keeps it alive while its window is registered.
class VYKO_API IWidgetProvider : public Vyko::Intrudable
{
public:
    virtual const boost::intrusive_ptr<IWidget>& GetWidget() = 0;
};

class VYKO_API SWindowManager
{
public:
    virtual ~SWindowManager() = default;

    // Shows the window in front of every other, centred and focused, and runs the frame function
    // until it is closed, another window becomes active or the function returns false. A window
    // without both a Confirm and a Cancel button is only shown, non-modally, with a warning.
    virtual void ShowModal(const boost::intrusive_ptr<IWidgetProvider>& provider, WindowLayer layer) = 0;
    virtual void ShowModal(const boost::intrusive_ptr<IWidget>& window, WindowLayer layer) = 0;
    // Adds a non-modal window in the given layer; a window with the same id is replaced. The
    // caller shows the window itself.
    virtual void Show(const boost::intrusive_ptr<IWidgetProvider>& provider, WindowLayer layer) = 0;
    virtual void Show(const boost::intrusive_ptr<IWidget>& window, WindowLayer layer) = 0;
    // Closes the window and keeps it, with its provider, until ReleaseClosed; an unknown id is
    // ignored.
    virtual void Close(std::uint64_t windowId) = 0;
    virtual boost::intrusive_ptr<IWidget> FindWindow(std::uint64_t windowId) const = 0;
    virtual bool HasWindow(std::uint64_t windowId) const = 0;
    // Raises and focuses the window under the point (a shown modal window whatever the point);
    // null and no focus when there is none.
    virtual IWidget* FocusWindowAt(SignedPixels point) = 0;
    // Every shown widget under the point in the frontmost window that has one, outermost first.
    virtual std::vector<IWidget*> GetWidgetsAt(SignedPixels point) const = 0;
    // The frontmost shown modal window, else the frontmost shown window; null when none is shown.
    virtual IWidget* GetActiveWindow() const = 0;
    // Once per frame: shows every shown window again, back to front, and moves the focus frame.
    virtual void Update() = 0;
    virtual void HideAll() = 0;
    // Drops the windows closed since the last call; never from inside a widget's callback.
    virtual void ReleaseClosed() = 0;
    // Keeps a copy; a modal window runs it again and again while it stays the active window.
    virtual void SetFrameFunction(const std::function<bool()>& frameFunction) = 0;
    // Front to back in the order windows were added or raised.
    virtual std::vector<boost::intrusive_ptr<IWidget>> GetWindows() const = 0;
};

// One call per process, counted before the checks: a second call is refused, and so is a call
// while the input collector, the configuration, the message log or the message totem (checked in
// that order) is missing; each with an application error.
VYKO_API SWindowManager* ManufactureWindowManager();
} // namespace Ui
