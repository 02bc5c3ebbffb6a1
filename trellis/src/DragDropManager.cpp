/*
 * Begins, feeds and ends left-button drags. TryBegin, called on a press, tries a window move and
 * then a scroll-handle drag, each as a session object. Hold and release callbacks pass the
 * cursor's last position to the current session until it refuses, the window is no longer
 * registered, or the button is released; then Reset returns to the refusing NullSession and
 * publishes that no drag runs.
 */
#include "DragDropManager.h"

#include "Reach.h"
#include "Visitors.h"

#include <bedrock/MessageTotem.h>
#include <portal/InputCollector.h>
#include <toolbelt/Singleton.h>
#include <trellis/FramedPanel.h>
#include <trellis/WidgetVisitor.h>

namespace Ui
{
namespace
{
constexpr Window::InputPriority Priority = 100;

void PublishDragActive(bool active)
{
    Vyko::Singleton<Common::SMessageTotem>::Instance()->DragActive.Write(active);
}

// Searches the whole window tree for a scroll bar and its handle at the point; both are needed.
boost::intrusive_ptr<IDragDropSession> MakeScrollHandleDrag(IWidget& window, Pixels point)
{
    FindScrollBarAndHandleVisitor find(point);
    VisitTree(window, find);
    if (!find.m_scrollBar || !find.m_handle)
    {
        return nullptr;
    }
    return new MoveScrollBarHandleSession(find.m_handle, find.m_scrollBar);
}
} // namespace

boost::intrusive_ptr<IDragDropSession> MakeWindowDrag(IWidget& window, Pixels point)
{
    ITitleBar* const bar = TitleBarOf(window);
    // A window that is itself a title bar is dragged from any point, so no collision test applies.
    if (bar == &window)
    {
        return new MoveWindowSession(&window, bar);
    }
    if (!bar || !bar->GetFrame())
    {
        return nullptr;
    }
    GetCollisionVisitor collision(point);
    // Only a press on the title bar's frame moves the window.
    bar->GetFrame()->Accept(collision);
    if (!collision.m_result)
    {
        return nullptr;
    }
    return new MoveWindowSession(&window, bar);
}

DragDropManager::DragDropManager(IsRegistered isRegistered) : m_isRegistered(std::move(isRegistered))
{
    auto& input = *Vyko::Singleton<Window::SInputCollector>::Instance();
    m_cursorTracer = input.CreateCursorTracer(Priority);
    m_leftButton = input.CreateButtonReactor(Window::Button::Left, Priority);
    // m_session is never null: it always falls back to a NullSession.
    m_session = new NullSession();
    // No press callback: drags begin only through TryBegin.
    m_leftButton->SetHoldCallback([this](unsigned int, const Window::ModeSet&) { return OnHold(); });
    m_leftButton->SetReleaseCallback([this](unsigned int, const Window::ModeSet&) { return OnRelease(); });
}

bool DragDropManager::TryBegin(Pixels point, IWidget& window)
{
    bool started = StartDrag(MakeWindowDrag(window, point), DragKind::MoveWindow, point);
    if (!started)
    {
        started = StartDrag(MakeScrollHandleDrag(window, point), DragKind::MoveScrollHandle, point);
    }
    if (started)
    {
        m_window = &window;
    }
    // Published on failure too, so a failed attempt clears the totem's flag.
    PublishDragActive(started);
    return started;
}

DragKind DragDropManager::GetState() const
{
    return m_state;
}

bool DragDropManager::StartDrag(boost::intrusive_ptr<IDragDropSession> candidate, DragKind kind, Pixels point)
{
    if (!candidate)
    {
        m_state = DragKind::Idle;
        m_session = new NullSession();
        return false;
    }
    m_state = kind;
    m_session = std::move(candidate);
    // A session that refuses at Begin is dropped through Reset, which also clears the window and
    // the totem flag.
    if (m_session->Begin(point))
    {
        return true;
    }
    Reset();
    return false;
}

void DragDropManager::Reset()
{
    m_session = new NullSession();
    m_state = DragKind::Idle;
    m_window.reset();
    PublishDragActive(false);
}

bool DragDropManager::OnHold()
{
    // When idle, the NullSession refuses the move, so every hold tick resets and reports the input
    // as not consumed.
    if (!WindowLeft() && m_session->Move(LastPosition()))
    {
        return true;
    }
    Reset();
    return false;
}

bool DragDropManager::OnRelease()
{
    // Held here: Reset drops the manager's own reference while End may still use the session.
    const boost::intrusive_ptr<IDragDropSession> session = m_session;
    // A window that has left makes the release end the drag unconsumed, and End is then not
    // called.
    const bool consumed = !WindowLeft() && session->End(LastPosition());
    Reset();
    return consumed;
}

Pixels DragDropManager::LastPosition() const
{
    const auto position = m_cursorTracer->GetLastPosition();
    // The tracer's short coordinates are cast to unsigned short, and the sessions read the
    // difference back as signed.
    return {static_cast<unsigned short>(position.m_x), static_cast<unsigned short>(position.m_y)};
}

bool DragDropManager::WindowLeft() const
{
    // False when no drag window is set, so only a started drag can end this way.
    return m_window && !m_isRegistered(m_window->GetId());
}
} // namespace Ui
