#pragma once
// The colour gradient of ApplyGradient (PrimitivesFactory.h), over one geometry's vertices, and
// the same gradient as the paletted look draws it.
#include "Geometry.h"

#include <artkit/Palette.h>
#include <primitives/PrimitivesFactory.h>

#include <array>

namespace Primitives
{
// Ends in the order x, y, z.
void ShadeAlongAxes(Geometry& geometry, const Common::Rgb& base, const std::array<GradientEnd, 3>& ends);

// A gradient worked in places of one palette ramp: the base colour's place at the low ends, and a
// band of each shade between it and the ends' places, so that every point shows a colour of that
// ramp and the shades follow the ramp's order. The places of the axes add up (the paletted shader
// keeps the sum inside the ramp), so bands follow the level lines of the sum, as the blended
// colours of the plain look do.
class RampGradient
{
public:
    // The ends name colours of the base's ramp (the nearest of that ramp to each is taken).
    RampGradient(const Tools::IPalette& palette, const Common::Rgb& base, const std::array<GradientEnd, 3>& ends);

    // The palette field of a paletted vertex at that place along the axes: the base's entry and
    // the shade offset that the paletted shader rounds to whole places (PalettedVertex.h).
    Vyko::four_dimensional_coordinate<float> PaletteAt(const Vector& along) const;

private:
    Tools::PaletteEntry m_base;
    // Places from the base to each end, signed.
    std::array<int, 3> m_steps{};
    // The least and the most the steps add up to across the geometry.
    int m_lowest = 0;
    int m_highest = 0;
};
} // namespace Primitives
