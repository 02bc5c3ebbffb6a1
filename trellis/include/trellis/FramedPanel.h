#pragma once
// A filled panel with an outline of the same size in front of it: the box most widgets are made
// of. Clickable: its links hear every actuation. Handed out as a counted reference; it owns its
// panel and frame. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API IFramedPanel : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
