#pragma once
// A number field with an up and a down button.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API INumericUpDown : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
