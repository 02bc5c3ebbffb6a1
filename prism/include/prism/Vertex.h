#pragma once
// The vertex of every content kind but paletted triangles, exactly as the vertex shader reads it
// (binding 0, stride 72). Producers fill it by value and hand lists of it to a mesh builder.
#include <common/Coordinates.h>
#include <flourish/EffectWords.h>

#include <cstddef>

namespace Vulkan
{
struct Vertex
{
    Vyko::four_dimensional_coordinate<float> position{0.0f, 0.0f, 0.0f, 1.0f}; // location 0
    Vyko::two_dimensional_coordinate<float> uv;                                // location 1
    Vyko::four_dimensional_coordinate<float> color;                            // location 2, linear RGBA
    Vyko::four_dimensional_coordinate<float> normal;                           // location 3
    Sfx::EffectWords effects;                                                  // location 4
};

static_assert(sizeof(Vertex) == 72, "the pipelines' vertex input expects 72-byte vertices");
static_assert(offsetof(Vertex, uv) == 16 && offsetof(Vertex, color) == 24 && offsetof(Vertex, normal) == 40 &&
                  offsetof(Vertex, effects) == 56,
              "the pipelines' vertex input expects these offsets");
} // namespace Vulkan
