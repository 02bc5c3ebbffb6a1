#pragma once
// The colour gradient of ApplyGradient (PrimitivesFactory.h), over one geometry's vertices.
#include "Geometry.h"

#include <primitives/PrimitivesFactory.h>

#include <array>

namespace Primitives
{
// Ends in the order x, y, z.
void ShadeAlongAxes(Geometry& geometry, const Common::Rgb& base, const std::array<GradientEnd, 3>& ends);
} // namespace Primitives
