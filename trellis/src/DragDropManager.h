#pragma once
// Window moves and scroll-handle drags while the left button is held. The window manager owns
// the one manager and asks it to begin a drag on the window it pressed; the manager's own
// left-button reactor feeds the drag and ends it. Whether a drag runs is published as the
// totem's DragActive. Main thread only.
#include "DragDropSession.h"

#include <portal/ButtonReactor.h>
#include <portal/CursorTracer.h>
#include <trellis/Widget.h>

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>

namespace Ui
{
class DragDropManager final : public Vyko::Intrudable
{
public:
    // Whether a window is still on screen; a drag on one that is not ends at the next hold tick.
    using IsRegistered = std::function<bool(std::uint64_t windowId)>;

    explicit DragDropManager(IsRegistered isRegistered);

    // Only while idle: a window move by its title bar, else a scroll-handle drag, at the point.
    bool TryBegin(Pixels point, IWidget& window);
    DragKind GetState() const;

private:
    bool StartDrag(boost::intrusive_ptr<IDragDropSession> candidate, DragKind kind, Pixels point);
    void Reset();
    bool OnHold();
    bool OnRelease();
    Pixels LastPosition() const;
    bool WindowLeft() const;

    IsRegistered m_isRegistered;
    boost::intrusive_ptr<Window::ICursorTracer> m_cursorTracer;
    boost::intrusive_ptr<Window::IButtonReactor> m_leftButton;
    boost::intrusive_ptr<IDragDropSession> m_session;
    DragKind m_state = DragKind::Idle;
    // The window the drag started on.
    boost::intrusive_ptr<IWidget> m_window;
};

// The drag that moves the window: a window that is a title bar moves from any point, any other
// by its first title bar's frame.
boost::intrusive_ptr<IDragDropSession> MakeWindowDrag(IWidget& window, Pixels point);
} // namespace Ui
