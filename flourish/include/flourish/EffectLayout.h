#pragma once
// Where each effect lies in Sfx::EffectWords and how its bits hold a magnitude. The shaders decode
// this same table, so a change here is a change of the shader interface. A constant look-up: any
// thread may call it.
//
// Final layout (bit 0 is the least significant bit of a word; ranges inclusive):
//
//   kind                     word  bits   width  coding    magnitudes
//   0  NoLight               0     0      1      flag      off, on
//   1  Discard               0     1      1      flag      off, on
//   2  TileCornerAdjust00    0     2-4    3      offset    0-6
//   3  TileCornerAdjust01    0     5-7    3      offset    0-6
//   4  TileCornerAdjust11    0     8-10   3      offset    0-6
//   5  TileCornerAdjust10    0     11-13  3      offset    0-6
//   6  Translucency          0     14-18  5      offset    0-30
//   7  ColorNoise            1     2      1      flag      off, on
//   8  TwoToneNoise          0     4      1      flag      off, on
//   9  TwoToneNoiseParams    0     5-13   9      plain     0-511
//   10 SecondVertexColor     0     14-31  18     plain     0-262143
//   11 TileNormals           0     3      1      flag      off, on
//   12 TileBorder            0     2      1      flag      off, on
//   13 Waterwaves            1     0      1      flag      off, on
//   14 WaterSparkling        1     1      1      flag      off, on
//   15 (no name)             3     25-30  6      offset    0-62
//   16 and above             none                absent
//
// Free for later effects: word 1 bits 3-31, all of word 2, word 3 bits 0-24 and 31.
//
// Codings (w = width, full scale 2^w - 1):
//   flag    1 when on, 0 when off; any magnitude but 0 turns it on.
//   offset  magnitude + 1, so that 0 means "not set"; magnitudes above 2^w - 2 are stored as 2^w - 2.
//           Reading an unset field gives Sfx::EffectNotSet (0x80000000).
//   plain   the magnitude itself, capped at 2^w - 1; there is no "not set".
//   absent  no bits; writes change nothing, reads give Sfx::EffectNotSet.
//
// Word 0 bits 2-31 are laid out twice, for two sets of effects:
//   tile corners:     TileCornerAdjust00/01/11/10 (bits 2-13) and Translucency (bits 14-18);
//   noise and colour: TileBorder (2), TileNormals (3), TwoToneNoise (4), TwoToneNoiseParams (5-13)
//                     and SecondVertexColor (14-31).
// Writing a field of one set overwrites whatever the other set kept in those bits; nothing guards
// against it. ColorNoise has a bit of its own so that noisy bricks are not also discarded.
//
// Sub-fields of the two wide plain fields:
//   TwoToneNoiseParams: bits 5-7 pick chance step, 8-10 first ratio step, 11-13 second ratio step,
//     each 0-7 standing for step / 7 * 0.5 (pick chance) or step / 7 * 0.2 (ratios). As a
//     magnitude: pick + 8 * first + 64 * second.
//   SecondVertexColor: bits 14-19 red, 20-25 green, 26-31 blue, linear light, each 0-63 standing
//     for c / 63. As a magnitude: red + 64 * green + 4096 * blue.
#include <flourish/EffectKind.h>

#include <array>
#include <cstdint>

namespace Sfx
{
enum class EffectCoding : std::uint32_t
{
    Optional = 0, // a flag when one bit wide, an offset value when wider
    Plain = 1,
    Absent = 2,
};

struct EffectField
{
    EffectCoding Coding = EffectCoding::Absent;
    // The word number plus one; 0 when the kind has no field.
    std::uint8_t Word = 0;
    std::uint8_t FirstBit = 0;
    std::uint8_t Width = 0;
};

// What reading a field gives when it holds no magnitude.
inline constexpr std::uint32_t EffectNotSet = 0x80000000u;

namespace Detail
{
inline constexpr std::array<EffectField, 16> EffectTable{{
    {EffectCoding::Optional, 1, 0, 1},  // NoLight
    {EffectCoding::Optional, 1, 1, 1},  // Discard
    {EffectCoding::Optional, 1, 2, 3},  // TileCornerAdjust00
    {EffectCoding::Optional, 1, 5, 3},  // TileCornerAdjust01
    {EffectCoding::Optional, 1, 8, 3},  // TileCornerAdjust11
    {EffectCoding::Optional, 1, 11, 3}, // TileCornerAdjust10
    {EffectCoding::Optional, 1, 14, 5}, // Translucency
    {EffectCoding::Optional, 2, 2, 1},  // ColorNoise
    {EffectCoding::Optional, 1, 4, 1},  // TwoToneNoise
    {EffectCoding::Plain, 1, 5, 9},     // TwoToneNoiseParams
    {EffectCoding::Plain, 1, 14, 18},   // SecondVertexColor
    {EffectCoding::Optional, 1, 3, 1},  // TileNormals
    {EffectCoding::Optional, 1, 2, 1},  // TileBorder
    {EffectCoding::Optional, 2, 0, 1},  // Waterwaves
    {EffectCoding::Optional, 2, 1, 1},  // WaterSparkling
    {EffectCoding::Optional, 4, 25, 6}, // 15
}};
} // namespace Detail

constexpr EffectField EffectLayout(EffectKind kind)
{
    const auto index = static_cast<std::uint32_t>(kind);
    return index < Detail::EffectTable.size() ? Detail::EffectTable[index] : EffectField{};
}
} // namespace Sfx
