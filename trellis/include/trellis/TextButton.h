#pragma once
// A button that shows a text in place of an icon.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API ITextButton : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
