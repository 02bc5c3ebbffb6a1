#pragma once
// A one-line text field the user types into.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API IEditBox : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
