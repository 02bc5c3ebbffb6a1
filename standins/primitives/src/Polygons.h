#pragma once
// Flat, one-sided faces from lists of points. A face turns towards the side from which its
// triangles run counter-clockwise; its vertices share one normal, the sum of its triangles'.
#include "Geometry.h"

#include <vector>

namespace Primitives
{
// The points as a triangle strip: four points are the edges (a, b) and (c, d) of a quad whose
// other sides are a-c and b-d, facing along (b - a) x (c - a).
Geometry MakePolygon(const std::vector<Vector>& points);
// A fan from the anchor over the outline, facing along (p0 - anchor) x (p1 - anchor). When the
// anchor lies inside, a last triangle closes the fan from the last point back to the first;
// when it lies on that closing edge, the fan stays open.
Geometry MakeAnchoredPolygon(const Vector& anchor, const std::vector<Vector>& outline, bool anchorInside);
} // namespace Primitives
