#include "Reach.h"

#include "CompositeWidget.h"
#include "Visitors.h"

#include <trellis/FramedPanel.h>
#include <trellis/WithinReach.h>

#include <algorithm>
#include <utility>

namespace Ui
{
namespace
{
// Along one axis: a handle of the given length at offset from the window must overlap [0, area)
// by at least the square's side (or its own length).
int KeptOnAxis(int wanted, int offset, int length, int area)
{
    const int side = std::min<int>(ReachSide, length);
    const int lowest = side - length - offset;
    const int highest = area - side - offset;
    // An area smaller than the square: its near edge wins.
    return std::max(lowest, std::min(wanted, highest));
}
} // namespace

Place PlaceOf(const Pixels& position)
{
    return {static_cast<short>(position.m_x), static_cast<short>(position.m_y)};
}

ITitleBar* TitleBarOf(IWidget& window)
{
    CastVisitor<ITitleBar> cast;
    window.Accept(static_cast<WidgetVisitor&>(cast));
    // The constant twin: finding the bar must not let the window release removed contents.
    for (IWidget* child : std::as_const(window).GetChildren())
    {
        if (cast.m_result)
        {
            break;
        }
        child->Accept(static_cast<WidgetVisitor&>(cast));
    }
    return cast.m_result;
}

Place KeptWithinReach(const Place& wanted, IRectangular& window, const IRectangular& handle,
                      const Pixels& drawableSize)
{
    if (drawableSize.m_x == 0 || drawableSize.m_y == 0)
    {
        return wanted;
    }
    const Place at = PlaceOf(window.GetPosition());
    const Place handleAt = PlaceOf(handle.GetPosition());
    const Pixels size = handle.GetSize();
    return {KeptOnAxis(wanted.m_x, handleAt.m_x - at.m_x, size.m_x, drawableSize.m_x),
            KeptOnAxis(wanted.m_y, handleAt.m_y - at.m_y, size.m_y, drawableSize.m_y)};
}

IRectangular& HandleOf(IWidget& window)
{
    ITitleBar* const bar = TitleBarOf(window);
    if (!bar)
    {
        return RectangleOf(window);
    }
    IFramedPanel* const frame = bar->GetFrame();
    return frame ? static_cast<IRectangular&>(*frame) : static_cast<IRectangular&>(*bar);
}

bool IsWithinReach(IWidget& window, const Pixels& drawableSize)
{
    IRectangular& rectangle = RectangleOf(window);
    const Place at = PlaceOf(rectangle.GetPosition());
    const Place kept = KeptWithinReach(at, rectangle, HandleOf(window), drawableSize);
    return kept.m_x == at.m_x && kept.m_y == at.m_y;
}
} // namespace Ui
