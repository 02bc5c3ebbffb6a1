#pragma once
// A palette entry as the palette field of a paletted vertex (prism/PalettedVertex.h).
#include <artkit/Palette.h>
#include <common/Coordinates.h>

namespace Primitives
{
// The shade is how many places along the entry's ramp the shader moves it, 0 for its own colour.
inline Vyko::four_dimensional_coordinate<float> PaletteField(const Tools::PaletteEntry& entry, float shade = 0.0f)
{
    return {static_cast<float>(entry.m_ramp), static_cast<float>(entry.m_position), static_cast<float>(entry.m_length), shade};
}
} // namespace Primitives
