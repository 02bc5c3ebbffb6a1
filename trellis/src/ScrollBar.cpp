/*
 * Turns presses on the two end buttons and clicks on the rail into steps of a float scroll
 * position, and moves the handle to match. The constructor derives from the count and the travel
 * the conversions between pixels and positions, the step size and the repeat period, and
 * subscribes callbacks to the parts' events. Each step clamps the float, places the handle along
 * the rail and fires the scrolled event only when the rounded position changes. MakeScrollBar
 * sizes the rail and the travel from the record's cell counts and the configured font cell size,
 * then lays the four parts out in a row.
 */
#include "ScrollBar.h"

#include "Button.h"
#include "FramedPanel.h"
#include "PixelOffset.h"
#include "WidgetId.h"

#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Ui
{
namespace
{
// The longest repeat period, in hovered-pressed events between two steps of a held button.
constexpr std::uint8_t SlowestRepeat = 5;

// Whether a rail click is being handled, by any scroll bar: the steps it makes tell the scrolled
// links, which must not start another one.
bool RailClickRunning = false;

// Truncated toward zero within [low, high]; NaN gives low.
std::int64_t ClampedInteger(double value, std::int64_t low, std::int64_t high)
{
    if (std::isnan(value))
    {
        return low;
    }
    // The clamp runs on the double before the cast, so an infinity lands on a bound and never
    // reaches the conversion: infinity within [1, 5] gives 5.
    return static_cast<std::int64_t>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}
} // namespace

ScrollBar::ScrollBar(Parts parts, ScrollBarOrientation orientation, std::uint32_t count, std::uint16_t travel,
                     std::uint16_t z, std::string name)
    : CompositeWidget(NextWidgetId(), std::move(name), z), m_increment(std::move(parts.increment)),
      m_decrement(std::move(parts.decrement)), m_handle(std::move(parts.handle)), m_rail(std::move(parts.rail)),
      m_orientation(orientation), m_travel(travel), m_count(std::max<std::uint32_t>(count, 1))
{
    // With count 11 and travel 50: 10 steps, 0.2 positions per pixel, 5 pixels per position, step
    // size 1, repeat period 5. With count 101 and the same travel: 2 positions per pixel, step
    // size 2, and a repeat period of 1, as 0.5 is clamped up to 1.
    const float steps = static_cast<float>(m_count - 1);
    // One position leaves nothing to move to, whatever the travel: infinitely many pixels per
    // position, none per pixel.
    m_positionsPerPixel = m_count > 1 ? steps / static_cast<float>(travel) : 0.0f;
    m_pixelsPerPosition = m_count > 1 ? static_cast<float>(travel) / steps : std::numeric_limits<float>::infinity();
    // A press moves at least one position, or more when positions are denser than pixels.
    m_stepSize = std::max(1.0f, m_positionsPerPixel);
    m_highest = static_cast<float>(m_count - 1);
    // Fewer pixels per position give quicker repeats; a single position gives infinity, clamped to
    // 5.
    m_repeatPeriod = static_cast<std::uint8_t>(ClampedInteger(m_pixelsPerPosition, 1, SlowestRepeat));

    // Each callback holds the bar: the scrolled links it tells may let go of it.
    const auto hold = [this](void (ScrollBar::*handler)(int), int direction) {
        // The id the event is fired with is ignored; the direction is fixed when the callback is
        // built.
        return [this, handler, direction](std::uint64_t) {
            const boost::intrusive_ptr<ScrollBar> keepAlive(this);
            (this->*handler)(direction);
        };
    };
    // Each link is kept in a member; the callbacks capture only the raw this, which keepAlive
    // holds for the length of a call.
    m_incrementPressed = m_increment->OnPressed();
    m_incrementPressed->SetCallback(hold(&ScrollBar::Pressed, +1));
    m_incrementHoveredPressed = m_increment->OnHoveredPressed();
    m_incrementHoveredPressed->SetCallback(hold(&ScrollBar::HoveredPressed, +1));
    m_decrementPressed = m_decrement->OnPressed();
    m_decrementPressed->SetCallback(hold(&ScrollBar::Pressed, -1));
    m_decrementHoveredPressed = m_decrement->OnHoveredPressed();
    m_decrementHoveredPressed->SetCallback(hold(&ScrollBar::HoveredPressed, -1));
    m_railClicked = m_rail->CreateLink();
    m_railClicked->SetCallback([this](std::uint64_t) {
        const boost::intrusive_ptr<ScrollBar> keepAlive(this);
        RailClicked();
    });
}

// 2.5 reports 3, -0.4 reports 0, and a NaN current reports 0.
std::uint32_t ScrollBar::GetScrollPosition() const
{
    // Rounded halves away from zero.
    return static_cast<std::uint32_t>(ClampedInteger(std::round(m_current), 0, m_count - 1));
}

std::uint32_t ScrollBar::GetCount() const
{
    return m_count;
}

// Moves toward count - 1. The return is the old position minus the new, so an increment that moves
// returns a negative number.
std::int32_t ScrollBar::Increment(std::uint32_t pixels)
{
    return Step(pixels, +1);
}

std::int32_t ScrollBar::Decrement(std::uint32_t pixels)
{
    return Step(pixels, -1);
}

std::int32_t ScrollBar::Step(std::uint32_t pixels, int direction)
{
    const std::uint32_t old = GetScrollPosition();
    // At the end already nothing moves and no event fires, including when the float lies short of
    // the end but rounds onto it.
    if (old == (direction > 0 ? m_count - 1 : 0))
    {
        return 0;
    }
    // A distance in pixels is also multiplied by the step size.
    const float positions = (pixels == 0 ? 1.0f : static_cast<float>(pixels) * m_positionsPerPixel) * m_stepSize;
    // Example with count 11 and travel 50: Increment(10) from 0 adds 10 × 0.2 × 1 = 2 positions,
    // places the handle and returns 0 - 2 = -2. Increment(0) adds one step size.
    m_current = std::clamp(m_current + static_cast<float>(direction) * positions, m_lowest, m_highest);
    PlaceHandle();
    // Compared after rounding, so a move that stays within one rounded position fires nothing and
    // returns 0.
    const auto change = static_cast<std::int32_t>(static_cast<std::int64_t>(old) - GetScrollPosition());
    if (change != 0)
    {
        m_onScrolled.Fire(GetId());
    }
    return change;
}

void ScrollBar::PlaceHandle()
{
    // The float product is clamped before the cast. A bar of one position multiplies 0 by
    // infinity, and the NaN puts the handle at offset 0. With 5 pixels per position, position 3
    // sits 15 pixels along.
    const auto offset = static_cast<int>(ClampedInteger(
        static_cast<double>(static_cast<float>(GetScrollPosition()) * m_pixelsPerPosition), 0, m_travel + 1));
    const Pixels rail = m_rail->GetPosition();
    if (m_orientation == ScrollBarOrientation::Vertical)
    {
        // Measured from the rail's corner, wrapping modulo 2^16.
        m_handle->SetPosition(Offset(rail, 0, offset));
    }
    else
    {
        m_handle->SetPosition(Offset(rail, offset, 0));
    }
}

void ScrollBar::Pressed(int direction)
{
    // A press steps once at once, then restarts the countdown for the repeats.
    Step(0, direction);
    m_repeatCountdown = m_repeatPeriod;
}

void ScrollBar::HoveredPressed(int direction)
{
    // While the button stays pressed under the cursor, each hovered-pressed event counts down, and
    // every period-th one makes one more step: every fifth with a period of 5.
    --m_repeatCountdown;
    if (m_repeatCountdown == 0)
    {
        Step(0, direction);
        m_repeatCountdown = m_repeatPeriod;
    }
}

int ScrollBar::Along(const SignedPixels& point) const
{
    return m_orientation == ScrollBarOrientation::Vertical ? point.m_y : point.m_x;
}

void ScrollBar::RailClicked()
{
    if (RailClickRunning)
    {
        return;
    }
    // The guard's destructor clears the flag on each way out, including the early return when
    // there is no click.
    RailClickRunning = true;
    struct Done
    {
        ~Done() { RailClickRunning = false; }
    } done;

    // Read with markRead set; when no click is recorded, the bar stays where it is.
    const auto click = m_rail->GetActuation(true);
    if (!click)
    {
        return;
    }
    const Pixels handleAt = m_handle->GetPosition();
    const Pixels handleSize = m_handle->GetSize();
    const int at = Along(*click);
    // Position and size are read as signed, as the click is, so all three compare on one scale.
    const int start = Along({static_cast<short>(handleAt.m_x), static_cast<short>(handleAt.m_y)});
    const int length = Along({static_cast<short>(handleSize.m_x), static_cast<short>(handleSize.m_y)});
    // Both ways the handle's centre goes to the click; a click on the handle does nothing.
    if (at < start)
    {
        // Example: handle at 40 and 10 long. A click at 20 decrements by 40 + 5 - 20 = 25 pixels,
        // and a click at 80 increments by 80 - 5 - 40 = 35 pixels. Clicks from 40 to 50 fall on
        // the handle and do nothing.
        Decrement(static_cast<std::uint32_t>(start + length / 2 - at));
    }
    else if (start + length < at)
    {
        Increment(static_cast<std::uint32_t>(at - length / 2 - start));
    }
}

ScrollBarOrientation ScrollBar::GetOrientation() const
{
    return m_orientation;
}

boost::intrusive_ptr<IUiLink> ScrollBar::OnScrolled()
{
    return m_onScrolled.CreateLink();
}

void ScrollBar::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IScrollBar&>(*this));
}

void ScrollBar::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IScrollBar&>(*this));
}

void ScrollBar::Show()
{
    for (IWidget* part : GetChildren())
    {
        part->Show();
    }
}

void ScrollBar::Hide()
{
    for (IWidget* part : GetChildren())
    {
        part->Hide();
    }
}

bool ScrollBar::IsShown() const
{
    // The increment button stands for the visibility of the whole bar.
    return !IsClosed() && m_increment->IsShown();
}

std::uint8_t ScrollBar::GetZDepth() const
{
    // The handle's levels stacked on the rail's, so the bar spans both.
    return static_cast<std::uint8_t>(m_handle->GetZDepth() + m_rail->GetZDepth());
}

void ScrollBar::SetZ(std::uint16_t z)
{
    m_z = z;
    m_increment->SetZ(z);
    m_decrement->SetZ(z);
    m_handle->SetZ(z);
    // The rail starts past the handle's depth, matching the z that MakeScrollBar gives it.
    m_rail->SetZ(static_cast<std::uint16_t>(z + m_handle->GetZDepth()));
}

std::vector<IWidget*> ScrollBar::GetChildren()
{
    return {m_increment.get(), m_decrement.get(), m_handle.get(), m_rail.get()};
}

// Example, horizontal: a bar at x 0 whose increment button starts at 144 and is 16 wide is 160
// long; across, the bar is as thick as the increment button.
Pixels ScrollBar::GetSize() const
{
    const Pixels end = m_increment->GetPosition();
    const Pixels size = m_increment->GetSize();
    switch (m_orientation)
    {
    case ScrollBarOrientation::Horizontal:
        return {static_cast<unsigned short>(end.m_x - m_position.m_x + size.m_x), size.m_y};
    case ScrollBarOrientation::Vertical:
        return {size.m_x, static_cast<unsigned short>(end.m_y - m_position.m_y + size.m_y)};
    }
    return {};
}

boost::intrusive_ptr<IScrollBar> MakeScrollBar(const ScrollBarRecord& record)
{
    // Each button takes the record's button cells and z, and the key Other.
    const auto makeButton = [&](const char* suffix, Tools::IconId pressed, Tools::IconId released, ButtonKind kind) {
        return MakeButton(
            {record.m_name + suffix, record.m_buttonCells, pressed, released, kind, record.m_z, Window::Key::Other, {}},
            {});
    };
    ScrollBar::Parts parts;
    parts.increment =
        makeButton("/Increment", record.m_incrementPressedIcon, record.m_incrementReleasedIcon, ButtonKind::Push);
    parts.decrement =
        makeButton("/Decrement", record.m_decrementPressedIcon, record.m_decrementReleasedIcon, ButtonKind::Push);
    parts.handle =
        makeButton("/Handle", record.m_handlePressedIcon, record.m_handleReleasedIcon, ButtonKind::ScrollHandle);

    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const auto cell = Common::Config::ReadKey(config, Keys::FontCellSize);
    const int width = record.m_cells.m_x;
    const int height = record.m_cells.m_y;
    Pixels railSize;
    int travel = 0;
    if (record.m_orientation == ScrollBarOrientation::Horizontal)
    {
        const int button = record.m_buttonCells.m_x;
        // The length must exceed the two end buttons plus a handle of one button's length: 6 cells
        // with 2-cell buttons is refused, 7 accepted.
        if (width <= 3 * button)
        {
            throw Common::ApplicationErrorException("Failed to create a scrollbar. No Usable length!");
        }
        // The rail spans the cells between the end buttons plus 2 pixels, one under each button.
        // Example: 20 cells, 2-cell buttons, 8-pixel cells give a rail of (20 - 4) × 8 + 2 = 130
        // pixels and a travel of (20 - 6) × 8 = 112.
        railSize = {static_cast<unsigned short>((width - 2 * button) * cell.m_x + 2),
                    static_cast<unsigned short>(height * cell.m_y)};
        travel = (width - 3 * button) * cell.m_x;
    }
    else if (record.m_orientation == ScrollBarOrientation::Vertical)
    {
        const int button = record.m_buttonCells.m_y;
        if (height <= 3 * button)
        {
            throw Common::ApplicationErrorException("Failed to create a scrollbar. No Usable height!");
        }
        railSize = {static_cast<unsigned short>(width * cell.m_x),
                    static_cast<unsigned short>((height - 2 * button) * cell.m_y + 2)};
        travel = (height - 3 * button) * cell.m_y;
    }
    const auto background = ReadColorKey(config, Keys::BackgroundColor);
    const auto base = ReadColorKey(config, Keys::BaseColor);
    // The rail's z lies the handle's depth past the bar's z, the same rule that SetZ keeps.
    parts.rail = MakeFramedPanel({record.m_name + "/Rail", railSize, background, base,
                                  static_cast<std::uint16_t>(parts.handle->GetZDepth() + record.m_z)});

    if (record.m_orientation == ScrollBarOrientation::Horizontal ||
        record.m_orientation == ScrollBarOrientation::Vertical)
    {
        const bool vertical = record.m_orientation == ScrollBarOrientation::Vertical;
        const auto along = [vertical](int offset) {
            const auto pixels = static_cast<unsigned short>(offset);
            return vertical ? Pixels{0, pixels} : Pixels{pixels, 0};
        };
        const Pixels decrement = parts.decrement->GetSize();
        const int buttonLength = vertical ? decrement.m_y : decrement.m_x;
        const int railLength = vertical ? railSize.m_y : railSize.m_x;
        // The rail overlaps each button by one pixel.
        parts.decrement->SetPosition(along(0));
        parts.handle->SetPosition(along(buttonLength));
        parts.rail->SetPosition(along(buttonLength - 1));
        parts.increment->SetPosition(along(buttonLength - 2 + railLength));
    }
    return new ScrollBar(std::move(parts), record.m_orientation, record.m_count, static_cast<std::uint16_t>(travel),
                         record.m_z, record.m_name);
}
} // namespace Ui
