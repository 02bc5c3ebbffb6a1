#pragma once
// The effects a brick or an instance can carry. The enumerator names are also the names under
// which the brick-model file writes the kinds, so they must not change. Value 15 has a field but
// no name; values above 15 have no field at all and are ignored by the effects service.
#include <cstdint>

namespace Sfx
{
enum class EffectKind : std::uint32_t
{
    NoLight = 0,
    Discard = 1,
    TileCornerAdjust00 = 2,
    TileCornerAdjust01 = 3,
    TileCornerAdjust11 = 4,
    TileCornerAdjust10 = 5,
    Translucency = 6,
    ColorNoise = 7,
    TwoToneNoise = 8,
    TwoToneNoiseParams = 9,
    SecondVertexColor = 10,
    TileNormals = 11,
    TileBorder = 12,
    Waterwaves = 13,
    WaterSparkling = 14,
};
} // namespace Sfx
