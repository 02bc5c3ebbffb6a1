#pragma once
// The rule of trellis/WithinReach.h for the window drag: the title bar of a window, and where a
// window may lie so that the user can still take hold of it.
#include <trellis/Pixels.h>
#include <trellis/Rectangular.h>
#include <trellis/TitleBar.h>
#include <trellis/Widget.h>

namespace Ui
{
// A window position, unwrapped: the cursor's travel may take it past either edge.
struct Place
{
    int m_x = 0;
    int m_y = 0;
};

// The window itself when it is a title bar, else its first part that is one; null without.
ITitleBar* TitleBarOf(IWidget& window);

// The part of a window that a drag takes hold of: its title bar's frame (a close button would close
// the window instead), the whole bar when it has no frame, the whole window without a bar.
IRectangular& HandleOf(IWidget& window);

// The place nearest to wanted at which the square of the handle lies inside the drawable area, the
// handle lying at the same offset from the window's corner as now. A drawable area with a zero
// side (a minimised window) leaves wanted as it is.
Place KeptWithinReach(const Place& wanted, IRectangular& window, const IRectangular& handle,
                      const Pixels& drawableSize);

// A position as the widgets read it: 16-bit values, signed.
Place PlaceOf(const Pixels& position);
} // namespace Ui
