/*
 * The drag sessions. MoveWindowSession adds the cursor's signed travel to an unclamped wanted
 * place and sets the window's position to that place kept within reach. MoveScrollBarHandleSession
 * presses the handle and steps the bar by the travel along its orientation. NullSession refuses
 * every call.
 */
#include "DragDropSession.h"

#include "Reach.h"
#include "Visitors.h"

#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>

namespace Ui
{
bool NullSession::Begin(Pixels)
{
    return false;
}

bool NullSession::Move(Pixels)
{
    return false;
}

bool NullSession::End(Pixels)
{
    return false;
}

MoveWindowSession::MoveWindowSession(boost::intrusive_ptr<IWidget> window, boost::intrusive_ptr<ITitleBar> titleBar)
    : m_window(std::move(window)), m_titleBar(std::move(titleBar))
{
}

bool MoveWindowSession::Begin(Pixels point)
{
    GetRectangularVisitor rectangle;
    m_window->Accept(rectangle);
    // Points into m_window's own rectangle, so it stays valid while the session holds the window.
    m_rectangle = rectangle.m_result;
    if (!m_rectangle)
    {
        return false;
    }
    // The wanted place starts at the window's current corner, and each move adds the travel to it.
    m_wanted = PlaceOf(m_rectangle->GetPosition());
    m_last = point;
    return true;
}

bool MoveWindowSession::Move(Pixels point)
{
    // The cursor's travel, read signed: while the button is held the window layer reports
    // positions beyond the window's edges.
    m_wanted.m_x += static_cast<short>(point.m_x - m_last.m_x);
    m_wanted.m_y += static_cast<short>(point.m_y - m_last.m_y);
    m_last = point;
    // Where the cursor would take the window, kept so that part of its title bar stays on screen;
    // the window follows the cursor again once it comes back.
    const auto drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    const Place kept = KeptWithinReach(m_wanted, *m_rectangle, HandleOf(*m_window), drawable);
    m_rectangle->SetPosition({static_cast<unsigned short>(kept.m_x), static_cast<unsigned short>(kept.m_y)});
    return true;
}

bool MoveWindowSession::End(Pixels point)
{
    // The release point is applied like one last hold tick.
    return Move(point);
}

MoveScrollBarHandleSession::MoveScrollBarHandleSession(boost::intrusive_ptr<IButton> handle,
                                                       boost::intrusive_ptr<IScrollBar> scrollBar)
    : m_handle(std::move(handle)), m_scrollBar(std::move(scrollBar))
{
}

bool MoveScrollBarHandleSession::Begin(Pixels point)
{
    // Pressed for the whole drag; End releases it.
    m_handle->Press();
    m_last = point;
    return true;
}

bool MoveScrollBarHandleSession::Move(Pixels point)
{
    const auto dx = static_cast<std::int16_t>(point.m_x - m_last.m_x);
    const auto dy = static_cast<std::int16_t>(point.m_y - m_last.m_y);
    m_last = point;
    int distance = 0;
    switch (m_scrollBar->GetOrientation())
    {
    case ScrollBarOrientation::Horizontal: distance = dx; break;
    case ScrollBarOrientation::Vertical: distance = dy; break;
    // A bar of any other orientation is left unscrolled, but the drag goes on.
    default: return true;
    }
    if (distance > 0)
    {
        m_scrollBar->Increment(static_cast<std::uint32_t>(distance));
    }
    else if (distance < 0)
    {
        // For example, a vertical travel of -7 gives Decrement(7).
        m_scrollBar->Decrement(static_cast<std::uint32_t>(-distance));
    }
    return true;
}

bool MoveScrollBarHandleSession::End(Pixels point)
{
    // The handle is released and the drag is accepted whatever Move returns.
    Move(point);
    m_handle->Release();
    return true;
}
} // namespace Ui
