#pragma once
// The sizes the model dialog starts from and lets the user choose: the configured default size of
// a new model and the range of each size field, with the text forms they are written in. Main
// thread only (the readers use the configuration service).
#include "document/ModelInfo.h"

#include <common/Coordinates.h>
#include <trellis/NumericUpDown.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Editor
{
using ModelSize = decltype(ModelInfo::size);
using SizeRangeText = Vyko::two_dimensional_coordinate<std::int32_t>;

// The longest side the dialog offers.
inline constexpr std::int32_t LargestModelSide = 250;

// "{x,y,z}": exactly three decimal numbers of 16 bits ("-1" wraps to 65535, as the other unsigned
// texts of the configuration do); anything else is nothing.
std::optional<ModelSize> TextToSize(const std::string& text);
// "{a,b}": exactly two decimal numbers of 32 bits, signed; anything else is nothing.
std::optional<SizeRangeText> TextToRange(const std::string& text);

// "Editor/NewModelDefaultSize", each side that is 0 or longer than LargestModelSide taken as 1.
// A text that does not parse throws "Failed to read configuration key: Editor/NewModelDefaultSize.".
ModelSize ReadNewModelDefaultSize();
// "Editor/ModelSizeLimits" as the range of the size fields. Only the low 16 bits of each number
// count; a minimum outside 1 … LargestModelSide is 1, a maximum of 0 or above it is
// LargestModelSide, and a pair given upside down is turned round. A text that does not parse
// throws "Failed to read configuration key: Editor/ModelSizeLimits.".
Ui::ValueRange ReadModelSizeLimits();
} // namespace Editor
