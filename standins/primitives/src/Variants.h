#pragma once
// What variant selects for the cylinder, disc and cone: 0 the upright form along +y that ends at
// y = 0, every other value the form along x with that many rings (see Shapes.h).
#include "Geometry.h"

namespace Primitives
{
// Upright: from y = -1 to 0.
Geometry CylinderVariant(int variant, int segments);
// Upright: at y = 0, facing +y.
Geometry DiscVariant(int variant, int segments);
// Upright: base at y = -length, tip at the origin.
Geometry ConeVariant(int variant, int segments, float length);
} // namespace Primitives
