#pragma once
// Window pixels as the widgets use them: origin at the top-left corner, y growing downward.
#include <common/Coordinates.h>

namespace Ui
{
// Sizes and positions.
using Pixels = Vyko::two_dimensional_coordinate<unsigned short>;
// A point read as signed 16-bit values, as cursor positions are: 65531 is 5 pixels left of 0.
using SignedPixels = Vyko::two_dimensional_coordinate<short>;
// Sizes in text cells, as description records give them; builders multiply them by the
// configured cell size.
using Cells = Vyko::two_dimensional_coordinate<unsigned short>;
} // namespace Ui
