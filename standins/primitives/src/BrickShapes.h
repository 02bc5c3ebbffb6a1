#pragma once
// The brick shapes that PrimitivesFactory.h describes, each filling the unit cell. A triangle's
// corners run counter-clockwise seen from outside.
#include "Geometry.h"

namespace Primitives
{
Geometry MakeBrickCube();
Geometry MakeBrickWedge();
Geometry MakeBrickCylinder(int rings, int segments);
Geometry MakeBrickCone(int rings, int segments, float length);
Geometry MakeSquareTip();
Geometry MakeTriangleTip();
Geometry MakeCorner();
} // namespace Primitives
