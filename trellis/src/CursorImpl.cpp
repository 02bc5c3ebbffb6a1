/*
 * The cursor service. It holds one image per cursor shape and a selection frame, and reacts to
 * pointer moves and left presses at input priority 100. Each move places the image, then
 * TrackHover picks the first shown, interactable widget under the point and puts the frame around
 * it. Update repeats the hover visit at the repeater's pace while the pointer rests over widgets.
 * A running drag suspends hovering until the pointer moves again.
 */
#include "CursorImpl.h"

#include "HeldWidgets.h"
#include "Visitors.h"

#include <artkit/IconInfo.h>
#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/MessageTotem.h>
#include <common/FactoryChecks.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>
#include <trellis/UiKeys.h>
#include <trellis/WindowManager.h>

namespace Ui
{
namespace
{
constexpr Window::InputPriority Priority = 100;
constexpr std::uint16_t ImageZ = 1;
constexpr std::uint16_t SelectionFrameZ = 2;

// The constructor and SetShape cast shapes straight to icon ids; these asserts keep the two
// numberings in step.
static_assert(static_cast<std::uint32_t>(CursorShape::Select) ==
              static_cast<std::uint32_t>(Tools::IconId::SelectionCursor));
static_assert(static_cast<std::uint32_t>(CursorShape::Missing) == static_cast<std::uint32_t>(Tools::IconId::Missing));

SWindowManager& Windows()
{
    return *Vyko::Singleton<SWindowManager>::Instance();
}

const Common::SMessageTotem& Totem()
{
    return *Vyko::Singleton<Common::SMessageTotem>::Instance();
}
} // namespace

CursorImpl::CursorImpl()
{
    auto& factory = *Vyko::Singleton<SUiFactory>::Instance();
    // Both shapes are always built, so the Missing fallback in SetShape can never throw from at().
    for (const auto shape : {CursorShape::Select, CursorShape::Missing})
    {
        auto image = factory.CreateCursorIcon(static_cast<Tools::IconId>(shape));
        image->SetZ(ImageZ);
        m_images.emplace(static_cast<std::uint32_t>(shape), std::move(image));
    }
    // Needs m_images filled first; it also sets m_image, which Update and Hide dereference without
    // a check.
    SetShape(static_cast<std::uint32_t>(CursorShape::Select));

    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    m_selectionFrame = factory.CreateFrame(
        {"SelectionFrame", {32, 32}, Color::Uniform(ReadColorKey(config, Keys::SelectionFrameColor)), SelectionFrameZ});
    // Hidden until TrackHover finds a target; the 32x32 size is replaced by the target's own.
    m_selectionFrame->Hide();

    auto& input = *Vyko::Singleton<Window::SInputCollector>::Instance();
    m_cursorTracer = input.CreateCursorTracer(Priority);
    // The callbacks capture this, which is why the destructor drops the reactors before any member
    // they reach.
    m_cursorTracer->SetCallback(
        [this](Vyko::two_dimensional_coordinate<short> point, const Window::ModeSet&) { return OnCursorMoved(point); });
    m_leftButton = input.CreateButtonReactor(Window::Button::Left, Priority);
    // A press runs hover tracking again and reports the result as whether the press was consumed.
    m_leftButton->SetPressCallback([this](unsigned int, const Window::ModeSet&) { return TrackHover(); });
}

// The reactors go first: their callbacks reach the images and the frame.
CursorImpl::~CursorImpl()
{
    m_leftButton.reset();
    m_cursorTracer.reset();
}

void CursorImpl::SetShape(std::uint32_t iconId)
{
    if (m_image)
    {
        m_image->Hide();
    }
    const auto found = m_images.find(iconId);
    // An unknown icon id falls back to the Missing image rather than leaving the cursor blank.
    m_image = found != m_images.end() ? found->second : m_images.at(static_cast<std::uint32_t>(CursorShape::Missing));
    m_image->Show();
}

void CursorImpl::Update()
{
    m_image->Show();
    // Nothing repeats without a hover point (none over widgets, or a drag running) or until the
    // repeater fires for the current state.
    if (!m_hoverPoint || !m_repeater(m_repeatState))
    {
        return;
    }
    // After the first firing the state stays Held, so later visits follow the repeater's held
    // pace.
    m_repeatState = Vyko::RepeatState::Held;
    auto& windows = Windows();
    // Held: a hover steps a scroll bar, whose listeners may remove widgets and open a dialog.
    for (const auto& widget : Held(windows.GetWidgetsAt(*m_hoverPoint)))
    {
        OnWidgetHoveredVisitor hover;
        widget->Accept(hover);
    }
    // A hover listener may have closed the window that was active at the last retarget; tracking
    // again drops or moves the frame.
    if (!windows.HasWindow(m_hoveredWindowId))
    {
        TrackHover();
    }
}

void CursorImpl::Hide()
{
    m_image->Hide();
}

Vyko::two_dimensional_coordinate<float> CursorImpl::GetNormalizedPosition() const
{
    // Maps the position to [-1, 1] from the drawable's centre. Drawable 800x600 at (600, 150)
    // gives halves 400 and 300, so x = (600-400)/400 = 0.5 and y = (150-300)/300 = -0.5.
    const auto drawable = Totem().DrawableSize.Read();
    const int halfWidth = drawable.m_x / 2;
    const int halfHeight = drawable.m_y / 2;
    // A minimised window has no size to divide by.
    if (halfWidth == 0 || halfHeight == 0)
    {
        return {0.0f, 0.0f};
    }
    const auto hx = static_cast<float>(halfWidth);
    const auto hy = static_cast<float>(halfHeight);
    return {(static_cast<float>(m_position.m_x) - hx) / hx, (static_cast<float>(m_position.m_y) - hy) / hy};
}

Vyko::two_dimensional_coordinate<short> CursorImpl::GetPosition() const
{
    return m_position;
}

bool CursorImpl::OnCursorMoved(Vyko::two_dimensional_coordinate<short> point)
{
    m_image->SetPosition({static_cast<unsigned short>(point.m_x), static_cast<unsigned short>(point.m_y)});
    m_image->Show();
    m_position = point;
    // While a drag runs, hovering stops and the move is consumed; m_hoverPoint keeps its last
    // value.
    if (Totem().DragActive.Read())
    {
        m_repeatState = Vyko::RepeatState::Idle;
        m_hoveredWidgetId = None;
        m_selectionFrame->Hide();
        return true;
    }
    m_hoverPoint = point;
    return TrackHover();
}

bool CursorImpl::TrackHover()
{
    if (!m_hoverPoint)
    {
        StopHover();
        return false;
    }
    auto& windows = Windows();
    const auto widgets = windows.GetWidgetsAt(*m_hoverPoint);
    // Pressed restarts the repeater's first delay for the new point.
    m_repeatState = Vyko::RepeatState::Pressed;
    IWidget* target = nullptr;
    for (IWidget* widget : widgets)
    {
        // Hidden widgets and those reporting state 2 are skipped; the first one yielding an
        // interactable widget wins.
        if (!widget->IsShown() || widget->GetState() == 2)
        {
            continue;
        }
        GetInteractableWidgetVisitor interactable;
        widget->Accept(interactable);
        if (interactable.m_result)
        {
            target = interactable.m_result;
            break;
        }
    }
    if (!target)
    {
        StopHover();
        m_hoverPoint.reset();
        // No target clears the hover point, yet the event still counts as consumed whenever any
        // widget lies under it.
        return !widgets.empty();
    }
    // Moving within the button it marks leaves the frame as it is.
    if (target->GetId() != m_hoveredWidgetId)
    {
        m_hoveredWidgetId = target->GetId();
        IWidget* active = windows.GetActiveWindow();
        // Recorded so that Update can notice when this window goes away.
        m_hoveredWindowId = active ? active->GetId() : None;
        GetRectangularVisitor rectangle;
        target->Accept(rectangle);
        // A target without a rectangle leaves the frame hidden, because StopHover or an earlier
        // target's frame state is kept as it is.
        if (rectangle.m_result)
        {
            m_selectionFrame->SetSize(rectangle.m_result->GetSize());
            m_selectionFrame->SetPosition(rectangle.m_result->GetPosition());
            m_selectionFrame->Show();
        }
    }
    return true;
}

void CursorImpl::StopHover()
{
    m_repeatState = Vyko::RepeatState::Idle;
    m_hoveredWidgetId = None;
    m_selectionFrame->Hide();
}

SCursor* ManufactureCursor()
{
    // The UI factory the cursor draws with comes before it in every start-up; the check is of the
    // asset tools that factory reaches.
    Common::RequireService<Tools::Content::STools>("Cursor requires Artkit!");
    Common::RequireService<Vulkan::SPrism>("Cursor requires Prism!");
    Common::RequireService<Window::SInputCollector>("Cursor requires Input Collector!");
    return new CursorImpl();
}
} // namespace Ui
