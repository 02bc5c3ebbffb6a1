/*
 * Maps between kinds and their names through name tables, where a name's index is the kind's
 * numeric value. Lookups scan a table from its start and take the first name that matches with
 * letters folded.
 */
#include "FormatNames.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Brick
{
namespace
{
// Order matters: each name's index is the EffectKind value it reads as and is written for.
constexpr std::array<std::string_view, 15> EffectNames = {
    "NoLight",           "Discard",     "TileCornerAdjust00", "TileCornerAdjust01", "TileCornerAdjust11",
    "TileCornerAdjust10", "Translucency", "ColorNoise",        "TwoToneNoise",       "TwoToneNoiseParams",
    "SecondVertexColor", "TileNormals", "TileBorder",         "Waterwaves",         "WaterSparkling"};

template <class Kind, class Names>
std::optional<Kind> FindFolded(const Names& names, std::string_view name)
{
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        if (EqualFolded(names[index], name))
        {
            return static_cast<Kind>(index);
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<std::string_view> EffectName(Sfx::EffectKind kind)
{
    const auto index = static_cast<std::uint32_t>(kind);
    // A value of 15 or more gives nothing instead of indexing past the table.
    return index < EffectNames.size() ? std::optional(EffectNames[index]) : std::nullopt;
}

std::optional<Model::BrickKind> FindBrickKind(std::string_view name)
{
    return FindFolded<Model::BrickKind>(Model::BrickKindNames, name);
}

std::optional<Sfx::EffectKind> FindEffectKind(std::string_view name)
{
    return FindFolded<Sfx::EffectKind>(EffectNames, name);
}

bool EqualFolded(std::string_view left, std::string_view right)
{
    // Strings of different lengths never compare equal.
    return std::ranges::equal(left, right, [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}
} // namespace Brick
