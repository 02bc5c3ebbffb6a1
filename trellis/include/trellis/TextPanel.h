#pragma once
// A framed box of a fixed number of text lines.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API ITextPanel : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
