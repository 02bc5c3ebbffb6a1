#pragma once
// Selects one of count positions along a track: a decrement button at the start, a rail with a
// handle sliding on it, an increment button at the end. Steps come from the buttons (pressed, and
// again while hovered pressed), from clicks on the rail and from dragging the handle; every change
// of the position tells the scrolled links, with the bar's id. Handed out as a counted reference;
// it owns its parts. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
struct ScrollBarDescription
{
    std::string m_name;
    // Along the orientation this is the bar's length.
    Cells m_cells;
    // 0 is taken as 1.
    std::uint32_t m_count = 0;
    std::uint16_t m_z = 0;
};

enum class ScrollBarOrientation : std::uint32_t
{
    Horizontal = 0,
    Vertical = 1,
};

class VYKO_API IScrollBar : public virtual IWidget, public virtual IRectangular
{
public:
    // 0 to count - 1.
    virtual std::uint32_t GetScrollPosition() const = 0;
    virtual std::uint32_t GetCount() const = 0;
    // A distance in pixels (0: one step) toward the end; returns the old position less the new one.
    virtual std::int32_t Increment(std::uint32_t pixels) = 0;
    // The same toward position 0.
    virtual std::int32_t Decrement(std::uint32_t pixels) = 0;
    virtual ScrollBarOrientation GetOrientation() const = 0;
    // Every change of the position.
    virtual boost::intrusive_ptr<IUiLink> OnScrolled() = 0;
};
} // namespace Ui
