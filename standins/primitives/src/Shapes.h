#pragma once
// The solids, as surfaces of revolution about the x axis with radius 1. rings (at least 1) divide
// the profile, segments (at least 3) the way around.
#include "Geometry.h"

namespace Primitives
{
// x = 0 to 1, open at both ends, facing outwards.
Geometry MakeCylinder(int rings, int segments);
// At x = 0, facing -x.
Geometry MakeDisc(int rings, int segments);
// Base at x = -length, tip at the origin, open at the base, facing outwards.
Geometry MakeCone(int rings, int segments, float length);
} // namespace Primitives
