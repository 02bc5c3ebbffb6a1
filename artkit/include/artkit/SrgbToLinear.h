#pragma once
// A byte colour as the linear, opaque RGBA that vertices carry. Header code, so that every module
// that builds vertices converts the same way without linking the asset tools. Any thread.
#include <common/Coordinates.h>
#include <common/Rgb.h>
#include <flourish/SrgbTransfer.h>

namespace Tools
{
inline Vyko::four_dimensional_coordinate<float> SrgbToLinear(const Common::Rgb& color)
{
    return Sfx::SrgbToLinear(color);
}
} // namespace Tools
