#pragma once
// Which entry a list shows in its first row, kept together with the scroll bar beside it. A bar
// steps by more than one position once it has more positions than its handle has pixels to travel,
// and repeats a step at each hover pass over its pressed arrow when it has few pixels a position.
// So the bar gets at most one position for five pixels, and the list keeps its own first row: a
// step of the bar's arrows moves the list one row, the wheel the rows it asks for, and a drag of
// the handle or a click on the rail takes the list to the row at the handle's place, a jump in a
// long list. The handle follows the list, its first and last place only for the first and last
// rows. Main thread only.
#include <trellis/Button.h>
#include <trellis/ScrollBar.h>
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace UiWindows
{
class ListScroll
{
public:
    // The positions to make the bar with, for a list whose first row goes from 0 to lastFirst and a
    // handle that travels that many pixels.
    static std::uint32_t Positions(std::size_t lastFirst, std::uint32_t travel);

    // Follows the bar, made with Positions(lastFirst, ...) positions and at its first. Moved runs
    // after each change of the first row.
    ListScroll(boost::intrusive_ptr<Ui::IScrollBar> bar, std::size_t lastFirst, std::function<void()> moved);
    ListScroll(const ListScroll&) = delete;
    ListScroll& operator=(const ListScroll&) = delete;

    std::size_t First() const { return m_first; }
    // Toward the end for positive rows, within the first and the last first row.
    void Scroll(std::ptrdiff_t rows);

private:
    void BarScrolled();
    // +1 or -1 when the bar moved one position that way by its arrow's own step; 0 for any other move.
    int ArrowStep(std::int64_t moved) const;
    std::uint32_t PositionOf(std::size_t first) const;
    std::size_t FirstAt(std::uint32_t position) const;
    void MoveBarTo(std::uint32_t position);
    void SetFirst(std::size_t first);

    boost::intrusive_ptr<Ui::IScrollBar> m_bar;
    // Parts of the bar, null where the bar has other parts.
    Ui::IButton* m_increment = nullptr;
    Ui::IButton* m_decrement = nullptr;
    Ui::IButton* m_handle = nullptr;
    std::size_t m_lastFirst;
    std::uint32_t m_lastPosition;
    std::function<void()> m_moved;
    std::size_t m_first = 0;
    // Where the bar stood when last seen.
    std::uint32_t m_position = 0;
    // While the bar is moved from here: its steps are not the user's.
    bool m_movingBar = false;
    // Last, so it lets go of the bar's event before the rest goes.
    boost::intrusive_ptr<Ui::IUiLink> m_scrolled;
};
} // namespace UiWindows
