#pragma once
// One line of text drawn from the glyph atlas.
// Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

namespace Ui
{
class VYKO_API IText : public virtual IWidget, public virtual IRectangular
{
};
} // namespace Ui
