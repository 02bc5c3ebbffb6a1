#pragma once
// A row of menu buttons.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API IMenuBar : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
