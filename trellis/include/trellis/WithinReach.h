#pragma once
// How much of a window must stay in the drawable area for the user to take hold of it again: a
// square of the strip of its title bar that drags it, 16 pixels a side (the strip's own size where
// it is smaller). A title-bar drag keeps to it; whoever shows a window again at a place it may have
// left (the drawable area shrank meanwhile) checks it. Main thread only.
#include <common/Export.h>
#include <trellis/Pixels.h>
#include <trellis/Widget.h>

namespace Ui
{
inline constexpr unsigned short ReachSide = 16;

// Whether the window, at its current position, keeps that square inside a drawable area of the
// given size. A window without title bar counts with its whole rectangle.
VYKO_API bool IsWithinReach(IWidget& window, const Pixels& drawableSize);
} // namespace Ui
