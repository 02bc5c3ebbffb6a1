#pragma once
// A rail with a draggable handle and a step button at each end.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API IScrollBar : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
