#pragma once
// The two vertex formats, exactly as the vertex shaders read them (binding 0, advanced per vertex).
// Producers fill them by value and hand lists of them to a mesh builder.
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

// Paletted triangles; stride 48. Only the primitive shapes make them, and the renderer copies
// them as bytes.
struct PalettedVertex
{
    Vyko::four_dimensional_coordinate<float> position{0.0f, 0.0f, 0.0f, 1.0f}; // location 0
    Sfx::EffectWords effects;                                                  // location 1
    // What the paletted shaders look the colour up with.
    Vyko::four_dimensional_coordinate<float> palette; // location 2
};

static_assert(sizeof(PalettedVertex) == 48, "the paletted pipeline's vertex input expects 48-byte vertices");
static_assert(offsetof(PalettedVertex, effects) == 16 && offsetof(PalettedVertex, palette) == 32,
              "the paletted pipeline's vertex input expects these offsets");
} // namespace Vulkan
