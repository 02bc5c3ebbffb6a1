#pragma once
// The drag objects: what a left-button drag does while the button is held. Each holds counted
// references to the widgets it moves, so a window closed and released during the drag stays
// valid until the drag object is dropped.
#include "Reach.h"

#include <trellis/Button.h>
#include <trellis/Pixels.h>
#include <trellis/Rectangular.h>
#include <trellis/ScrollBar.h>
#include <trellis/TitleBar.h>
#include <trellis/Widget.h>

#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Ui
{
enum class DragKind : std::uint32_t
{
    MoveWindow = 0,
    MoveScrollHandle = 1,
    Idle = 2,
};

class IDragDropSession : public Vyko::Intrudable
{
public:
    // At the press position; false refuses the drag.
    virtual bool Begin(Pixels point) = 0;
    // The cursor while the button is held; false ends the drag.
    virtual bool Move(Pixels point) = 0;
    // The button was released there.
    virtual bool End(Pixels point) = 0;
};

// The idle manager's drag object: refuses everything.
class NullSession final : public IDragDropSession
{
public:
    bool Begin(Pixels point) override;
    bool Move(Pixels point) override;
    bool End(Pixels point) override;
};

// Moves a window, and so every part of it, by the cursor's travel.
class MoveWindowSession final : public IDragDropSession
{
public:
    MoveWindowSession(boost::intrusive_ptr<IWidget> window, boost::intrusive_ptr<ITitleBar> titleBar);

    bool Begin(Pixels point) override;
    bool Move(Pixels point) override;
    bool End(Pixels point) override;

private:
    boost::intrusive_ptr<IWidget> m_window;
    boost::intrusive_ptr<ITitleBar> m_titleBar;
    // The window's own, alive as long as m_window.
    IRectangular* m_rectangle = nullptr;
    Pixels m_last;
    // Where the cursor's travel alone would have put the window.
    Place m_wanted;
};

// Scrolls a bar by the cursor's travel along it while its handle is held pressed.
class MoveScrollBarHandleSession final : public IDragDropSession
{
public:
    MoveScrollBarHandleSession(boost::intrusive_ptr<IButton> handle, boost::intrusive_ptr<IScrollBar> scrollBar);

    bool Begin(Pixels point) override;
    bool Move(Pixels point) override;
    bool End(Pixels point) override;

private:
    boost::intrusive_ptr<IButton> m_handle;
    boost::intrusive_ptr<IScrollBar> m_scrollBar;
    Pixels m_last;
};
} // namespace Ui
