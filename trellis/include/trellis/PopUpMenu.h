#pragma once
// A column of options that opens under a menu button.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API IPopUpMenu : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
