#include "OldtimerPalette.h"

#include <flourish/SrgbTransfer.h>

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
// the OKLab space, so that each step looks about as large as the next.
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
        {"grey", 12, {0x0c0c0e, 0x77777a, 0xf4f4f0}},
        {"stone", 10, {0x1f1a16, 0x6e665c, 0xdbd2c2}},
        {"slate", 9, {0x12161e, 0x465264, 0xa9b4c2}},
        {"steel", 10, {0x16191e, 0x5c646e, 0xaeb6be, 0xeef3f6}},
        {"brass", 9, {0x261806, 0x86621e, 0xd6ae4c, 0xfff2b4}},
        {"copper", 9, {0x240e08, 0x84401f, 0xd48656, 0xffd2ae}},
        // Bricks, roofs, liveries, rust and wood.
        {"brick", 10, {0x240c0a, 0x76281d, 0xb24f39, 0xeaa58e}},
        {"roof tile", 9, {0x34120a, 0x9c421d, 0xdc7a44, 0xffc8a0}},
        {"crimson", 9, {0x220008, 0x860c1c, 0xd42a2c, 0xff9e90}},
        {"rust", 9, {0x221006, 0x6a2d10, 0xa65a22, 0xe2a472}},
        {"timber", 10, {0x22160a, 0x664224, 0xa67a4a, 0xecd0a6}},
        {"dark wood", 9, {0x120806, 0x3e2418, 0x6c4430, 0xb0887a}},
        // Earth, yellows, oranges and greens.
        {"ochre", 9, {0x2a200e, 0x7e6432, 0xc2a468, 0xf4e6c2}},
        {"yellow", 9, {0x342800, 0x9c7e10, 0xe6c82a, 0xfffab8}},
        {"orange", 9, {0x361200, 0x9e4808, 0xee8a22, 0xffdcaa}},
        {"olive", 9, {0x181a08, 0x585a24, 0x989450, 0xdedca6}},
        {"grass", 10, {0x0c1c08, 0x2c6218, 0x68a830, 0xd4f296}},
        {"forest", 10, {0x04120e, 0x143824, 0x2c683a, 0x8abc7c}},
        // Waters, glass, purples and skin.
        {"patina", 9, {0x041818, 0x185852, 0x42a08e, 0xbcf0dc}},
        {"sky", 9, {0x182e4e, 0x3868a0, 0x78aee2, 0xe4f6ff}},
        {"water", 10, {0x030a1e, 0x0e2858, 0x285898, 0x8cbae4}},
        {"glass", 8, {0x0e1e26, 0x386876, 0x86c0cc, 0xecffff}},
        {"plum", 9, {0x180820, 0x4c2260, 0x884aa0, 0xdeb4ee}},
        {"skin", 9, {0x28120a, 0x78422e, 0xc08068, 0xffe2d0}},
    };
    return recipes;
}

struct Lab
{
    double l, a, b;
};

Lab ToLab(std::uint32_t hex)
{
    const double r = Sfx::SrgbToLinear(((hex >> 16) & 0xff) / 255.0);
    const double g = Sfx::SrgbToLinear(((hex >> 8) & 0xff) / 255.0);
    const double b = Sfx::SrgbToLinear((hex & 0xff) / 255.0);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s, 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Color ToColor(const Lab& lab)
{
    const double l = std::pow(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3.0);
    const double m = std::pow(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3.0);
    const double s = std::pow(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3.0);
    const double linear[3] = {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
                              -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
                              -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    unsigned char channels[3];
    for (int index = 0; index < 3; ++index)
    {
        channels[index] = static_cast<unsigned char>(std::lround(std::clamp(Sfx::LinearToSrgb(linear[index]), 0.0, 1.0) * 255.0));
    }
    return {channels[0], channels[1], channels[2], 255};
}

std::vector<Color> Shades(const RampRecipe& recipe)
{
    std::vector<Lab> keys;
    for (const auto hex : recipe.keys)
    {
        keys.push_back(ToLab(hex));
    }
    std::vector<Color> shades;
    const double segments = static_cast<double>(keys.size() - 1);
    for (int shade = 0; shade < recipe.shades; ++shade)
    {
        const double position = segments * shade / (recipe.shades - 1);
        const std::size_t segment = std::min(static_cast<std::size_t>(position), keys.size() - 2);
        const double t = position - static_cast<double>(segment);
        const Lab& from = keys[segment];
        const Lab& to = keys[segment + 1];
        shades.push_back(ToColor({from.l + (to.l - from.l) * t, from.a + (to.a - from.a) * t, from.b + (to.b - from.b) * t}));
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
