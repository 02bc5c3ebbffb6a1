#pragma once
// The vertex format of paletted triangles, exactly as the paletted vertex shader reads it (binding 0,
// advanced per vertex). Only the primitive shapes make them, and the renderer copies them as bytes.
#include <common/Coordinates.h>
#include <flourish/EffectWords.h>

#include <cstddef>

namespace Vulkan
{
// Stride 48.
struct PalettedVertex
{
    Vyko::four_dimensional_coordinate<float> position{0.0f, 0.0f, 0.0f, 1.0f}; // location 0
    Sfx::EffectWords effects;                                                  // location 1
    // The colour as a place in the palette image: (ramp, position in the ramp, ramp length, shade),
    // the first three the bytes of a Tools::PaletteEntry as floats. The paletted shaders read the
    // texel at column = position + the shade rounded to a whole number (halves up), kept inside the
    // ramp, and row = ramp + 1 of the 254 x 255 palette image (its first row holds no ramp). The
    // shade is interpolated across a triangle, the rest taken from one corner: a gradient shades a
    // face in bands of its ramp's places, and a shade of 0 is the entry's own colour.
    Vyko::four_dimensional_coordinate<float> palette; // location 2
};

static_assert(sizeof(PalettedVertex) == 48, "the paletted pipeline's vertex input expects 48-byte vertices");
static_assert(offsetof(PalettedVertex, effects) == 16 && offsetof(PalettedVertex, palette) == 32,
              "the paletted pipeline's vertex input expects these offsets");
} // namespace Vulkan
