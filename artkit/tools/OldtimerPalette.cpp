#include "OldtimerPalette.h"

#include "OkLab.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Tools::Oldtimer
{
namespace
{
// A ramp is a few key shades (0xRRGGBB, dark to light) and the number of shades to make from
// them. The key shades carry the hue shift of hand-made pixel-art ramps: shadows lean cool or
// towards purple, highlights warm and desaturated. The shades in between are spread evenly in
// the OKLab space, so that each step looks about as large as the next. The keys were then nudged,
// mostly in lightness, until no two colours of the whole palette lie closer than minimumDistance:
// the near-black first shades of the warm ramps no longer repeat one another, nor steel grey and
// slate.
struct RampRecipe
{
    std::string_view name;
    int shades;
    std::vector<std::uint32_t> keys;
};

const std::vector<RampRecipe>& Recipes()
{
    static const std::vector<RampRecipe> recipes = {
        // Neutrals and metals.
        {"grey", 12, {0x101413, 0x7b7c78, 0xeeece8}},
        {"stone", 10, {0x21181f, 0x77705a, 0xd3ccb6}},
        {"slate", 9, {0x121325, 0x4c4a63, 0xabc5d6}},
        {"steel", 10, {0x0b1e21, 0x435b68, 0xabb5cb, 0xfdf5ff}},
        {"brass", 9, {0x221200, 0x906e0b, 0xe1b54f, 0xe7e09e}},
        {"copper", 9, {0x200400, 0x8b4831, 0xc77b53, 0xfad0af}},
        // Bricks, roofs, liveries, rust and wood.
        {"brick", 10, {0x110000, 0x731416, 0xc66053, 0xfbad9b}},
        {"roof tile", 9, {0x310f14, 0x9d3300, 0xef844d, 0xfcb787}},
        {"crimson", 9, {0x24000d, 0x800018, 0xd42a2c, 0xfd9b8d}},
        {"rust", 9, {0x150d00, 0x743800, 0xa35a11, 0xdf9f6a}},
        {"timber", 10, {0x261c0e, 0x734c29, 0xa77b52, 0xe5c799}},
        {"dark wood", 9, {0x010001, 0x4b2c2c, 0x76554c, 0xaa8376}},
        // Earth, yellows, oranges and greens.
        {"ochre", 9, {0x292a11, 0x827542, 0xad975b, 0xe1dab7}},
        {"yellow", 9, {0x333304, 0x9a7d10, 0xe8cb2d, 0xfffbb7}},
        {"orange", 9, {0x3e0b00, 0xae4704, 0xfd982c, 0xffe0ad}},
        {"olive", 9, {0x182307, 0x69743b, 0x96984a, 0xcfd39f}},
        {"grass", 10, {0x021301, 0x336a21, 0x68a832, 0xd3f093}},
        {"forest", 10, {0x000500, 0x2b533d, 0x3d7949, 0x87b979}},
        // Waters, glass, purples and skin.
        {"patina", 9, {0x000d0a, 0x035e54, 0x409e8c, 0xbbefdb}},
        {"sky", 9, {0x142e4e, 0x31639a, 0x77aee3, 0xd1effa}},
        {"water", 10, {0x010416, 0x0a2252, 0x2c5c9d, 0x82b1db}},
        {"glass", 8, {0x052937, 0x2b5d6b, 0x7fb9c4, 0xe4fdf8}},
        {"plum", 9, {0x16061f, 0x4c2260, 0x87499e, 0xdeb4ef}},
        {"skin", 9, {0x210d11, 0x93534b, 0xc98a72, 0xf8ddcc}},
    };
    return recipes;
}

std::vector<Color> Shades(const RampRecipe& recipe)
{
    std::vector<OkLab> keys;
    for (const auto hex : recipe.keys)
    {
        keys.push_back(ToOkLab({static_cast<unsigned char>(hex >> 16), static_cast<unsigned char>(hex >> 8),
                                static_cast<unsigned char>(hex), 255}));
    }
    std::vector<Color> shades;
    const double segments = static_cast<double>(keys.size() - 1);
    for (int shade = 0; shade < recipe.shades; ++shade)
    {
        const double position = segments * shade / (recipe.shades - 1);
        const std::size_t segment = std::min(static_cast<std::size_t>(position), keys.size() - 2);
        const double t = position - static_cast<double>(segment);
        const OkLab& from = keys[segment];
        const OkLab& to = keys[segment + 1];
        shades.push_back(FromOkLab({from.l + (to.l - from.l) * t, from.a + (to.a - from.a) * t, from.b + (to.b - from.b) * t}));
    }
    return shades;
}
} // namespace

std::vector<PaletteRamp> Ramps()
{
    std::vector<PaletteRamp> ramps;
    for (const auto& recipe : Recipes())
    {
        ramps.push_back({static_cast<unsigned char>(ramps.size()), Shades(recipe)});
    }
    return ramps;
}
} // namespace Tools::Oldtimer
