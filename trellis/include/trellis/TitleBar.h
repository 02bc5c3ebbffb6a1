#pragma once
// The bar along the top of a window: caption and close button.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API ITitleBar : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
