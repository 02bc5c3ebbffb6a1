#pragma once
// A window with a title bar over a content background that holds other widgets.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API ITitledWindow : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
