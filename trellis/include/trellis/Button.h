#pragma once
// The icon button: a framed box with an icon, in a released and a pressed look.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API IButton : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
