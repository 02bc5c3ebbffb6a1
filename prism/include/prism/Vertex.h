#pragma once
// The vertex format of every content kind but paletted triangles (PalettedVertex.h), exactly as the
// vertex shaders read it (binding 0, advanced per vertex). Producers fill vertices by value and hand
// lists of them to a mesh builder.
#include <common/Coordinates.h>
#include <flourish/EffectWords.h>

#include <cstddef>

namespace Vulkan
{
// Every content kind but paletted triangles; stride 72.
struct Vertex
{
    Vyko::four_dimensional_coordinate<float> position{0.0f, 0.0f, 0.0f, 1.0f}; // location 0
    Vyko::two_dimensional_coordinate<float> uv;                                // location 1
    Vyko::four_dimensional_coordinate<float> color;                            // location 2, linear RGBA
    // Overlay producers write (0, 0, 1, 1), line producers (0, 0, 0, 1).
    Vyko::four_dimensional_coordinate<float> normal; // location 3
    // Unlit geometry carries the no-lighting effect here.
    Sfx::EffectWords effects; // location 4
};

static_assert(sizeof(Vertex) == 72, "the pipelines' vertex input expects 72-byte vertices");
static_assert(offsetof(Vertex, uv) == 16 && offsetof(Vertex, color) == 24 && offsetof(Vertex, normal) == 40 &&
                  offsetof(Vertex, effects) == 56,
              "the pipelines' vertex input expects these offsets");
} // namespace Vulkan
