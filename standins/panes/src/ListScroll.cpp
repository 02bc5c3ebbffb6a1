#include "ListScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace UiWindows
{
namespace
{
// The bar's parts come as increment, decrement, handle, rail.
Ui::IButton* ButtonPart(Ui::IScrollBar& bar, std::size_t index)
{
    const auto parts = bar.GetChildren();
    return index < parts.size() ? dynamic_cast<Ui::IButton*>(parts[index]) : nullptr;
}

bool Pressed(const Ui::IButton* button)
{
    return button != nullptr && !button->IsReleased();
}
} // namespace

std::uint32_t ListScroll::Positions(std::size_t lastFirst, std::uint32_t travel)
{
    // A bar steps again at every so many hover passes over its pressed arrow as it has pixels a
    // position, up to five. With five, the one pass that comes with a click adds no step.
    constexpr std::uint32_t PixelsAPosition = 5;
    return static_cast<std::uint32_t>(std::min<std::size_t>(lastFirst, travel / PixelsAPosition)) + 1;
}

ListScroll::ListScroll(boost::intrusive_ptr<Ui::IScrollBar> bar, std::size_t lastFirst, std::function<void()> moved)
    : m_bar(std::move(bar)), m_increment(ButtonPart(*m_bar, 0)), m_decrement(ButtonPart(*m_bar, 1)),
      m_handle(ButtonPart(*m_bar, 2)), m_lastFirst(lastFirst), m_lastPosition(m_bar->GetCount() - 1),
      m_moved(std::move(moved)), m_position(m_bar->GetScrollPosition())
{
    m_scrolled = m_bar->OnScrolled();
    m_scrolled->SetCallback([this](std::uint64_t) { BarScrolled(); });
}

void ListScroll::Scroll(std::ptrdiff_t rows)
{
    const auto wanted = static_cast<std::int64_t>(m_first) + rows;
    SetFirst(static_cast<std::size_t>(std::clamp<std::int64_t>(wanted, 0, static_cast<std::int64_t>(m_lastFirst))));
    MoveBarTo(PositionOf(m_first));
}

void ListScroll::BarScrolled()
{
    if (m_movingBar)
    {
        return;
    }
    const std::uint32_t position = m_bar->GetScrollPosition();
    const std::int64_t moved = std::int64_t{position} - m_position;
    m_position = position;
    if (const int arrow = ArrowStep(moved); arrow != 0)
    {
        Scroll(arrow);
        return;
    }
    SetFirst(FirstAt(position));
}

int ListScroll::ArrowStep(std::int64_t moved) const
{
    // An arrow is pressed while it steps (and a while after); the handle is pressed all through a
    // drag, which may move a position at a time as well.
    if (Pressed(m_handle))
    {
        return 0;
    }
    if (moved == 1 && Pressed(m_increment))
    {
        return 1;
    }
    if (moved == -1 && Pressed(m_decrement))
    {
        return -1;
    }
    return 0;
}

std::uint32_t ListScroll::PositionOf(std::size_t first) const
{
    if (m_lastFirst == 0)
    {
        return 0;
    }
    // In proportion, but the bar's ends only for the list's: an arrow always has a step to take
    // while the list has a row to move.
    const auto position =
        static_cast<std::int64_t>(std::llround(static_cast<double>(first) * m_lastPosition / static_cast<double>(m_lastFirst)));
    const std::int64_t lowest = first > 0 ? 1 : 0;
    const std::int64_t highest = first < m_lastFirst ? std::int64_t{m_lastPosition} - 1 : m_lastPosition;
    return static_cast<std::uint32_t>(std::clamp(position, lowest, std::max(lowest, highest)));
}

std::size_t ListScroll::FirstAt(std::uint32_t position) const
{
    if (m_lastPosition == 0)
    {
        return 0;
    }
    return static_cast<std::size_t>(
        std::llround(static_cast<double>(position) * static_cast<double>(m_lastFirst) / m_lastPosition));
}

void ListScroll::MoveBarTo(std::uint32_t position)
{
    struct Moving
    {
        bool& flag;
        explicit Moving(bool& moving) : flag(moving) { flag = true; }
        ~Moving() { flag = false; }
    } moving(m_movingBar);
    // With fewer positions than pixels, every step of the bar is one position.
    while (m_bar->GetScrollPosition() < position && m_bar->Increment(0) != 0)
    {
    }
    while (m_bar->GetScrollPosition() > position && m_bar->Decrement(0) != 0)
    {
    }
    m_position = m_bar->GetScrollPosition();
}

void ListScroll::SetFirst(std::size_t first)
{
    if (first != m_first)
    {
        m_first = first;
        m_moved();
    }
}
} // namespace UiWindows
